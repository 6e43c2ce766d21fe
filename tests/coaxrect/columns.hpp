#pragma once

// The two columns of the main window, each with its two chart windows, as
// recording fakes, and a press of the column's "Расчитать".

#include "coaxrect/calc/coax_sweep.hpp"
#include "coaxrect/calc/rect_sweep.hpp"
#include "coaxrect/calc/typed_entries.hpp"
#include "support/command_error.hpp"
#include "support/display_sizes.hpp"
#include "support/journal_display.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace coaxrect::testing_columns {

using fakes::Journal;
using fakes::JournalCaption;
using fakes::JournalLines;
using Series = fakes::JournalSeries<CalcState>;

// What a press of either column fills: its frequency list in the main window,
// and the curve and list of each of its two chart windows.
struct ColumnDisplays {
    ColumnDisplays(Journal& journal, const CalcState& state, const std::string& frequencyMemo, int amplitudeWindow,
                   int phaseWindow)
        : frequencyList(journal, "Form1." + frequencyMemo),
          amplitudes(journal, form(amplitudeWindow) + ".Series1", state),
          amplitudeList(journal, form(amplitudeWindow) + ".Memo1"),
          phases(journal, form(phaseWindow) + ".Series1", state),
          phaseList(journal, form(phaseWindow) + ".Memo1")
    {
    }

    // Every series and list holds `points` entries.
    testing::AssertionResult hold(std::size_t points) const
    {
        return testsupport::allHold({amplitudes.points.size(), phases.points.size(), frequencyList.lines.size(),
                                     amplitudeList.lines.size(), phaseList.lines.size()},
                                    points);
    }

    std::vector<const fakes::Lines*> lists() const { return {&frequencyList, &amplitudeList, &phaseList}; }

    JournalLines frequencyList;
    Series amplitudes;
    JournalLines amplitudeList;
    Series phases;
    JournalLines phaseList;
    fakes::ModeMarks amplitudeMarks;
    fakes::ModeMarks phaseMarks;

private:
    static std::string form(int window) { return "Form" + std::to_string(window); }
};

inline const std::string unchanged = "unchanged";

// Marks the labels, so that a later press shows which it set.
inline void markUnchanged(const std::vector<fakes::Caption*>& labels)
{
    for (fakes::Caption* label : labels) label->text = unchanged;
}

// The first `count` labels, in the order a press sets them, were set; the rest kept their mark.
inline testing::AssertionResult firstSet(const std::vector<fakes::Caption*>& labels, std::size_t count)
{
    for (std::size_t k = 0; k < labels.size(); ++k)
        if ((labels[k]->text != unchanged) != (k < count))
            return testing::AssertionFailure() << "label " << k << " in order " << (k < count ? "kept" : "set")
                                               << " its text; expected the first " << count << " set";
    return testing::AssertionSuccess();
}

// Runs a column's press into an empty journal; the error message, empty when none.
inline std::string pressed(Journal& journal, const std::function<void()>& press)
{
    journal.clear();
    return testsupport::errorOf(press);
}

// What the user types in each column; the defaults are the window's.
using coaxrect::CoaxEntries;
using coaxrect::RectEntries;

class CoaxColumn {
public:
    using Entries = CoaxEntries;

    explicit CoaxColumn(CalcState& state) : state_(state) {}

    std::string press(const Entries& entries)
    {
        Edit2.type(entries.length);
        Edit3.type(entries.a);
        Edit4.type(entries.b);
        Edit5.type(entries.lambdaMin);
        Edit6.type(entries.lambdaMax);
        return pressed(journal, [this] { results = Button1Click(controls, state_); });
    }

    // In the order a press sets them: the band, the phase at its lower edge,
    // K and the phase at its upper edge.
    std::vector<fakes::Caption*> labels() { return {&Label15, &Label16, &Label29, &Label28, &Label27}; }
    fakes::Caption& upperEdgeK() { return Label28; }

private:
    CalcState& state_;

public:
    std::optional<CoaxResults> results; // of the latest press that ended
    Journal journal;
    fakes::Entry Edit2, Edit3, Edit4, Edit5, Edit6;
    JournalCaption Label15{journal, "Label15"}, Label16{journal, "Label16"}, Label27{journal, "Label27"},
        Label28{journal, "Label28"}, Label29{journal, "Label29"};
    ColumnDisplays shown{journal, state_, "Memo1", 2, 3};
    display::Lines& Memo1 = shown.frequencyList;
    ChartWindowControls Form2{.Series1 = shown.amplitudes, .Memo1 = shown.amplitudeList, .Marks1 = shown.amplitudeMarks},
        Form3{.Series1 = shown.phases, .Memo1 = shown.phaseList, .Marks1 = shown.phaseMarks};
    CoaxControls controls = coaxControlsOf(*this);
};

class RectColumn {
public:
    using Entries = RectEntries;

    explicit RectColumn(CalcState& state) : state_(state) {}

    std::string press(const Entries& entries)
    {
        Edit7.type(entries.amplitude);
        Edit8.type(entries.length);
        Edit9.type(entries.a);
        Edit10.type(entries.b);
        Edit11.type(entries.lambdaMin);
        Edit12.type(entries.lambdaMax);
        Edit14.type(entries.sigma);
        Edit16.type(entries.pulseTime);
        return pressed(journal, [this] { Button3Click(controls, state_); });
    }

    // In the order a press sets them: the band, then the phase and K at its upper edge.
    std::vector<fakes::Caption*> labels() { return {&Label19, &Label20, &Label23, &Label24}; }
    fakes::Caption& upperEdgeK() { return Label24; }

private:
    CalcState& state_;

public:
    Journal journal;
    fakes::Entry Edit7, Edit8, Edit9, Edit10, Edit11, Edit12, Edit14, Edit16;
    JournalCaption Label19{journal, "Label19"}, Label20{journal, "Label20"}, Label23{journal, "Label23"},
        Label24{journal, "Label24"};
    ColumnDisplays shown{journal, state_, "Memo2", 4, 5};
    display::Lines& Memo2 = shown.frequencyList;
    ChartWindowControls Form4{.Series1 = shown.amplitudes, .Memo1 = shown.amplitudeList, .Marks1 = shown.amplitudeMarks},
        Form5{.Series1 = shown.phases, .Memo1 = shown.phaseList, .Marks1 = shown.phaseMarks};
    RectControls controls = rectControlsOf(*this);
};

} // namespace coaxrect::testing_columns
