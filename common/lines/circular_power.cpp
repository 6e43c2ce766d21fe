#include "common/lines/circular_power.hpp"

#include "common/lines/si_constants.hpp"

#include <cmath>
#include <limits>
#include <numbers>

namespace common::lines {

// TE11's transverse field, Hz = A sin(phi) J1(kc rho) (Pozar, Microwave
// Engineering, 4th ed., sec. 3.4), has |E|^2 = (omega mu A / kc)^2
// [(J1(u) / u)^2 cos^2(phi) + J1'(u)^2 sin^2(phi)], u = kc rho: both terms
// fall from 1/4 at the centre, so there |E| = omega mu A / (2 kc) is largest.
// Pozar's power flow for TE11, P = pi omega mu A^2 beta (p'^2 - 1) J1(p')^2
// / (4 kc^4), in that field E0 is
//     P = pi r^2 E0^2 sqrt(1 - (fc/f)^2) (1 - 1/p'^2) J1(p')^2 / eta,
// eta = eta0 / sqrt(eps_r) of the filling.
double te11PeakPower(const CircularGuide& guide, double frequency, double breakdownField)
{
    constexpr double notANumber = std::numeric_limits<double>::quiet_NaN();
    const std::optional<CircularMode> te11 = circularMode(guide, ModeKind::TE, 1, 1);
    if (!te11 || !std::isfinite(frequency) || !(frequency > te11->cutoff) || !std::isfinite(breakdownField)
        || breakdownField < 0)
        return notANumber;
    const double ratio = te11->cutoff / frequency;
    const double p = te11->zero;
    const double j1 = std::cyl_bessel_j(1.0, p);
    const double field = guide.radius * breakdownField; // r E0 together: r^2 alone may leave a double's range
    const double eta = freeSpaceImpedance / std::sqrt(guide.permittivity);
    return std::numbers::pi * field * field * std::sqrt((1 - ratio) * (1 + ratio)) * (1 - 1 / (p * p)) * j1 * j1 / eta;
}

} // namespace common::lines
