#pragma once

#include "common/line_modes.hpp"
#include "common/lines/materials.hpp"
#include "common/lines/surface_impedance.hpp"

#include <functional>

namespace common::lines {

// One mode of a filled line with lossy walls at one frequency: what any mode
// has whatever the line's shape. Units SI: Hz, m, m/s, rad/m, Np/m, ohm.
//
// Above cutoff the mode propagates: beta, the guide wavelength, the
// velocities and the wave impedance are those of a lossless filling, and its
// attenuation is the dielectric's and the walls' to first order. At and below
// cutoff it does not: beta is 0, the guide wavelength and the phase velocity
// infinite, the group velocity 0, the wave impedance (reactive there) NaN,
// and its attenuation the evanescent one alone.
struct GuidedWave {
    bool propagates;
    double wavenumber;            // k = 2 pi f sqrt(eps_r) / c
    double phaseConstant;         // beta = sqrt(k^2 - kc^2)
    double guideWavelength;       // 2 pi / beta
    double phaseVelocity;         // omega / beta
    double groupVelocity;         // d omega / d beta
    double waveImpedance;         // E_t / H_t
    double dielectricAttenuation; // Np/m; 0 below cutoff
    double conductorAttenuation;  // Np/m, as the line's own code gave it; 0 below cutoff
    double evanescentAttenuation; // Np/m, sqrt(kc^2 - k^2) below cutoff
    double attenuation;           // Np/m, the sum of the three
    double attenuationDb;         // dB/m
    double wallPhaseShift;        // rad/m, alpha_c Xs / Rs; 0 below cutoff
    double wallPhaseConstant;     // beta + the shift
    double wallGuideWavelength;   // 2 pi / (beta + the shift)
    double wallPhaseVelocity;     // omega / (beta + the shift)
    double groupDelay;            // s/m, d (beta + the shift) / d omega; infinite below cutoff
};

// A TEM wave (the coaxial line's own), and a TE or TM mode of cutoff
// frequency `cutoff` (Hz, with the filling inside; infinity for a mode the
// line lacks, which never propagates), given the conductor attenuation
// (Np/m) the line's own code works out for that mode at that frequency: a loss
// alone, which shifts no phase.
//
// Refused with LineError (line_error.hpp): a frequency, eps_r or tan delta
// as checkValue refuses it; with common::CommandError: a cutoff or
// conductor attenuation below 0 or NaN. With common::FloatError (overflow):
// a wavenumber beyond the largest double.
GuidedWave temWave(double frequency, Filling filling, double conductorAttenuation);
GuidedWave guidedMode(ModeKind kind, double cutoff, double frequency, Filling filling, double conductorAttenuation);

// The smooth walls' attenuation (Np/m) of one waveguide mode at a frequency
// (Hz) and surface resistance (ohm), as that guide's own code works it out.
using SmoothWallLoss = std::function<double(double frequency, double surfaceResistance)>;

// That mode behind walls `wall`: the smooth walls' loss, asked only above
// cutoff (and just beside the frequency, for the group delay), of the walls'
// smooth Rs times their roughness factor there, and the phase shift of their
// Xs. Refused as above and as surfaceImpedance refuses the wall, and with
// common::FloatError where the walls' Rs (overflow) or loss (invalid
// operation) has no double. The same of the wall worked out once at that
// frequency, for the many modes of one guide; and the TEM wave of a line
// whose walls' loss is `smoothWallLoss`.
GuidedWave guidedMode(ModeKind kind, double cutoff, double frequency, Filling filling, const Wall& wall,
                      const SmoothWallLoss& smoothWallLoss);
GuidedWave guidedModeAt(ModeKind kind, double cutoff, double frequency, Filling filling, const WallAtFrequency& wall,
                      const SmoothWallLoss& smoothWallLoss);
GuidedWave temWave(double frequency, Filling filling, const Wall& wall, const SmoothWallLoss& smoothWallLoss);

// A length L (m) of that line: its loss (dB), the fraction K = exp(-alpha L)
// of the wave's amplitude left at its end, and its phase beta L reduced to one
// period [0, 2 pi) — NaN where beta L is beyond the largest double, and no
// period tells —, that phase with the walls' shift, and its group delay. A
// length of 0 loses nothing and delays nothing, however lossy the line.
// Refused with LineError: a length as checkValue refuses it.
struct LineSection {
    double lossDb;
    double transmission;
    double phase;      // rad, of the lossless walls' beta
    double wallPhase;  // rad, of beta with the walls' shift
    double groupDelay; // s
};
LineSection lineSection(const GuidedWave& wave, double length);

// The refusals above, for the line code that takes the same numbers, and the
// walls as checkWallSurface refuses them.
void checkFrequency(double frequency);
void checkFilling(Filling filling);
void checkWall(const Wall& wall);

// Np to dB: 20 / ln 10.
inline constexpr double decibelsPerNeper = 8.6858896380650365530;

} // namespace common::lines
