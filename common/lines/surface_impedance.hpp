#pragma once

#include "common/lines/materials.hpp"

#include <complex>

namespace common::lines {

// A metal's conductivity (S/m) at a temperature (K) from its conductivity at
// 20 degrees C and its temperature coefficient of resistivity.
double conductivityAt(const Metal& metal, double temperature);

// The metal of a wall's surface, the one its roughness is cut in and its skin
// depth taken of: its outermost plating's, or its base where it has none.
Metal surfaceMetal(const Wall& wall);

// What a wall is to a plane wave at a frequency (Hz), its metals at the wall's
// temperature: the surface impedance of the smooth wall (ohm), the base and its
// platings as they are stacked, and the factor by which the wall's roughness
// multiplies its surface resistance. Roughness, as Hammerstad-Jensen's, Groiss's
// and Huray's fits are made, raises the loss alone: the rough wall's
// resistance is the smooth wall's times that factor, its reactance the smooth
// wall's.
struct SurfaceImpedance {
    std::complex<double> smooth; // Rs + j Xs
    double roughness;            // 1 for a smooth wall

    double resistance() const { return smooth.real() * roughness; }
    double reactance() const { return smooth.imag(); }
};

// Refused with LineError (line_error.hpp): a wall as checkWallSurface refuses
// it, a frequency as checkValue does. Parts of it beyond a double (an Rs of a
// conductivity near the least double at an immense frequency) are infinite.
SurfaceImpedance surfaceImpedance(const Wall& wall, double frequency);

// A wall at a frequency (Hz) and how fast its reactance grows there,
// dXs / d omega (ohm s), for the group delay of the phase it shifts. Refused as
// surfaceImpedance refuses it.
struct WallAtFrequency {
    SurfaceImpedance impedance;
    double reactanceSlope;
};
WallAtFrequency wallAt(const Wall& wall, double frequency);

// The relative step of frequency the slopes here are taken over, by central
// differences: their error goes as its square, 1e-10 of the slope, and their
// rounding as 1e-16 over it, some 1e-11.
inline constexpr double slopeStep = 1e-5;

// The frequencies a slope at a frequency is taken between, a relative step
// below and above it (at the top of the doubles, from below alone), and the
// slope d / d omega of what rises by `rise` between them: 0 where it does not
// rise, as at frequencies so low that the step leaves them where they are.
struct SlopeSpan {
    double below;
    double above;

    double slope(double rise) const;
};
SlopeSpan slopeSpan(double frequency, double step = slopeStep);

// The rules of a wall, with LineError: its base's and each plating's
// conductivity finite, above 0; each mu_r finite, 1 or more; each temperature
// coefficient finite, 0 or more; each thickness finite, 0 to 1 m; the
// temperature finite, 0 K or more, and one at which each metal keeps a
// resistivity above 0 (noResistivityLeft) and a conductivity a double holds
// above 0 (beyondDouble); the roughness: the RMS height
// finite, 0 or more; Huray's ball radius and tile area finite, above 0, the
// balls per tile finite, 0 or more, and their area per tile within a double
// (beyondDouble, named by the balls per tile).
void checkWallSurface(const Wall& wall);

} // namespace common::lines
