#pragma once

#include <string>
#include <string_view>

namespace waveguide_sweep {

// The text as a terminal may show it: what the user typed goes into the
// messages, so a byte that is no UTF-8 or a control is written as "\xff",
// and a backslash as "\\" so that the two cannot be taken for each other.
std::string terminalSafe(std::string_view text);

} // namespace waveguide_sweep
