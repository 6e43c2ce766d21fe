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

// The record of any set of displays named as the controls are (the window's,
// the command line's and the tests' fakes), so that the list is written once.
template <typename Displays>
ResultsControls rectResultsControlsOf(Displays& d)
{
    return {.Label11 = d.Label11,
            .Label12 = d.Label12,
            .Label13 = d.Label13,
            .Label14 = d.Label14,
            .Label15 = d.Label15,
            .Label16 = d.Label16,
            .Label17 = d.Label17,
            .Label18 = d.Label18,
            .Memo1 = d.Memo1,
            .Memo2 = d.Memo2,
            .Memo3 = d.Memo3};
}

// Shows what the latest rectangular calculation left: replaces the eight
// captions and appends one row to the lists. Reads the record only.
void showRectResults(ResultsControls& controls, const CalcState& state);

} // namespace coaxrect
