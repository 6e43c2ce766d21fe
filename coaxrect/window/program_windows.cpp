/*
 * Wires the windows together: the main window receives the other six, each amplitude and phase
 * pair shares one section file, and all four charts join the same higher-modes switch.
 */
#include "coaxrect/window/program_windows.hpp"

#include "coaxrect/calc/touchstone_comments.hpp"

#include <initializer_list>

namespace coaxrect {

ProgramWindows::ProgramWindows(CalcState& state)
    : form1(state, {.Form2 = form2, .Form3 = form3, .Form4 = form4, .Form5 = form5, .Form6 = form6, .Form7 = form7})
{
    offerSectionFile(form2, form3, coaxTouchstoneComments());
    offerSectionFile(form4, form5, rectTouchstoneComments());
    for (const ChartWindow* chart : std::initializer_list<const ChartWindow*>{&form2, &form3, &form4, &form5})
        higherModes.add(chart->chartParts());
}

} // namespace coaxrect
