#pragma once

#include "circguide/calc/circ_state.hpp"
#include "common/display_operations.hpp"

namespace circguide {

// The controls of the main window that the calculation reads and fills.
struct CircControls {
    display::Entry& Edit1;        // section length, m
    display::Entry& Edit2;        // radius, mm
    display::Entry& Edit3;        // maximum wavelength, m
    display::Entry& Edit4;        // minimum wavelength, m
    display::Entry& Edit5;        // field amplitude, V/m
    display::Choice& ComboBox1;   // wall metal
    display::Series& Series1;     // K against frequency
    display::Series& Series2;     // phase against frequency
    display::Lines& Memo1;        // frequencies
    display::Lines& Memo2;        // K
    display::Lines& Memo4;        // phases
    display::ModeMarks& Marks1;   // the higher modes' cutoffs on the K chart
    display::ModeMarks& Marks2;   // on the phase chart
    display::Caption& ModesLine;  // the critical frequency and the first higher modes' cutoffs
};

// The record of any set of displays named as the controls are (the window's,
// the tests' and the benchmark's fakes), so that the list is written once.
template <typename Displays>
CircControls circControlsOf(Displays& d)
{
    return {.Edit1 = d.Edit1,
            .Edit2 = d.Edit2,
            .Edit3 = d.Edit3,
            .Edit4 = d.Edit4,
            .Edit5 = d.Edit5,
            .ComboBox1 = d.ComboBox1,
            .Series1 = d.Series1,
            .Series2 = d.Series2,
            .Memo1 = d.Memo1,
            .Memo2 = d.Memo2,
            .Memo4 = d.Memo4,
            .Marks1 = d.Marks1,
            .Marks2 = d.Marks2,
            .ModesLine = d.ModesLine};
}

// Empties both series and their marks, then the three lists.
void refreshwin(CircControls& controls);

// The calculate command: reads the entries, sweeps the band in 21 points and
// hands each point to the charts and lists; the charts mark the higher modes
// of the guide once its radius is known. Throws a common::CommandError
// (conversion or floating-point error, or a band with too many points).
void Button1Click(CircControls& controls, CircState& state);

} // namespace circguide
