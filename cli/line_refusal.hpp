#pragma once

#include "common/lines/line_error.hpp"

#include <string>

namespace waveguide_sweep {

// A value the physics refuses, as the `line` commands say it: the option
// that gave it, then why ("--b: the narrow wall must be no wider than the
// broad wall --a").
std::string refusalText(const common::lines::LineError& error);

} // namespace waveguide_sweep
