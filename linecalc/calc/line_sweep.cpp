#include "linecalc/calc/line_sweep.hpp"

#include "common/lines/coax_line.hpp"
#include "common/lines/frequency_grid.hpp"
#include "linecalc/calc/guide_modes.hpp"

#include <cmath>

namespace linecalc {

namespace {

using namespace common::lines;

std::vector<double> bandPoints(const OperationEntries& operation, std::size_t points)
{
    const Band band = readBand(operation);
    std::vector<double> frequencies = sweepPoints(band.from, band.to, points);
    require(Entry::bandTo, band.to, !frequencies.empty(), "полоса слишком узка для графика");
    return frequencies;
}

LineSweep guideSweep(const std::vector<GuideMode>& modes, const MaterialEntries& entries,
                     const OperationEntries& operation, std::size_t points)
{
    const Material material = readMaterial(entries);
    LineSweep sweep{bandPoints(operation, points), {}, {}};
    for (std::size_t i = 1; i < modes.size(); ++i) sweep.higherModes.push_back({modes[i].name, modes[i].cutoff});
    for (const GuideMode& mode : modes) {
        if (sweep.curves.size() == curvesAtMost || !(mode.cutoff < sweep.frequencies.back())) break;
        SweepCurve curve{mode.name, {}, {}};
        for (double f : sweep.frequencies) {
            const GuidedWave wave = modeWave(mode, f, material);
            curve.lossDb.push_back(wave.propagates ? wave.attenuationDb : NAN);
            curve.impedance.push_back(wave.propagates ? wave.waveImpedance : NAN);
        }
        sweep.curves.push_back(std::move(curve));
    }
    return sweep;
}

} // namespace

LineSweep coaxSweep(const CoaxEntries& entries, std::size_t points)
{
    const CoaxialLine line = readCoax(entries);
    LineSweep sweep{bandPoints(entries.operation, points), {}, coaxialHigherModes(line, higherModesMarked - 1)};
    SweepCurve tem{"TEM", {}, {}};
    const double impedance = coaxialImpedance(line);
    for (double f : sweep.frequencies) {
        tem.lossDb.push_back(coaxialTem(line, f).attenuationDb);
        tem.impedance.push_back(impedance);
    }
    sweep.curves.push_back(std::move(tem));
    return sweep;
}

LineSweep rectSweep(const RectEntries& entries, std::size_t points)
{
    return guideSweep(rectangularModes(readRect(entries), higherModesMarked), entries.material, entries.operation, points);
}

LineSweep circSweep(const CircEntries& entries, std::size_t points)
{
    return guideSweep(circularModes(readCirc(entries), higherModesMarked), entries.material, entries.operation, points);
}

} // namespace linecalc
