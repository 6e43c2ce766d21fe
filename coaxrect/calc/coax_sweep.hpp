#pragma once

#include "coaxrect/calc/calc_state.hpp"
#include "coaxrect/calc/chart_window_controls.hpp"

namespace coaxrect {

// The controls the coaxial calculation reads and fills: the left column of
// the main window and the two coaxial chart windows.
struct CoaxControls {
    display::Entry& Edit2;     // section length, m
    display::Entry& Edit3;     // a, m
    display::Entry& Edit4;     // b, m
    display::Entry& Edit5;     // shorter wavelength, m
    display::Entry& Edit6;     // longer wavelength, m
    display::Caption& Label15; // lower band limit
    display::Caption& Label16; // upper band limit
    display::Caption& Label27; // phase at the upper band limit
    display::Caption& Label28; // K at the upper band limit
    display::Caption& Label29; // phase at the lower band limit
    display::Lines& Memo1;     // frequencies
    ChartWindowControls Form2; // K against frequency
    ChartWindowControls Form3; // phase against frequency
};

// The left "Расчитать": band limits, the line at both limits, then a sweep in
// fixed steps whose every point goes to the charts and lists. Clears nothing.
// Throws a common::CommandError (malformed entry, floating-point error, or a
// band with too many points).
void Button1Click(CoaxControls& controls, CalcState& state);

} // namespace coaxrect
