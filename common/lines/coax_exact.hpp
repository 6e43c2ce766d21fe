#pragma once

#include "common/lines/coax_line.hpp"
#include "common/lines/materials.hpp"

#include <complex>

namespace common::lines {

// The conductors of a coaxial line as they are: the inner one solid, the
// outer one a tube from the line's outer radius b to b + outerThickness (m),
// each of its own wall. The first-order figures of coax_line.hpp
// (coaxialConductorAttenuation, coaxialTem) take the line's one wall for
// both and any thickness of many skin depths.
struct CoaxialConductors {
    Wall inner;
    Wall outer;
    double outerThickness;
};

// Both of a line's conductors of its own wall, the outer `outerThickness` thick.
CoaxialConductors conductorsOf(const CoaxialLine& line, double outerThickness);

// The internal impedance per unit length (ohm/m) at a frequency (Hz) of a
// solid round conductor of that radius (m), and of a tube of inner radius b
// and thickness t (m) whose current returns on its inner surface, the
// coaxial line's outer conductor: exact at any frequency, from the skin
// effect's Bessel functions; R_dc + j omega mu0 / 8 pi for the solid
// conductor near DC, (1 + j) Rs / (2 pi r) in the skin-effect limit. A
// rough wall's impedance is its smooth one times its roughness factor
// (wall_surface.hpp), the resistance and the internal reactance alike.
// Refused with LineError: a radius, thickness or frequency not finite or
// not above 0, a wall as checkWall refuses it.
std::complex<double> solidConductorImpedance(double radius, const Wall& wall, double frequency);
std::complex<double> tubeConductorImpedance(double innerRadius, double thickness, const Wall& wall,
                                            double frequency);

// The TEM wave of a coaxial line exact at a frequency (Hz): the line's
// constants per unit length, R and L from both conductors' internal
// impedances and the external inductance (mu0 / 2 pi) ln(b / a), C = 2 pi eps
// / ln(b / a) and G = omega C tan delta, and from them without expansion the
// propagation constant gamma = alpha + j beta = sqrt((R + j omega L)(G + j omega C))
// and the characteristic impedance Zc = sqrt((R + j omega L) / (G + j omega C)),
// complex wherever R / omega L is not small.
struct ExactCoaxialTem {
    std::complex<double> innerImpedance; // ohm/m, the inner conductor's internal
    std::complex<double> outerImpedance; // ohm/m, the outer conductor's internal
    double resistance;                   // R, ohm/m
    double inductance;                   // L, H/m
    double conductance;                  // G, S/m
    double capacitance;                  // C, F/m
    std::complex<double> propagation;    // gamma, 1/m: Np/m + j rad/m
    std::complex<double> impedance;      // Zc, ohm
};

// The line's radii and filling with those conductors (the line's own wall is
// not read). Refused with LineError: the line's radii and filling as
// checkCoaxialLine refuses them, a wall as checkWall, a thickness or a
// frequency not finite or not above 0. With common::FloatError (overflow):
// a figure beyond a double.
ExactCoaxialTem exactCoaxialTem(const CoaxialLine& line, const CoaxialConductors& conductors, double frequency);

} // namespace common::lines
