#include "common/lines/rectangular_guide.hpp"

#include "common/lines/si_constants.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <tuple>

namespace common::lines {

namespace {

constexpr double nan = std::numeric_limits<double>::quiet_NaN();

// The formulas run in long double: its range holds every ratio and power of
// two doubles' worth of walls and indices, so no extreme guide overflows into
// a NaN in between.
using Real = long double;

bool isGuide(const RectangularGuide& guide)
{
    const auto positive = [](double x) { return std::isfinite(x) && x > 0; };
    return positive(guide.a) && positive(guide.b) && positive(guide.epsR);
}

bool isMode(RectangularMode mode)
{
    if (mode.kind == ModeKind::TM) return mode.m >= 1 && mode.n >= 1;
    return mode.m >= 0 && mode.n >= 0 && (mode.m > 0 || mode.n > 0);
}

// fc = c / (2 pi sqrt(eps_r)) kc, kc^2 = (m pi / a)^2 + (n pi / b)^2: Pozar,
// Microwave Engineering, 4th ed., sec. 3.3.
Real cutoffOf(const RectangularGuide& guide, RectangularMode mode)
{
    const Real across = Real(mode.m) / guide.a;
    const Real up = Real(mode.n) / guide.b;
    return speedOfLight / 2 * std::sqrt((across * across + up * up) / guide.epsR);
}

// The filling's wave impedance eta = eta0 / sqrt(eps_r), ohm.
Real fillingImpedance(const RectangularGuide& guide)
{
    return freeSpaceImpedance / std::sqrt(Real(guide.epsR));
}

// sqrt(1 - (fc / f)^2), from f - fc so that it stays exact just above cutoff.
// A frequency above the cutoff as shown (a double) lies above it in long
// double too.
Real aboveCutoff(Real cutoff, Real frequency)
{
    if (std::isinf(frequency)) return 1;
    return std::sqrt((frequency - cutoff) * (frequency + cutoff)) / frequency;
}

// The closed forms of the perturbation integral, each mode's wall currents
// over the power it carries: Balanis, Advanced Engineering Electromagnetics,
// 2nd ed., sec. 8.2 (TE_mn and TM_mn; TE_m0 and TE_0n apart, their fields
// lacking one of the two variations); TE10 also Pozar, Microwave
// Engineering, 4th ed., sec. 3.3. x = fc / f of that mode in the filled
// guide, eta the filling's, s = sqrt(1 - x^2).
Real lossOf(const RectangularGuide& guide, RectangularMode mode, Real x, Real s, Real rs)
{
    const Real a = guide.a;
    const Real b = guide.b;
    const Real eta = fillingImpedance(guide);
    const Real x2 = x * x;
    if (mode.kind == ModeKind::TE && mode.n == 0) return rs / (eta * b * s) * (1 + 2 * b / a * x2);
    if (mode.kind == ModeKind::TE && mode.m == 0) return rs / (eta * a * s) * (1 + 2 * a / b * x2);

    const Real r = b / a;
    const Real m2 = Real(mode.m) * mode.m;
    const Real n2 = Real(mode.n) * mode.n;
    const Real across = r * r * m2 + n2;
    const Real scale = 2 * rs / (eta * b * s);
    if (mode.kind == ModeKind::TM) return scale * (r * r * r * m2 + n2) / across;
    return scale * ((1 + r) * x2 + (1 - x2) * r * (r * m2 + n2) / across);
}

bool isNonNegative(double x)
{
    return !std::isnan(x) && x >= 0;
}

} // namespace

std::string modeName(RectangularMode mode)
{
    const std::string kind = mode.kind == ModeKind::TE ? "TE" : "TM";
    const std::string between = mode.m >= 10 || mode.n >= 10 ? "," : "";
    return kind + std::to_string(mode.m) + between + std::to_string(mode.n);
}

double cutoffFrequency(const RectangularGuide& guide, RectangularMode mode)
{
    if (!isGuide(guide) || !isMode(mode)) return nan;
    return double(cutoffOf(guide, mode));
}

double conductorLoss(const RectangularGuide& guide, RectangularMode mode, double frequency, double surfaceResistance)
{
    if (!isGuide(guide) || !isMode(mode) || !isNonNegative(frequency) || !isNonNegative(surfaceResistance)) return nan;
    const Real cutoff = cutoffOf(guide, mode);
    if (frequency <= double(cutoff)) return 0;
    return double(lossOf(guide, mode, cutoff / frequency, aboveCutoff(cutoff, frequency), surfaceResistance));
}

// P = a b |E0|^2 / (4 Z_TE), Z_TE = eta / sqrt(1 - (fc / f)^2), E0 the field
// at x = a / 2: Pozar, Microwave Engineering, 4th ed., sec. 3.3.
double te10BreakdownPower(const RectangularGuide& guide, double frequency, double breakdownField)
{
    if (!isGuide(guide) || !isNonNegative(frequency) || !isNonNegative(breakdownField)) return nan;
    const Real cutoff = cutoffOf(guide, {ModeKind::TE, 1, 0});
    if (frequency <= double(cutoff)) return 0;
    const Real field = breakdownField;
    return double(Real(guide.a) * guide.b * field * field * aboveCutoff(cutoff, frequency) / (4 * fillingImpedance(guide)));
}

// The `count` lowest modes lie at or below TE_count,0 (TE_0,count when b > a):
// the modes below it, TE_10 to TE_count,0, are already `count` of them. So
// only the m, n with (m / a)^2 + (n / b)^2 up to (count / max(a, b))^2 are
// looked at, a little beyond for the roundings.
std::vector<RectangularModeCutoff> lowestModes(const RectangularGuide& guide, std::size_t count)
{
    if (!isGuide(guide)) return {};
    const int most = int(std::min(count, rectangularModesAtMost));
    const Real broad = std::max(guide.a, guide.b);
    const Real across = broad / guide.a; // >= 1
    const Real up = broad / guide.b;     // >= 1
    const Real reach = most * (1 + 1e-12L);
    std::vector<RectangularModeCutoff> modes;
    for (int m = 0; m * across <= reach; ++m) {
        const int highest = int(std::sqrt(reach * reach - m * across * m * across) / up);
        for (int n = 0; n <= highest; ++n) {
            for (const ModeKind kind : {ModeKind::TE, ModeKind::TM}) {
                const RectangularMode mode{kind, m, n};
                if (!isMode(mode)) continue;
                const double cutoff = cutoffFrequency(guide, mode);
                if (std::isfinite(cutoff)) modes.push_back({mode, cutoff});
            }
        }
    }
    const auto order = [](const RectangularModeCutoff& mode) {
        return std::tuple(mode.cutoff, mode.mode.kind, mode.mode.m, mode.mode.n);
    };
    const auto listed = modes.begin() + std::min(modes.size(), std::size_t(most));
    std::partial_sort(modes.begin(), listed, modes.end(), [&](const auto& x, const auto& y) { return order(x) < order(y); });
    modes.erase(listed, modes.end());
    return modes;
}

} // namespace common::lines
