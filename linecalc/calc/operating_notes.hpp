#pragma once

#include "linecalc/calc/line_results.hpp"

#include <string>

// What the results say of where the frequency lies: below the fundamental's
// cutoff, where the wave does not propagate, or above the single-mode limit.
namespace linecalc {

// The warning under the results; empty where the line is used as meant.
std::string operatingWarning(const LineResults& results);

} // namespace linecalc
