#pragma once

// The right column of the main window and the two rectangular chart windows,
// as fakes, with a press of the right "Расчитать".

#include "coaxrect/calc/rect_sweep.hpp"
#include "common/errors.hpp"
#include "journal_display.hpp"

#include <string>

namespace coaxrect::testing_rect {

using testing_journal::Journal;

// What the user types in the right column; the defaults are the window's.
struct RectEntries {
    std::string amplitude = "30"; // Edit7
    std::string length = "25";
    std::string a = "23e-3";
    std::string b = "10e-3";
    std::string lambdaMin = "23e-3";
    std::string lambdaMax = "45e-3";
    std::string sigma = "2.7e+7";
    std::string pulseTime = "1.2e-9"; // Edit16
};

class RectColumn {
public:
    RectColumn(Journal& journal, const CalcState& state) : journal_(journal), state_(state) {}

    // Types the entries and presses the button; the error message, empty when none.
    std::string press(const RectEntries& entries, CalcState& state)
    {
        edit7.type(entries.amplitude);
        edit8.type(entries.length);
        edit9.type(entries.a);
        edit10.type(entries.b);
        edit11.type(entries.lambdaMin);
        edit12.type(entries.lambdaMax);
        edit14.type(entries.sigma);
        edit16.type(entries.pulseTime);
        try {
            Button3Click(controls, state);
        } catch (const common::CommandError& error) {
            return error.what();
        }
        return "";
    }

private:
    Journal& journal_;
    const CalcState& state_;

public:
    fakes::Entry edit7, edit8, edit9, edit10, edit11, edit12, edit14, edit16;
    testing_journal::JournalCaption label19{journal_, "Label19"}, label20{journal_, "Label20"},
        label23{journal_, "Label23"}, label24{journal_, "Label24"};
    testing_journal::JournalLines frequencyList{journal_, "Form1.Memo2"};
    testing_journal::JournalSeries amplitudes{journal_, "Form4.Series1", state_};
    testing_journal::JournalLines amplitudeList{journal_, "Form4.Memo1"};
    testing_journal::JournalSeries phases{journal_, "Form5.Series1", state_};
    testing_journal::JournalLines phaseList{journal_, "Form5.Memo1"};
    RectControls controls{.Edit7 = edit7, .Edit8 = edit8, .Edit9 = edit9, .Edit10 = edit10, .Edit11 = edit11,
                          .Edit12 = edit12, .Edit14 = edit14, .Edit16 = edit16, .Label19 = label19,
                          .Label20 = label20, .Label23 = label23, .Label24 = label24, .Memo2 = frequencyList,
                          .Form4 = {.Series1 = amplitudes, .Memo1 = amplitudeList},
                          .Form5 = {.Series1 = phases, .Memo1 = phaseList}};
};

} // namespace coaxrect::testing_rect
