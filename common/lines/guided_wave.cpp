#include "common/lines/guided_wave.hpp"

#include "common/lines/line_error.hpp"

#include "common/errors.hpp"
#include "common/lines/si_constants.hpp"
#include "common/lines/wall_surface.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace common::lines {

namespace {

constexpr double twoPi = 2 * std::numbers::pi;
constexpr double infinity = std::numeric_limits<double>::infinity();

void require(bool holds, const char* refusal)
{
    if (!holds) throw CommandError(refusal);
}

double wavenumber(double frequency, Filling filling)
{
    const double k = twoPi * (frequency / speedOfLight) * std::sqrt(filling.permittivity);
    if (!std::isfinite(k)) throw FloatError(FloatFault::overflow);
    return k;
}

// What the walls do to a mode: its loss (Np/m), the phase it shifts (rad/m)
// and that shift's slope d / d omega (s/m).
struct WallEffect {
    double attenuation;
    double phaseShift = 0;
    double phaseShiftSlope = 0;
};

// alpha_c = (smooth Rs) G K and the shift Xs G, G the mode's wall integral per
// ohm at the frequency, alpha_c / (smooth Rs) where that has a figure; the
// shift's slope G' Xs + G dXs/d omega, G' by central differences kept above
// cutoff. A wall whose Rs or loss lies beyond a double (a conductivity near
// the least double at an immense frequency) has no figure to give.
WallEffect wallEffect(const WallAtFrequency& wall, double cutoff, double frequency, const SmoothWallLoss& smoothWallLoss)
{
    const SurfaceImpedance& zs = wall.impedance;
    if (!std::isfinite(zs.smooth.real()) || !std::isfinite(zs.smooth.imag())) throw FloatError(FloatFault::overflow);
    const double smooth = smoothWallLoss(frequency, zs.smooth.real());
    const double attenuation = smooth * zs.roughness;
    if (std::isnan(attenuation)) throw FloatError(FloatFault::invalidOperation);
    const double perOhm = zs.smooth.real() > 0 ? smooth / zs.smooth.real() : smoothWallLoss(frequency, 1);
    const double shift = perOhm * zs.reactance();
    if (std::isnan(shift)) throw FloatError(FloatFault::invalidOperation);
    // A wall integral beyond a double (an inner conductor of the least radius)
    // makes the shift and its slope infinite as the loss.
    if (std::isinf(perOhm)) return {attenuation, shift, perOhm};
    const SlopeSpan span = slopeSpan(frequency, std::min(slopeStep, (1 - cutoff / frequency) / 2));
    const double perOhmSlope = span.slope(smoothWallLoss(span.above, 1) - smoothWallLoss(span.below, 1));
    const double slope = perOhmSlope * zs.reactance() + perOhm * wall.reactanceSlope;
    if (std::isnan(slope)) throw FloatError(FloatFault::invalidOperation);
    return {attenuation, shift, slope};
}

// The part common to all modes once beta / k is known (1 for TEM): Pozar,
// Microwave Engineering, 4th ed., sec. 3.1 — beta = k sqrt(1 - (fc / f)^2),
// v_p = omega / beta, v_g = c' beta / k, Z_TE = eta k / beta,
// Z_TM = eta beta / k, and the dielectric's attenuation k^2 tan delta / (2 beta)
// (k tan delta / 2 for TEM), with c' = c / sqrt(eps_r), eta = eta0 / sqrt(eps_r).
// Worked out with beta / k rather than beta, which keeps a frequency so low
// that k rounds to 0 from making 0 / 0.
GuidedWave propagating(double k, double betaOverK, double impedance, Filling filling, const WallEffect& walls)
{
    const double lightInFilling = speedOfLight / std::sqrt(filling.permittivity);
    const double beta = k * betaOverK;
    const double dielectric = k * filling.lossTangent / (2 * betaOverK);
    const double attenuation = dielectric + walls.attenuation;
    const double shifted = beta + walls.phaseShift;
    const double phaseVelocity = lightInFilling / betaOverK;
    return {.propagates = true,
            .wavenumber = k,
            .phaseConstant = beta,
            .guideWavelength = twoPi / beta,
            .phaseVelocity = lightInFilling / betaOverK,
            .groupVelocity = lightInFilling * betaOverK,
            .waveImpedance = impedance,
            .dielectricAttenuation = dielectric,
            .conductorAttenuation = walls.attenuation,
            .evanescentAttenuation = 0,
            .attenuation = attenuation,
            .attenuationDb = attenuation * decibelsPerNeper,
            .wallPhaseShift = walls.phaseShift,
            .wallPhaseConstant = shifted,
            .wallGuideWavelength = twoPi / shifted,
            .wallPhaseVelocity = walls.phaseShift == 0 ? phaseVelocity : lightInFilling * (k / shifted),
            .groupDelay = 1 / (lightInFilling * betaOverK) + walls.phaseShiftSlope};
}

// Below cutoff: alpha = sqrt(kc^2 - k^2) = kc sqrt(1 - (f / fc)^2), Pozar,
// sec. 3.1. kc is infinite for a cutoff beyond the largest double's reach.
GuidedWave evanescent(double k, double cutoff, double frequency, Filling filling)
{
    const double kc = twoPi * (cutoff / speedOfLight) * std::sqrt(filling.permittivity);
    const double ratio = frequency / cutoff;
    const double alpha = kc * std::sqrt((1 - ratio) * (1 + ratio));
    return {.propagates = false,
            .wavenumber = k,
            .phaseConstant = 0,
            .guideWavelength = infinity,
            .phaseVelocity = infinity,
            .groupVelocity = 0,
            .waveImpedance = std::numeric_limits<double>::quiet_NaN(),
            .dielectricAttenuation = 0,
            .conductorAttenuation = 0,
            .evanescentAttenuation = alpha,
            .attenuation = alpha,
            .attenuationDb = alpha * decibelsPerNeper,
            .wallPhaseShift = 0,
            .wallPhaseConstant = 0,
            .wallGuideWavelength = infinity,
            .wallPhaseVelocity = infinity,
            .groupDelay = infinity};
}

void checkConductorAttenuation(double conductorAttenuation)
{
    require(conductorAttenuation >= 0, "The conductor attenuation must be 0 Np/m or more");
}

} // namespace

void checkFrequency(double frequency) { checkValue(LineParameter::frequency, frequency); }

void checkFilling(Filling filling)
{
    checkValue(LineParameter::permittivity, filling.permittivity);
    checkValue(LineParameter::lossTangent, filling.lossTangent);
}

void checkWall(const Wall& wall) { checkWallSurface(wall); }

GuidedWave temWave(double frequency, Filling filling, double conductorAttenuation)
{
    checkFrequency(frequency);
    checkFilling(filling);
    checkConductorAttenuation(conductorAttenuation);
    const double eta = freeSpaceImpedance / std::sqrt(filling.permittivity);
    return propagating(wavenumber(frequency, filling), 1, eta, filling, {conductorAttenuation});
}

GuidedWave guidedMode(ModeKind kind, double cutoff, double frequency, Filling filling, double conductorAttenuation)
{
    checkFrequency(frequency);
    checkFilling(filling);
    checkConductorAttenuation(conductorAttenuation);
    require(cutoff >= 0, "The cutoff frequency must be 0 Hz or more");
    const double k = wavenumber(frequency, filling);
    if (!(frequency > cutoff)) return evanescent(k, cutoff, frequency, filling);
    const double ratio = cutoff / frequency;
    const double betaOverK = std::sqrt((1 - ratio) * (1 + ratio));
    const double eta = freeSpaceImpedance / std::sqrt(filling.permittivity);
    const double impedance = kind == ModeKind::TE ? eta / betaOverK : eta * betaOverK;
    return propagating(k, betaOverK, impedance, filling, {conductorAttenuation});
}

GuidedWave guidedMode(ModeKind kind, double cutoff, double frequency, Filling filling, const Wall& wall,
                      const SmoothWallLoss& smoothWallLoss)
{
    if (!(frequency > cutoff)) return guidedMode(kind, cutoff, frequency, filling, 0.0);
    return guidedModeAt(kind, cutoff, frequency, filling, wallAt(wall, frequency), smoothWallLoss);
}

GuidedWave guidedModeAt(ModeKind kind, double cutoff, double frequency, Filling filling, const WallAtFrequency& wall,
                      const SmoothWallLoss& smoothWallLoss)
{
    GuidedWave wave = guidedMode(kind, cutoff, frequency, filling, 0.0);
    if (!wave.propagates) return wave;
    const double ratio = cutoff / frequency;
    return propagating(wave.wavenumber, std::sqrt((1 - ratio) * (1 + ratio)), wave.waveImpedance, filling,
                       wallEffect(wall, cutoff, frequency, smoothWallLoss));
}

GuidedWave temWave(double frequency, Filling filling, const Wall& wall, const SmoothWallLoss& smoothWallLoss)
{
    checkFrequency(frequency);
    checkFilling(filling);
    const double eta = freeSpaceImpedance / std::sqrt(filling.permittivity);
    return propagating(wavenumber(frequency, filling), 1, eta, filling,
                       wallEffect(wallAt(wall, frequency), 0, frequency, smoothWallLoss));
}

LineSection lineSection(const GuidedWave& wave, double length)
{
    checkValue(LineParameter::length, length);
    if (length == 0) return {.lossDb = 0, .transmission = 1, .phase = 0, .wallPhase = 0, .groupDelay = 0};
    return {.lossDb = wave.attenuationDb * length,
            .transmission = std::exp(-wave.attenuation * length),
            .phase = std::fmod(wave.phaseConstant * length, twoPi),
            .wallPhase = std::fmod(wave.wallPhaseConstant * length, twoPi),
            .groupDelay = wave.groupDelay * length};
}

} // namespace common::lines
