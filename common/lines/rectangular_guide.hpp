#pragma once

#include "common/line_modes.hpp"

#include <cstddef>
#include <string>
#include <vector>

namespace common::lines {

// A rectangular guide of broad wall a and narrow wall b (m), filled with a
// non-magnetic dielectric of relative permittivity epsR. It is a guide when
// a, b and epsR are finite and positive; every function below answers NaN
// (or nothing) for one that is not.
struct RectangularGuide {
    double a;
    double b;
    double epsR = 1;
};

// TE_mn (m, n >= 0, not both 0) or TM_mn (m, n >= 1): m half-waves across
// the broad wall, n across the narrow one.
struct RectangularMode {
    ModeKind kind;
    int m;
    int n;

    friend bool operator==(const RectangularMode&, const RectangularMode&) = default;
};

// "TE10", "TM21".
std::string modeName(RectangularMode mode);

// The cutoff, Hz, with the filling: c / (2 sqrt(epsR)) sqrt((m/a)^2 + (n/b)^2);
// zero below the smallest double, infinity past the largest; NaN for no guide
// or no such mode.
double cutoffFrequency(const RectangularGuide& guide, RectangularMode mode);

// The attenuation, Np/m, of that mode at a frequency (Hz) by walls of surface
// resistance Rs (ohm, e.g. surfaceResistance(f, sigma)), worked out by
// perturbation: the wall currents of the lossless fields. Zero at and below
// cutoff, where the mode is evanescent and carries no power to lose. NaN for
// no guide, no such mode, or a frequency or Rs negative or NaN.
double conductorLoss(const RectangularGuide& guide, RectangularMode mode, double frequency, double surfaceResistance);

// The power, W, that TE10 carries at a frequency (Hz) when its field at the
// centre of the broad wall, its largest, reaches breakdownField (V/m). Zero
// at and below cutoff; NaN for no guide or a field or frequency negative or
// NaN.
double te10BreakdownPower(const RectangularGuide& guide, double frequency, double breakdownField);

struct RectangularModeCutoff {
    RectangularMode mode;
    double cutoff; // Hz
};

// Lists longer than this are cut: the hundred lowest modes already reach far
// past any band a guide is used in.
constexpr std::size_t rectangularModesAtMost = 100;

// The lowest `count` modes (at most rectangularModesAtMost) of finite
// cutoff, ascending; modes of equal cutoff (TE11 and TM11) are entries of
// their own, TE before TM, then by m and n. No guide has none.
std::vector<RectangularModeCutoff> lowestModes(const RectangularGuide& guide, std::size_t count);

} // namespace common::lines
