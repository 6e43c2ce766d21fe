#include "common/lines/coax_line.hpp"

#include "common/constants.hpp"
#include "common/errors.hpp"
#include "common/line_modes.hpp"
#include "common/lines/line_error.hpp"
#include "common/lines/si_constants.hpp"
#include "common/lines/surface_impedance.hpp"
#include "common/lines/wall_surface.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace common::lines {

namespace {

constexpr double twoPi = 2 * std::numbers::pi;

double fillingImpedance(Filling filling)
{
    return freeSpaceImpedance / std::sqrt(filling.permittivity);
}

// ln(b / a) to all its digits for a thin gap, where b - a is exact and
// b / a would round away most of it, and for ratios beyond a double.
double logRatio(const CoaxialLine& line)
{
    const double gap = (line.outerRadius - line.innerRadius) / line.innerRadius;
    if (std::isfinite(gap)) return std::log1p(gap);
    return std::log(line.outerRadius) - std::log(line.innerRadius);
}

// The seed programs' mode finders work in free space with c = 3e8; a filled
// line's cutoffs lie lower by sqrt(eps_r), and the exact c moves them all.
double fillingCutoffScale(Filling filling)
{
    return speedOfLight / static_cast<double>(common::speedOfLight.value()) / std::sqrt(filling.permittivity);
}

void checkImpedance(double impedance) { checkValue(LineParameter::impedance, impedance); }

void requireLine(bool holds)
{
    if (!holds) throw LineError(LineParameter::impedance, LineFault::beyondDouble);
}

} // namespace

void checkCoaxialRadii(double innerRadius, double outerRadius)
{
    checkValue(LineParameter::innerRadius, innerRadius);
    checkValue(LineParameter::outerRadius, outerRadius);
    if (!(outerRadius > innerRadius)) throw LineError(LineParameter::outerRadius, LineFault::notAboveInnerRadius);
}

void checkCoaxialLine(const CoaxialLine& line)
{
    checkCoaxialRadii(line.innerRadius, line.outerRadius);
    checkFilling(line.filling);
    checkWall(line.wall);
}

// Z0 = (eta / 2 pi) ln(b / a): Pozar, Microwave Engineering, 4th ed., sec. 3.5.
double coaxialImpedance(const CoaxialLine& line)
{
    checkCoaxialLine(line);
    return fillingImpedance(line.filling) / twoPi * logRatio(line);
}

namespace {

// alpha_c = Rs (1 / a + 1 / b) / (2 eta ln(b / a)), the perturbation method's
// first-order loss of the coaxial line: Pozar, 4th ed., sec. 2.7 and 3.5.
// Rs / a + Rs / b rather than Rs (1 / a + 1 / b): an Rs that rounds to 0
// at the lowest frequencies times a 1 / a beyond a double would be NaN.
double smoothWallLoss(const CoaxialLine& line, double rs)
{
    return (rs / line.innerRadius + rs / line.outerRadius) / (2 * fillingImpedance(line.filling) * logRatio(line));
}

} // namespace

double coaxialConductorAttenuation(const CoaxialLine& line, double frequency)
{
    checkCoaxialLine(line);
    checkFrequency(frequency);
    const SurfaceImpedance zs = surfaceImpedance(line.wall, frequency);
    return smoothWallLoss(line, zs.smooth.real()) * zs.roughness;
}

GuidedWave coaxialTem(const CoaxialLine& line, double frequency)
{
    checkCoaxialLine(line);
    checkFrequency(frequency);
    return temWave(frequency, line.filling, line.wall, [&line](double, double rs) { return smoothWallLoss(line, rs); });
}

// The field peaks at the inner conductor, E(a) = V0 / (a ln(b / a)), and the
// wave carries V0^2 / (2 Z0) (Pozar, 4th ed., sec. 3.5 for the TEM field):
// P = pi a^2 E^2 ln(b / a) / eta, squared as (a E)^2 so that a small a and a
// large E make no needless overflow.
double coaxialPeakPower(const CoaxialLine& line, double breakdownField)
{
    checkCoaxialLine(line);
    checkValue(LineParameter::breakdownField, breakdownField);
    const double peak = line.innerRadius * breakdownField;
    return std::numbers::pi * peak * peak * logRatio(line) / fillingImpedance(line.filling);
}

ModeCutoffs coaxialHigherModes(const CoaxialLine& line, std::size_t count)
{
    checkCoaxialLine(line);
    ModeCutoffs modes = coaxialModes(line.innerRadius, line.outerRadius, std::numeric_limits<double>::infinity(),
                                     std::min(count, listedModesAtMost));
    const double scale = fillingCutoffScale(line.filling);
    for (ModeCutoff& mode : modes) mode.frequency *= scale;
    return modes;
}

double coaxialSingleModeLimit(const CoaxialLine& line)
{
    checkCoaxialLine(line);
    return coaxialCutoff(line.innerRadius, line.outerRadius, ModeKind::TE, 1, 1) * fillingCutoffScale(line.filling);
}

CoaxialAnalysis analyseCoaxialLine(const CoaxialLine& line, double frequency, std::size_t modeCount,
                                   double breakdownField)
{
    return {.impedance = coaxialImpedance(line),
            .tem = coaxialTem(line, frequency),
            .peakPower = coaxialPeakPower(line, breakdownField),
            .singleModeLimit = coaxialSingleModeLimit(line),
            .higherModes = coaxialHigherModes(line, modeCount)};
}

// Z0 = (eta / 2 pi) ln(b / a) turned about (Pozar, 4th ed., sec. 3.5). The
// radius found is refused unless it makes a line again: one that rounds to 0,
// to the other radius, or beyond a double, makes none.
double coaxialInnerRadius(double impedance, double outerRadius, Filling filling)
{
    checkImpedance(impedance);
    checkValue(LineParameter::outerRadius, outerRadius);
    checkFilling(filling);
    const double inner = outerRadius * std::exp(-twoPi * impedance / fillingImpedance(filling));
    requireLine(inner > 0 && inner < outerRadius);
    return inner;
}

double coaxialOuterRadius(double impedance, double innerRadius, Filling filling)
{
    checkImpedance(impedance);
    checkValue(LineParameter::innerRadius, innerRadius);
    checkFilling(filling);
    const double outer = innerRadius * std::exp(twoPi * impedance / fillingImpedance(filling));
    requireLine(std::isfinite(outer) && outer > innerRadius);
    return outer;
}

// For b fixed, alpha_c goes as (x + 1) / ln x in x = b / a, least where
// ln x = 1 + 1 / x; Newton's method from 3.6 has all the digits in five steps,
// long double keeping the last one.
double leastLossRatio()
{
    long double x = 3.6L;
    for (int step = 0; step < 6; ++step) {
        const long double mismatch = std::log(x) - 1 - 1 / x;
        x -= mismatch / (1 / x + 1 / (x * x));
    }
    return static_cast<double>(x);
}

// For b fixed, P goes as a^2 ln(b / a), most where ln x = 1 / 2.
double mostPowerRatio()
{
    return std::exp(0.5);
}

} // namespace common::lines
