#include "common/lines/circular_loss.hpp"

#include "common/lines/si_constants.hpp"
#include "common/lines/wall_surface.hpp"

#include <cmath>
#include <limits>

namespace common::lines {

namespace {

constexpr double notANumber = std::numeric_limits<double>::quiet_NaN();

// The wave impedance of the filling, eta0 / sqrt(eps_r).
double fillingImpedance(const CircularGuide& guide) { return freeSpaceImpedance / std::sqrt(guide.permittivity); }

// The factor each mode's closed form has in common, sqrt(1 - (fc / f)^2)
// worked out as sqrt((1 - fc / f)(1 + fc / f)) to keep its digits near cutoff.
double propagationFactor(double cutoffRatio) { return std::sqrt((1 - cutoffRatio) * (1 + cutoffRatio)); }

// The share of TE_nm's wall current in the azimuthal H_z over the axial
// H_phi: n^2 / (p'^2 - n^2), worked out as (p' - n)(p' + n).
double teAzimuthalShare(const CircularMode& mode)
{
    const double n = mode.n;
    return n * n / ((mode.zero - n) * (mode.zero + n));
}

} // namespace

// TE_nm: alpha = Rs / (r eta sqrt(1 - (fc/f)^2)) [(fc/f)^2 + n^2 / (p'^2 - n^2)];
// TM_nm: alpha = Rs / (r eta sqrt(1 - (fc/f)^2)), eta that of the filling
// (Pozar, Microwave Engineering, 4th ed., sec. 3.4, for TE11 and TM01;
// Marcuvitz, Waveguide Handbook, sec. 2.3, and Collin, Foundations for
// Microwave Engineering, for every n and m). The forms agree with the wall
// integrals of tests/lines/circular_losses.py.
double conductorAttenuation(const CircularGuide& guide, const CircularMode& mode, double frequency,
                            double surfaceResistance)
{
    if (!isGuide(guide) || !std::isfinite(frequency) || !(frequency > mode.cutoff) || !std::isfinite(surfaceResistance)
        || surfaceResistance < 0)
        return notANumber;
    const double ratio = mode.cutoff / frequency;
    const double common = surfaceResistance / (guide.radius * fillingImpedance(guide) * propagationFactor(ratio));
    if (mode.kind == ModeKind::TM) return common;
    return common * (ratio * ratio + teAzimuthalShare(mode));
}

double conductorAttenuationOfMetal(const CircularGuide& guide, const CircularMode& mode, double frequency,
                                   double conductivity)
{
    if (!std::isfinite(conductivity) || !(conductivity > 0)) return notANumber;
    return conductorAttenuation(guide, mode, frequency, surfaceResistance(frequency, conductivity));
}

} // namespace common::lines
