#pragma once

#include "linecalc/calc/line_results.hpp"

#include <string>
#include <vector>

// What the results say of where the frequency lies: below the fundamental's
// cutoff, where the wave does not propagate, or above the single-mode limit.
namespace linecalc {

// The results' values as the window shows them: resultValues, with "—" where
// a wave that does not propagate has no such quantity (its velocities,
// wavelength, beta and phase, a real impedance, the walls' and the filling's
// share of a loss that is the evanescent decay alone, the power it carries).
// The decay, the loss and K over the length stay.
std::vector<std::string> shownResultValues(const LineResults& results);

// The warning under the results; empty where the line is used as meant.
std::string operatingWarning(const LineResults& results);

} // namespace linecalc
