#include "common/lines/line_analysis.hpp"

#include "common/lines/circular_power.hpp"
#include "common/lines/line_error.hpp"
#include "common/lines/si_constants.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <span>

namespace common::lines {

namespace {

// eps_eff = (c beta / omega)^2 (Pozar, Microwave Engineering, 4th ed., sec.
// 3.8 for the quasi-TEM line it is defined for): eps_r of the TEM line, and
// eps_r (1 - (fc / f)^2) for a waveguide mode.
double effectivePermittivity(const GuidedWave& wave, double frequency)
{
    const double ratio = wave.phaseConstant * speedOfLight / (2 * std::numbers::pi * frequency);
    return ratio * ratio;
}

ModeFigures figuresOf(std::string name, double cutoff, const GuidedWave& wave, double length)
{
    return {std::move(name), cutoff, wave.propagates, wave, lineSection(wave, length)};
}

// A waveguide's analysis from its lowest modes, the fundamental's peak power
// given where it propagates.
LineAnalysis guideAnalysis(const std::vector<GuideMode>& modes, Filling filling, const Wall& wall,
                           const OperatingPoint& point, double fundamentalPower)
{
    const GuideMode& fundamental = modes.at(0);
    const WallAtFrequency walls = wallAt(wall, point.frequency);
    const GuidedWave wave = modeWave(fundamental, point.frequency, filling, walls);
    const bool next = modes.size() > 1;
    LineAnalysis analysis{.fundamental = fundamental.name,
                          .cutoff = fundamental.cutoff,
                          .wave = wave,
                          .impedance = wave.waveImpedance,
                          .effectivePermittivity = effectivePermittivity(wave, point.frequency),
                          .section = lineSection(wave, point.length),
                          .peakPower = wave.propagates ? fundamentalPower : std::numeric_limits<double>::quiet_NaN(),
                          .nextMode = next ? modes[1].name : "",
                          .singleModeLimit = next ? modes[1].cutoff : std::numeric_limits<double>::infinity(),
                          .modes = {}};
    // The fundamental's wave is already worked out: the table's first row takes it.
    for (std::size_t k = 0; k < std::min(modes.size(), point.modeCount); ++k) {
        const GuideMode& mode = modes[k];
        analysis.modes.push_back(figuresOf(
            mode.name, mode.cutoff, k == 0 ? wave : modeWave(mode, point.frequency, filling, walls), point.length));
    }
    return analysis;
}

void checkPoint(const OperatingPoint& point)
{
    checkValue(LineParameter::frequency, point.frequency);
    checkValue(LineParameter::length, point.length);
    checkValue(LineParameter::breakdownField, point.breakdownField);
}

} // namespace

LineAnalysis analyseLine(const CoaxialLine& line, const OperatingPoint& point)
{
    checkCoaxialLine(line);
    checkPoint(point);
    const CoaxialAnalysis coax =
        analyseCoaxialLine(line, point.frequency, std::max<std::size_t>(point.modeCount, 1), point.breakdownField);
    const bool next = !coax.higherModes.empty();
    LineAnalysis analysis{.fundamental = "TEM",
                          .cutoff = 0,
                          .wave = coax.tem,
                          .impedance = coax.impedance,
                          .effectivePermittivity = effectivePermittivity(coax.tem, point.frequency),
                          .section = lineSection(coax.tem, point.length),
                          .peakPower = coax.peakPower,
                          .nextMode = next ? coax.higherModes.front().name : "",
                          .singleModeLimit = coax.singleModeLimit,
                          .modes = {figuresOf("TEM", 0, coax.tem, point.length)}};
    for (const ModeCutoff& mode : std::span(coax.higherModes).first(std::min(coax.higherModes.size(), point.modeCount)))
        analysis.modes.push_back({mode.name, mode.frequency, point.frequency > mode.frequency, {}, {}});
    return analysis;
}

LineAnalysis analyseLine(const RectangularLine& line, const OperatingPoint& point)
{
    checkLine(line);
    checkPoint(point);
    return guideAnalysis(guideModes(line, std::max<std::size_t>(point.modeCount, 2)), line.filling, line.wall, point,
                         te10BreakdownPower(line.guide(), point.frequency, point.breakdownField));
}

LineAnalysis analyseLine(const CircularLine& line, const OperatingPoint& point)
{
    checkLine(line);
    checkPoint(point);
    return guideAnalysis(guideModes(line, std::max<std::size_t>(point.modeCount, 2)), line.filling, line.wall, point,
                         te11PeakPower(line.guide(), point.frequency, point.breakdownField));
}

} // namespace common::lines
