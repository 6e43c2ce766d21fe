#pragma once

#include "coaxrect/calc/calc_state.hpp"
#include "coaxrect/window/chart_window.hpp"
#include "coaxrect/window/tform1.hpp"
#include "coaxrect/window/tform6.hpp"
#include "coaxrect/window/tform7.hpp"
#include "qtdisplay/higher_modes_switch.hpp"

namespace coaxrect {

// The program's seven windows, each handed what it writes into once, here: the
// main window its calculations' record and the six windows its commands
// show and fill, each pair of chart windows the Touchstone file of its line.
// The windows written into are made first, so that the main window gets them
// whole; all but the main window start hidden. The four charts' menus switch
// the higher modes' marks of all four.
struct ProgramWindows {
    explicit ProgramWindows(CalcState& state);

    qtdisplay::HigherModesSwitch higherModes;

    TForm2 form2;
    TForm3 form3;
    TForm4 form4;
    TForm5 form5;
    TForm6 form6;
    TForm7 form7;
    TForm1 form1;
};

} // namespace coaxrect
