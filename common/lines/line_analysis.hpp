#pragma once

#include "common/lines/coax_line.hpp"
#include "common/lines/guide_modes.hpp"
#include "common/lines/guided_wave.hpp"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace common::lines {

// Where a line is looked at: the frequency (Hz), the length of the section
// (m), the field at which its filling breaks down (V/m), and how many of its
// lowest modes the table of modes lists.
struct OperatingPoint {
    double frequency;
    double length = 1;
    double breakdownField = airBreakdownField;
    std::size_t modeCount = 10;
};

// One mode of a line at the frequency: its cutoff (0 for the TEM), whether
// it propagates, and its wave and section where the line's code works out
// its losses (the TEM and every waveguide mode; not the coaxial line's higher
// modes, whose cutoffs alone are known here).
struct ModeFigures {
    std::string name;
    double cutoff;
    bool propagates;
    std::optional<GuidedWave> wave;
    std::optional<LineSection> section;
};

// What a line is at one frequency, the same for every shape: its fundamental
// (TEM, TE10, TE11), that wave and what it makes of the section, the
// single-mode band and the table of the lowest modes: a waveguide's lowest
// modeCount, the fundamental first; the coaxial line's TEM, then its lowest
// modeCount higher modes.
struct LineAnalysis {
    std::string fundamental;
    double cutoff;                // Hz; 0 for the TEM
    GuidedWave wave;              // the fundamental at the frequency
    double impedance;             // ohm: the coaxial line's Z0, a guide's wave impedance (NaN below cutoff)
    double effectivePermittivity; // (c beta / omega)^2: a TEM line's eps_r of that phase velocity; 0 below cutoff
    LineSection section;          // the fundamental over the length
    double peakPower;             // W, to the breakdown field; NaN where the fundamental does not propagate
    std::string nextMode;         // the first higher mode, empty where none is found
    double singleModeLimit;       // Hz, its cutoff; infinity where none is found
    std::vector<ModeFigures> modes;
};

// Refused with LineError: the line as checkCoaxialLine or checkLine refuses
// it, and the point's frequency, length and breakdown field as checkValue does.
LineAnalysis analyseLine(const CoaxialLine& line, const OperatingPoint& point);
LineAnalysis analyseLine(const RectangularLine& line, const OperatingPoint& point);
LineAnalysis analyseLine(const CircularLine& line, const OperatingPoint& point);

} // namespace common::lines
