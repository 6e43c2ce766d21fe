#pragma once

#include "common/line_modes.hpp"

#include <string_view>

namespace waveguide_sweep {

// A waveguide's mode as a user names it, as the reports name it: TE or TM
// and its two indices, "TE10", "TM11", apart where one has two digits or
// more, "TE12,1". Which index is which is the line's (rect: m n, circ: n m);
// whether the guide has that mode is the line's to say.
struct ModeName {
    common::ModeKind kind;
    int first;
    int second;
};

// Refused with common::lines::QuantityError, naming the text: any other
// text, an index beyond an int.
ModeName readModeName(std::string_view text);

} // namespace waveguide_sweep
