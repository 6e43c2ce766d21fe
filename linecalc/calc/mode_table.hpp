#pragma once

#include "linecalc/calc/line_entries.hpp"

#include <cstddef>
#include <string>
#include <vector>

namespace linecalc {

// A waveguide's mode at the tab's frequency, a row of its table of modes.
// Where the mode does not propagate its guide wavelength, wave impedance and
// loss are not there (NaN).
struct ModeRow {
    std::string name;
    double cutoff; // Hz
    bool propagates;
    double guideWavelength; // m
    double waveImpedance;   // ohm
    double lossDb;          // dB/m, walls and filling
};

// The table shows this many of the lowest modes unless asked for more.
inline constexpr std::size_t shownModes = 10;

// The lowest `count` modes by cutoff. Throws as the tab's results do.
std::vector<ModeRow> rectModeRows(const RectEntries& entries, std::size_t count = shownModes);
std::vector<ModeRow> circModeRows(const CircEntries& entries, std::size_t count = shownModes);

// The table's headings, short for the narrow column the table has (the
// results name the same quantities in full), and a row's texts under them.
std::vector<std::string> modeHeadings();
std::vector<std::string> modeTexts(const ModeRow& row);

} // namespace linecalc
