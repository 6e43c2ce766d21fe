#pragma once

#include "common/lines/guided_wave.hpp"
#include "common/lines/materials.hpp"
#include "common/mode_cutoffs.hpp"

#include <cstddef>

namespace common::lines {

// A coaxial line: inner conductor radius a, outer conductor's inner radius b
// (m), the filling between, and the walls' metal (both conductors alike).
struct CoaxialLine {
    double innerRadius;
    double outerRadius;
    Filling filling;
    Wall wall;
};

// The field at which air breaks down, V/m: the round figure handbooks give for
// dry air at sea level between smooth electrodes.
inline constexpr double airBreakdownField = 3e6;

// Refused with LineError (line_error.hpp), by every function below that takes a
// line: a radius not finite or not above 0, an outer radius not above the
// inner one, a filling as temWave refuses it, a conductivity not finite or
// not above 0, a roughness not finite or below 0.
void checkCoaxialLine(const CoaxialLine& line);
// Its radii alone, as above.
void checkCoaxialRadii(double innerRadius, double outerRadius);

// The characteristic impedance (ohm), (eta / 2 pi) ln(b / a).
double coaxialImpedance(const CoaxialLine& line);

// The walls' attenuation of the TEM wave (Np/m) at a frequency (Hz), to first
// order in the loss: Rs (1 / a + 1 / b) / (2 eta ln(b / a)), times the
// roughness factor (the surface impedance's resistance: surface_impedance.hpp).
// It is not the exact propagation constant of R, L, G and
// C, which differs from it by a relative (R / omega L)^2 / 8: 9e-9 for a
// copper line of a few millimetres at 10 GHz. Infinite for an inner radius whose
// reciprocal is beyond a double.
double coaxialConductorAttenuation(const CoaxialLine& line, double frequency);

// The TEM wave at a frequency, with its dielectric and conductor losses and
// the phase its walls' reactance shifts. Refused as temWave refuses a
// frequency.
GuidedWave coaxialTem(const CoaxialLine& line, double frequency);

// The power (W) the TEM wave carries when the field at the inner conductor,
// the strongest, peaks at `breakdownField` (V/m): pi a^2 E^2 ln(b / a) / eta.
// 0 or infinity where it is beyond a double. Refused with
// LineError: a field not finite or not above 0.
double coaxialPeakPower(const CoaxialLine& line, double breakdownField = airBreakdownField);

// The lowest `count` higher modes (TE_nm, TM_nm) with their cutoffs in the
// filled line (Hz), as common::coaxialModes finds them, however many fewer it
// finds, and never more than common::listedModesAtMost (whose time is bounded). The first, TE11, ends the single-mode band: its cutoff is
// coaxialSingleModeLimit (infinity where common::coaxialCutoff finds none).
ModeCutoffs coaxialHigherModes(const CoaxialLine& line, std::size_t count);
double coaxialSingleModeLimit(const CoaxialLine& line);

// All of the above for one line at one frequency.
struct CoaxialAnalysis {
    double impedance;       // ohm
    GuidedWave tem;         // at the frequency
    double peakPower;       // W, at the breakdown field
    double singleModeLimit; // Hz
    ModeCutoffs higherModes;
};
CoaxialAnalysis analyseCoaxialLine(const CoaxialLine& line, double frequency, std::size_t modeCount,
                                   double breakdownField = airBreakdownField);

// Synthesis: the inner radius that gives a line of outer radius b and that
// filling the impedance Z0, a = b exp(-2 pi Z0 / eta); or the outer radius
// from the inner, b = a exp(2 pi Z0 / eta). Refused with LineError:
// an impedance not finite or not above 0, a radius not finite or not above 0,
// a filling as temWave refuses it, and an impedance that leaves no line of
// doubles (a rounding to 0 or to b, b beyond the largest double).
double coaxialInnerRadius(double impedance, double outerRadius, Filling filling);
double coaxialOuterRadius(double impedance, double innerRadius, Filling filling);

// The ratios b / a that, for a given outer radius, make the least conductor
// loss (the root of ln x = 1 + 1 / x, about 3.5911, 76.65 ohm in air) and carry
// the most power before breakdown (e^(1/2), about 1.6487, 29.98 ohm in air).
double leastLossRatio();
double mostPowerRatio();

} // namespace common::lines
