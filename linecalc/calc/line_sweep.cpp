#include "linecalc/calc/line_sweep.hpp"

#include "common/lines/coax_line.hpp"
#include "common/lines/frequency_grid.hpp"
#include "common/lines/guide_modes.hpp"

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

// The wave at the next point over a section of `length` (m); its impedance
// that of the line where it is the TEM's.
void add(SweepCurve& curve, const GuidedWave& wave, double length, double impedance = NAN)
{
    curve.lossDb.push_back(wave.propagates ? wave.attenuationDb : NAN);
    curve.impedance.push_back(!wave.propagates ? NAN : std::isnan(impedance) ? wave.waveImpedance : impedance);
    curve.transmission.push_back(lineSection(wave, length).transmission);
    curve.phaseConstant.push_back(wave.phaseConstant);
}

template <typename Line>
LineSweep guideSweep(const Line& line, const OperationEntries& operation, std::size_t points)
{
    const std::vector<GuideMode> modes = guideModes(line, higherModesMarked);
    LineSweep sweep{bandPoints(operation, points), {}, {}, readOperation(operation).length};
    for (std::size_t i = 1; i < modes.size(); ++i) sweep.higherModes.push_back({modes[i].name, modes[i].cutoff});
    for (const GuideMode& mode : modes) {
        if (sweep.curves.size() == curvesAtMost || !(mode.cutoff < sweep.frequencies.back())) break;
        SweepCurve curve{mode.name, {}, {}, {}, {}};
        for (double f : sweep.frequencies)
            add(curve, modeWave(mode, f, line.filling, line.wall), sweep.sectionLength);
        sweep.curves.push_back(std::move(curve));
    }
    return sweep;
}

} // namespace

LineSweep coaxSweep(const CoaxEntries& entries, std::size_t points)
{
    const CoaxialLine line = readCoax(entries);
    LineSweep sweep{bandPoints(entries.operation, points), {}, coaxialHigherModes(line, higherModesMarked - 1),
                    readOperation(entries.operation).length};
    SweepCurve tem{"TEM", {}, {}, {}, {}};
    for (double f : sweep.frequencies) add(tem, coaxialTem(line, f), sweep.sectionLength, coaxialImpedance(line));
    sweep.curves.push_back(std::move(tem));
    return sweep;
}

LineSweep rectSweep(const RectEntries& entries, std::size_t points)
{
    return guideSweep(readRect(entries), entries.operation, points);
}

LineSweep circSweep(const CircEntries& entries, std::size_t points)
{
    return guideSweep(readCirc(entries), entries.operation, points);
}

} // namespace linecalc
