#pragma once

#include "common/checked.hpp"

namespace coaxrect {

using common::Stored;

// The quantities of both calculations. One record lives for the whole run of
// the program, zero at start and never reset: each calculation overwrites the
// fields it reaches, and the rectangular results window shows what its
// calculation left. The coaxial results come back from the press instead.
struct CalcState {
    // Coaxial line
    Stored coaxK;              // amplitude transfer coefficient of the latest point
    Stored coaxLength;         // m, section length
    Stored coaxA;              // m, inner conductor
    Stored coaxB;              // m, outer conductor
    Stored coaxLambdaMin;      // m, gives the upper band limit
    Stored coaxLambdaMax;      // m, gives the lower band limit
    Stored coaxSigma;          // S/m, conductivity of the conductors
    Stored coaxMu0;            // H/m, magnetic constant
    Stored coaxC;              // m/s, speed of light
    Stored coaxFreq;           // Hz, lower band limit, then the running sweep frequency
    Stored coaxFmax;           // Hz, upper band limit
    Stored coaxSurfaceTerm;    // 1/m, surface term of the latest point
    Stored coaxGeometryFactor; // (b/a + 1) / ln(b/a)
    Stored coaxPhase;          // rad, phase of the latest point
    Stored coaxPhaseAtFmin;    // rad, phase at the lower band limit

    // Rectangular waveguide
    Stored rectPhase;          // rad, phase of the latest point
    Stored rectLength;         // m, section length
    Stored rectA;              // m, broad wall
    Stored rectB;              // m, narrow wall
    Stored rectLambdaMin;      // m, gives the upper band limit
    Stored rectLambdaMax;      // m, gives the lower band limit
    Stored rectSigma;          // S/m, wall conductivity
    Stored rectFmin;           // Hz, lower band limit
    Stored rectFreq;           // Hz, running sweep frequency
    Stored rectFmax;           // Hz, upper band limit
    Stored rectFcut;           // Hz, equals rectFmin
    Stored rectTransfer;       // amplitude transfer coefficient of the latest point
    Stored rectLambdaCr;       // m, critical wavelength
    Stored rectFcr;            // Hz, critical frequency
    Stored rectG;              // rad/m, transverse wave number
    Stored rectH;              // rad/m, longitudinal wave number
    Stored rectLambdaG;        // m, guide wavelength
    Stored rectWaveNumber;     // rad/m, free-space wave number at rectFcut
    Stored rectLambdaCut;      // m, free-space wavelength at rectFcut
    // Hz, where rectTransfer and rectPhase were evaluated: the results window
    // lists it beside them, so that a row belongs to one frequency.
    Stored rectPointFreq;
};

static_assert(sizeof(CalcState) == 35 * sizeof(double));

} // namespace coaxrect
