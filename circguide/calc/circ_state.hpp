#pragma once

#include "common/checked.hpp"

namespace circguide {

using common::Stored;

// The quantities of the circular-waveguide calculation. One record lives for
// the whole run of the program, zero at start; each calculation overwrites the
// fields it reaches and leaves the rest.
struct CircState {
    Stored fieldAmplitude; // V/m, as typed; no result depends on it
    Stored radius;         // typed in mm, then held in m
    Stored lambdaMax;      // m
    Stored lambdaMin;      // m
    Stored freqStep;       // Hz
    Stored sigma;          // S/m, wall conductivity; kept when no metal is selected
    Stored lambdaCrit;     // m
    Stored freqMin;        // Hz
    Stored freqMax;        // Hz
    Stored freq;           // Hz, current sweep frequency
    Stored lossFactor;     // (freqCrit/freq)^2 + 0.418
    Stored dispFactor;     // sqrt(1 - (freqCrit/freq)^2)
    Stored skinFactor;     // sqrt(c*sigma/freq)
    Stored alphaNp;        // Np/m
    Stored freqCrit;       // Hz
    Stored lambda;         // m, free-space wavelength
    Stored lambdaGuide;    // m
    Stored beta;           // rad/m
    Stored alphaDb;        // dB/m
    Stored ampK;           // amplitude transfer coefficient of the section
    Stored phase;          // rad, phase across the section within one period
};

static_assert(sizeof(CircState) == 21 * sizeof(double));

} // namespace circguide
