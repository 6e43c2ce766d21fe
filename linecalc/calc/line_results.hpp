#pragma once

#include "common/lines/guided_wave.hpp"
#include "linecalc/calc/line_entries.hpp"

#include <string>
#include <vector>

namespace linecalc {

enum class LineKind { coaxial, waveguide };

// What a tab shows of its line's fundamental wave at the frequency: the TEM
// of the coaxial line, TE10 or TE11 of the guides.
struct LineResults {
    LineKind kind;
    std::string fundamental;
    double frequency; // Hz
    double cutoff;    // Hz; 0 for the TEM
    double impedance; // ohm: Z0, or the wave impedance of the guide's mode
    double effectivePermittivity;
    common::lines::GuidedWave wave;
    common::lines::LineSection section; // over the length
    std::string nextMode;               // the first higher mode
    double singleModeLimit;             // Hz, its cutoff
    double peakPower;                   // W, to the breakdown field
};

// Each throws EntryError as the tab's reading does, and common::CommandError
// as common::lines refuses a line at the edges of a double.
LineResults coaxResults(const CoaxEntries& entries);
LineResults rectResults(const RectEntries& entries);
LineResults circResults(const CircEntries& entries);

// The results' captions with their units, in the order shown, the same for
// every line of a kind; and the values of one line's, in that order.
std::vector<std::string> resultCaptions(LineKind kind);
std::vector<std::string> resultValues(const LineResults& results);

// Captions and values side by side, a line each: what "Копировать" copies.
std::string resultText(const LineResults& results);

} // namespace linecalc
