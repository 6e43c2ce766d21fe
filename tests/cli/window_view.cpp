#include "window_view.hpp"

#include "circguide/calc/circ_sweep.hpp"
#include "coaxrect/calc/coax_sweep.hpp"
#include "coaxrect/calc/rect_results.hpp"
#include "coaxrect/calc/rect_sweep.hpp"
#include "coaxrect/calc/touchstone_comments.hpp"
#include "common/error_report.hpp"
#include "common/errors.hpp"
#include "common/mode_comments.hpp"
#include "support/recording_display.hpp"

namespace cli_tests {

namespace {

std::vector<common::ChartPoint> pointsOf(const fakes::Series& series)
{
    std::vector<common::ChartPoint> points;
    for (const fakes::Point& p : series.points) points.push_back({p.x, p.y});
    return points;
}

// The two charts and three lists every line fills.
struct ChartsAndLists {
    fakes::Series amplitudeChart, phaseChart;
    fakes::Lines frequencies, amplitudes, phases;
    fakes::ModeMarks amplitudeMarks, phaseMarks;

    // The chart menu's comment lines: the given ones, then those on the modes in the band.
    std::vector<std::string> withModes(std::vector<std::string> comments) const
    {
        for (std::string& line : common::higherModeComments(amplitudeMarks.source, pointsOf(amplitudeChart)))
            comments.push_back(std::move(line));
        return comments;
    }

    // coaxrect's two chart windows of the line.
    coaxrect::ChartWindowControls amplitudeWindow()
    {
        return {.Series1 = amplitudeChart, .Memo1 = amplitudes, .Marks1 = amplitudeMarks};
    }
    coaxrect::ChartWindowControls phaseWindow() { return {.Series1 = phaseChart, .Memo1 = phases, .Marks1 = phaseMarks}; }

    void into(WindowView& view) const
    {
        view.amplitudeChart = pointsOf(amplitudeChart);
        view.phaseChart = pointsOf(phaseChart);
        view.frequencies = frequencies.lines;
        view.amplitudes = amplitudes.lines;
        view.phases = phases.lines;
        view.modesInBand =
            common::higherModesInBand(amplitudeMarks.source, view.amplitudeChart).value_or(common::ModeCutoffs{});
    }
};

// Runs the press as the command guard does: an error ends it and goes to the box.
template <typename Press>
bool pressed(WindowView& view, Press press)
{
    try {
        press();
        return true;
    } catch (const common::CommandError& error) {
        view.error = common::errorReportText(error.what());
        return false;
    }
}

} // namespace

WindowView circView(const circguide::TypedEntries& entries, int metalIndex)
{
    WindowView view;
    fakes::Entry edit1(entries.length), edit2(entries.radius), edit3(entries.lambdaMax), edit4(entries.lambdaMin),
        edit5(entries.amplitude);
    fakes::Choice comboBox1(metalIndex);
    ChartsAndLists shown;
    fakes::Caption modesLine;
    circguide::CircControls controls{.Edit1 = edit1,
                                     .Edit2 = edit2,
                                     .Edit3 = edit3,
                                     .Edit4 = edit4,
                                     .Edit5 = edit5,
                                     .ComboBox1 = comboBox1,
                                     .Series1 = shown.amplitudeChart,
                                     .Series2 = shown.phaseChart,
                                     .Memo1 = shown.frequencies,
                                     .Memo2 = shown.amplitudes,
                                     .Memo4 = shown.phases,
                                     .Marks1 = shown.amplitudeMarks,
                                     .Marks2 = shown.phaseMarks,
                                     .ModesLine = modesLine};
    circguide::CircState state;
    if (!pressed(view, [&] { circguide::Button1Click(controls, state); })) return view;
    shown.into(view);
    view.touchstoneComments = shown.withModes(circguide::touchstoneComments(entries));
    return view;
}

WindowView coaxView(const coaxrect::CoaxEntries& entries)
{
    WindowView view;
    fakes::Entry edit2(entries.length), edit3(entries.a), edit4(entries.b), edit5(entries.lambdaMin),
        edit6(entries.lambdaMax);
    fakes::Caption label15, label16, label27, label28, label29;
    ChartsAndLists shown;
    coaxrect::CoaxControls controls{.Edit2 = edit2,
                                    .Edit3 = edit3,
                                    .Edit4 = edit4,
                                    .Edit5 = edit5,
                                    .Edit6 = edit6,
                                    .Label15 = label15,
                                    .Label16 = label16,
                                    .Label27 = label27,
                                    .Label28 = label28,
                                    .Label29 = label29,
                                    .Memo1 = shown.frequencies,
                                    .Form2 = shown.amplitudeWindow(),
                                    .Form3 = shown.phaseWindow()};
    coaxrect::CalcState state;
    if (!pressed(view, [&] { coaxrect::Button1Click(controls, state); })) return view;
    shown.into(view);
    view.labels = {{"f_min", label15.text},
                   {"f_max", label16.text},
                   {"phase_at_f_min", label29.text},
                   {"k_at_f_max", label28.text},
                   {"phase_at_f_max", label27.text}};
    view.touchstoneComments = shown.withModes(coaxrect::coaxTouchstoneComments());
    return view;
}

WindowView rectView(const coaxrect::RectEntries& entries)
{
    WindowView view;
    fakes::Entry edit7(entries.amplitude), edit8(entries.length), edit9(entries.a), edit10(entries.b),
        edit11(entries.lambdaMin), edit12(entries.lambdaMax), edit14(entries.sigma), edit16(entries.pulseTime);
    fakes::Caption label19, label20, label23, label24;
    ChartsAndLists shown;
    coaxrect::RectControls controls{.Edit7 = edit7,
                                    .Edit8 = edit8,
                                    .Edit9 = edit9,
                                    .Edit10 = edit10,
                                    .Edit11 = edit11,
                                    .Edit12 = edit12,
                                    .Edit14 = edit14,
                                    .Edit16 = edit16,
                                    .Label19 = label19,
                                    .Label20 = label20,
                                    .Label23 = label23,
                                    .Label24 = label24,
                                    .Memo2 = shown.frequencies,
                                    .Form4 = shown.amplitudeWindow(),
                                    .Form5 = shown.phaseWindow()};
    coaxrect::CalcState state;
    if (!pressed(view, [&] { coaxrect::Button3Click(controls, state); })) return view;
    shown.into(view);

    fakes::Caption label11, label12, label13, label14, label15, label16, label17, label18;
    fakes::Lines memo1, memo2, memo3;
    coaxrect::ResultsControls results{.Label11 = label11,
                                      .Label12 = label12,
                                      .Label13 = label13,
                                      .Label14 = label14,
                                      .Label15 = label15,
                                      .Label16 = label16,
                                      .Label17 = label17,
                                      .Label18 = label18,
                                      .Memo1 = memo1,
                                      .Memo2 = memo2,
                                      .Memo3 = memo3};
    coaxrect::showRectResults(results, state);
    view.labels = {{"f_min", label19.text},
                   {"f_max", label20.text},
                   {"phase_at_f_max", label23.text},
                   {"k_at_f_max", label24.text},
                   {"h", label11.text},
                   {"g", label12.text},
                   {"lambda_critical", label13.text},
                   {"lambda_guide", label14.text},
                   {"f_cut", label17.text},
                   {"f_critical", label18.text},
                   {"results_f", memo1.lines.at(0)},
                   {"results_phase", memo2.lines.at(0)},
                   {"results_k", memo3.lines.at(0)}};
    view.touchstoneComments = shown.withModes(coaxrect::rectTouchstoneComments());
    return view;
}

} // namespace cli_tests
