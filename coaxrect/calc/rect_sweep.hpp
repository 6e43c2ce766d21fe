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

// The right "Расчитать": band limits and the fundamental mode's quantities,
// the section at the upper band limit, then a sweep in fixed steps whose every
// point goes to the charts and lists. Clears nothing. Throws a
// common::CommandError (malformed entry, floating-point error, or a band with
// too many points).
void Button3Click(RectControls& controls, CalcState& state);

} // namespace coaxrect
