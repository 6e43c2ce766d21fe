#pragma once

#include "coaxrect/calc/calc_state.hpp"
#include "coaxrect/calc/chart_window_controls.hpp"
#include "coaxrect/calc/coax_results.hpp"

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

// The record of any set of displays named as the controls are (the window's,
// the tests' and the benchmarks' fakes), so that the list is written once.
template <typename Displays>
CoaxControls coaxControlsOf(Displays& d)
{
    return {.Edit2 = d.Edit2,
            .Edit3 = d.Edit3,
            .Edit4 = d.Edit4,
            .Edit5 = d.Edit5,
            .Edit6 = d.Edit6,
            .Label15 = d.Label15,
            .Label16 = d.Label16,
            .Label27 = d.Label27,
            .Label28 = d.Label28,
            .Label29 = d.Label29,
            .Memo1 = d.Memo1,
            .Form2 = d.Form2,
            .Form3 = d.Form3};
}

// The left "Расчитать": band limits, the line at both limits, then a sweep in
// fixed steps whose every point goes to the charts and lists. Clears nothing.
// Throws a common::CommandError (malformed entry, floating-point error, or a
// band with too many points). Returns what the results window shows of it.
CoaxResults Button1Click(CoaxControls& controls, CalcState& state);

} // namespace coaxrect
