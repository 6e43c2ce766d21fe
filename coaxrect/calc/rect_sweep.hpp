#pragma once

#include "coaxrect/calc/calc_state.hpp"
#include "coaxrect/calc/chart_window_controls.hpp"

namespace coaxrect {

// The controls the rectangular calculation reads and fills: the right column
// of the main window and the two rectangular chart windows.
struct RectControls {
    display::Entry& Edit7;     // field amplitude; read, used for nothing
    display::Entry& Edit8;     // section length, m
    display::Entry& Edit9;     // a, m
    display::Entry& Edit10;    // b, m
    display::Entry& Edit11;    // shorter wavelength, m
    display::Entry& Edit12;    // longer wavelength, m
    display::Entry& Edit14;    // wall conductivity, S/m
    display::Entry& Edit16;    // pulse time; read, used for nothing
    display::Caption& Label19; // lower band limit
    display::Caption& Label20; // upper band limit
    display::Caption& Label23; // phase at the upper band limit
    display::Caption& Label24; // K at the upper band limit
    display::Lines& Memo2;     // frequencies
    ChartWindowControls Form4; // K against frequency
    ChartWindowControls Form5; // phase against frequency
};

// The record of any set of displays named as the controls are (the window's,
// the tests' and the benchmarks' fakes), so that the list is written once.
template <typename Displays>
RectControls rectControlsOf(Displays& d)
{
    return {.Edit7 = d.Edit7,
            .Edit8 = d.Edit8,
            .Edit9 = d.Edit9,
            .Edit10 = d.Edit10,
            .Edit11 = d.Edit11,
            .Edit12 = d.Edit12,
            .Edit14 = d.Edit14,
            .Edit16 = d.Edit16,
            .Label19 = d.Label19,
            .Label20 = d.Label20,
            .Label23 = d.Label23,
            .Label24 = d.Label24,
            .Memo2 = d.Memo2,
            .Form4 = d.Form4,
            .Form5 = d.Form5};
}

// The right "Расчитать": band limits and the fundamental mode's quantities,
// the section at the upper band limit, then a sweep in fixed steps whose every
// point goes to the charts and lists. Clears nothing. Throws a
// common::CommandError (malformed entry, floating-point error, or a band with
// too many points).
void Button3Click(RectControls& controls, CalcState& state);

} // namespace coaxrect
