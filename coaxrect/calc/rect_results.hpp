#pragma once

#include "coaxrect/calc/calc_state.hpp"
#include "common/display_operations.hpp"

namespace coaxrect {

// The value labels and lists of the results window.
struct ResultsControls {
    display::Caption& Label11; // rectH
    display::Caption& Label12; // rectG
    display::Caption& Label13; // rectLambdaCr
    display::Caption& Label14; // rectLambdaG
    display::Caption& Label15; // rectFmin
    display::Caption& Label16; // rectFmax
    display::Caption& Label17; // rectFcut
    display::Caption& Label18; // rectFcr
    display::Lines& Memo1;     // frequency of the listed point
    display::Lines& Memo2;     // its phase
    display::Lines& Memo3;     // its K
};

// Shows what the latest rectangular calculation left: replaces the eight
// captions and appends one row to the lists. Reads the record only.
void showRectResults(ResultsControls& controls, const CalcState& state);

} // namespace coaxrect
