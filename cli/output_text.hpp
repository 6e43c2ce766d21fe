#pragma once

#include "cli/captured_sweep.hpp"

#include <string>

namespace waveguide_sweep {

enum class OutputFormat {
    table, // "# name value" for each label, then frequency, K and phase a line, tab-separated
    csv,   // the charts' CSV, both side by side
    s2p,   // the chart menu's Touchstone file
};

// The sweep as the format writes it. Throws common::CommandError when the
// Touchstone file cannot hold the sweep.
std::string outputText(const CapturedSweep& sweep, OutputFormat format);

} // namespace waveguide_sweep
