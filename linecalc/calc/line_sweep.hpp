#pragma once

#include "common/mode_cutoffs.hpp"
#include "linecalc/calc/line_entries.hpp"

#include <cstddef>
#include <string>
#include <vector>

namespace linecalc {

// One wave's loss and wave impedance over the band, point by point; NaN at
// the points where it does not propagate, which a chart leaves out. And at
// every point what the section of the tab's length passes of it, K =
// exp(-alpha L), and its beta (0 where evanescent), for the section's S21 =
// exp(-gamma L).
struct SweepCurve {
    std::string name;
    std::vector<double> lossDb;        // dB/m
    std::vector<double> impedance;     // ohm
    std::vector<double> transmission;  // K over the section
    std::vector<double> phaseConstant; // beta, rad/m
};

// The band's frequencies and a curve for each wave that propagates in it: the
// coaxial line's TEM; the three lowest modes of a guide that propagate
// anywhere in the band (fewer where fewer do).
// With them the higher modes whose cutoffs the charts mark: all but the
// fundamental of the lowest higherModesMarked.
struct LineSweep {
    std::vector<double> frequencies; // Hz
    std::vector<SweepCurve> curves;
    common::ModeCutoffs higherModes;
    double sectionLength; // m, the tab's length, of the section a Touchstone file holds
};

inline constexpr std::size_t chartPoints = 1000;
inline constexpr std::size_t curvesAtMost = 3;
inline constexpr std::size_t higherModesMarked = 10;

// Throw as the tab's results do, and EntryError for a band that cannot be read.
LineSweep coaxSweep(const CoaxEntries& entries, std::size_t points = chartPoints);
LineSweep rectSweep(const RectEntries& entries, std::size_t points = chartPoints);
LineSweep circSweep(const CircEntries& entries, std::size_t points = chartPoints);

} // namespace linecalc
