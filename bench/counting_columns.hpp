#pragma once

// Both columns of coaxrect with their default entries, into displays that only
// count: a press costs its calculation and its number display, nothing else.

#include "coaxrect/calc/coax_sweep.hpp"
#include "coaxrect/calc/rect_sweep.hpp"
#include "counting_displays.hpp"
#include "support/recording_display.hpp"

namespace counting {

using coaxrect::CalcState;

struct CoaxDisplays {
    fakes::Entry Edit2{"15"}, Edit3{"1.2e-3"}, Edit4{"4.4e-3"}, Edit5{"10e-3"}, Edit6{"30"};
    CountingCaption Label15, Label16, Label27, Label28, Label29;
    CountingLines Memo1, Form2Memo1, Form3Memo1;
    CountingSeries amplitude, phase;
    fakes::ModeMarks amplitudeMarks, phaseMarks;
    coaxrect::ChartWindowControls Form2{.Series1 = amplitude, .Memo1 = Form2Memo1, .Marks1 = amplitudeMarks},
        Form3{.Series1 = phase, .Memo1 = Form3Memo1, .Marks1 = phaseMarks};
    coaxrect::CoaxControls controls = coaxrect::coaxControlsOf(*this);
    void press(CalcState& state) { coaxrect::Button1Click(controls, state); }
};

struct RectDisplays {
    fakes::Entry Edit7{"30"}, Edit8{"25"}, Edit9{"23e-3"}, Edit10{"10e-3"}, Edit11{"23e-3"}, Edit12{"45e-3"},
        Edit14{"2.7e+7"}, Edit16{"1.2e-9"};
    CountingCaption Label19, Label20, Label23, Label24;
    CountingLines Memo2, Form4Memo1, Form5Memo1;
    CountingSeries amplitude, phase;
    fakes::ModeMarks amplitudeMarks, phaseMarks;
    coaxrect::ChartWindowControls Form4{.Series1 = amplitude, .Memo1 = Form4Memo1, .Marks1 = amplitudeMarks},
        Form5{.Series1 = phase, .Memo1 = Form5Memo1, .Marks1 = phaseMarks};
    coaxrect::RectControls controls = coaxrect::rectControlsOf(*this);
    void press(CalcState& state) { coaxrect::Button3Click(controls, state); }
};

} // namespace counting
