/*
 * Runs a calculation's button handler without a window and gathers what the window would have
 * shown. The three views take the same path: a displays struct is loaded with the typed entries,
 * the calculation's own builder makes controls from it, the handler is pressed under a guard, and
 * the recorded charts and lists are copied into a WindowView. Nothing is read back until the press
 * has succeeded; after an error the view carries the error text and is otherwise as constructed.
 * The coaxial and rectangular views then fill a second set of controls, the results window's, and
 * take their labels from both sets.
 */
#include "window_view.hpp"

#include "circguide/calc/circ_sweep.hpp"
#include "coaxrect/calc/coax_results.hpp"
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

// The mode functions in common take ChartPoint, so recorded points are converted one by one, in
// the order they were drawn.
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
        // The band is judged from the amplitude chart's own points, so this has to come after the
        // press that draws them. The given comments stay in front, because the mode lines are
        // appended.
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
        // The charts go first: the modes in the band are worked out below from
        // view.amplitudeChart, not from the recorded series.
        view.amplitudeChart = pointsOf(amplitudeChart);
        view.phaseChart = pointsOf(phaseChart);
        view.frequencies = frequencies.lines;
        view.amplitudes = amplitudes.lines;
        view.phases = phases.lines;
        // When no modes are reported for the band, the view gets an empty ModeCutoffs, so its
        // readers have no missing value to handle.
        view.modesInBand =
            common::higherModesInBand(amplitudeMarks.source, view.amplitudeChart).value_or(common::ModeCutoffs{});
    }
};

// A cutoff of the coaxial results window as the table gives it: the number
// without the window's "(в полосе)", and "none" for its "—".
std::string cutoffValue(const std::string& shown)
{
    if (shown == "—") return "none";
    const std::string inBand = " (в полосе)";
    // Both sizes count bytes, not letters, so the Cyrillic suffix is cut off exactly: in UTF-8 it
    // takes 18 bytes, and "9.55 (в полосе)" with its 22 keeps the first 4, "9.55". Text without
    // the suffix is returned as it is.
    const bool marked = shown.ends_with(inBand);
    return marked ? shown.substr(0, shown.size() - inBand.size()) : shown;
}

// Runs the press as the command guard does: an error ends it and goes to the box.
template <typename Press>
bool pressed(WindowView& view, Press press)
{
    try {
        press();
        return true;
    } catch (const common::CommandError& error) {
        // Only a CommandError becomes text in the view; an exception of another type passes
        // through to the caller of the view.
        view.error = common::errorReportText(error.what());
        return false;
    }
}

// Each line's controls by their names, over the charts and lists it fills,
// so that the calculation's own record builder takes them.
struct CircDisplays : ChartsAndLists {
    // The numbering does not follow the band: Edit3 takes the longest wavelength and Edit4 the
    // shortest, the reverse of the order in the coaxial and rectangular displays.
    CircDisplays(const circguide::TypedEntries& entries, int metalIndex)
        : Edit1(entries.length), Edit2(entries.radius), Edit3(entries.lambdaMax), Edit4(entries.lambdaMin),
          Edit5(entries.amplitude), ComboBox1(metalIndex)
    {
    }

    fakes::Entry Edit1, Edit2, Edit3, Edit4, Edit5;
    fakes::Choice ComboBox1;
    fakes::Caption ModesLine;
    // These are second names for the base's members, so what is written to Series1 is what into()
    // reads as amplitudeChart. An implicit copy of this struct would still refer to the original's
    // charts and lists.
    fakes::Series &Series1 = amplitudeChart, &Series2 = phaseChart;
    fakes::Lines &Memo1 = frequencies, &Memo2 = amplitudes, &Memo4 = phases;
    fakes::ModeMarks &Marks1 = amplitudeMarks, &Marks2 = phaseMarks;
};

struct CoaxDisplays : ChartsAndLists {
    explicit CoaxDisplays(const coaxrect::CoaxEntries& entries)
        : Edit2(entries.length), Edit3(entries.a), Edit4(entries.b), Edit5(entries.lambdaMin),
          Edit6(entries.lambdaMax)
    {
    }

    fakes::Entry Edit2, Edit3, Edit4, Edit5, Edit6;
    fakes::Caption Label15, Label16, Label27, Label28, Label29;
    fakes::Lines& Memo1 = frequencies;
    // Default initializers run once the base is built, so the charts, lists and marks handed to
    // both windows already exist.
    coaxrect::ChartWindowControls Form2 = amplitudeWindow(), Form3 = phaseWindow();
};

struct RectDisplays : ChartsAndLists {
    explicit RectDisplays(const coaxrect::RectEntries& entries)
        : Edit7(entries.amplitude), Edit8(entries.length), Edit9(entries.a), Edit10(entries.b),
          Edit11(entries.lambdaMin), Edit12(entries.lambdaMax), Edit14(entries.sigma), Edit16(entries.pulseTime)
    {
    }

    fakes::Entry Edit7, Edit8, Edit9, Edit10, Edit11, Edit12, Edit14, Edit16;
    fakes::Caption Label19, Label20, Label23, Label24;
    // The frequency list is Memo2 here and Memo1 in the coaxial displays; binding both to the
    // base's list lets one into() serve either.
    fakes::Lines& Memo2 = frequencies;
    coaxrect::ChartWindowControls Form4 = amplitudeWindow(), Form5 = phaseWindow();
};

// The results windows' labels and lists by their names.
struct CoaxResultsDisplays {
    fakes::Caption Impedance, Fmin, Fmax, LossAtFmin, LossAtFmax, CutoffTE11, CutoffTE21, CutoffTE31, CutoffTM01;
};

struct RectResultsDisplays {
    fakes::Caption Label11, Label12, Label13, Label14, Label15, Label16, Label17, Label18;
    fakes::Lines Memo1, Memo2, Memo3;
};

} // namespace

WindowView circView(const circguide::TypedEntries& entries, int metalIndex)
{
    WindowView view;
    CircDisplays shown(entries, metalIndex);
    circguide::CircControls controls = circguide::circControlsOf(shown);
    circguide::CircState state;
    // The handler works on controls made from shown, so shown has to outlive the press and is read
    // only after it.
    if (!pressed(view, [&] { circguide::Button1Click(controls, state); })) return view;
    shown.into(view);
    view.touchstoneComments = shown.withModes(circguide::touchstoneComments(entries));
    return view;
}

WindowView coaxView(const coaxrect::CoaxEntries& entries)
{
    WindowView view;
    CoaxDisplays shown(entries);
    coaxrect::CoaxControls controls = coaxrect::coaxControlsOf(shown);
    coaxrect::CalcState state;
    // The coaxial handler returns its results, and they are kept outside the lambda for the
    // results window. The rectangular one leaves them in its state instead.
    std::optional<coaxrect::CoaxResults> pressResults;
    if (!pressed(view, [&] { pressResults = coaxrect::Button1Click(controls, state); })) return view;
    shown.into(view);

    CoaxResultsDisplays r;
    coaxrect::CoaxResultsControls results = coaxrect::coaxResultsControlsOf(r);
    // Fills r, so it has to run before the labels below are taken from it.
    coaxrect::showCoaxResults(results, pressResults);
    view.labels = {{"f_min", shown.Label15.text},
                   {"f_max", shown.Label16.text},
                   {"phase_at_f_min", shown.Label29.text},
                   {"k_at_f_max", shown.Label28.text},
                   {"phase_at_f_max", shown.Label27.text},
                   {"z0", r.Impedance.text},
                   {"loss_db_per_m_at_f_min", r.LossAtFmin.text},
                   {"loss_db_per_m_at_f_max", r.LossAtFmax.text},
                   {"f_critical_TE11", cutoffValue(r.CutoffTE11.text)},
                   {"f_critical_TE21", cutoffValue(r.CutoffTE21.text)},
                   {"f_critical_TE31", cutoffValue(r.CutoffTE31.text)},
                   {"f_critical_TM01", cutoffValue(r.CutoffTM01.text)}};
    // The band as the results window words it is kept apart from the main window's f_min and
    // f_max, which come from Label15 and Label16.
    view.resultsBand = {r.Fmin.text, r.Fmax.text};
    view.touchstoneComments = shown.withModes(coaxrect::coaxTouchstoneComments());
    return view;
}

WindowView rectView(const coaxrect::RectEntries& entries)
{
    WindowView view;
    RectDisplays shown(entries);
    coaxrect::RectControls controls = coaxrect::rectControlsOf(shown);
    coaxrect::CalcState state;
    if (!pressed(view, [&] { coaxrect::Button3Click(controls, state); })) return view;
    shown.into(view);

    RectResultsDisplays r;
    coaxrect::ResultsControls results = coaxrect::rectResultsControlsOf(r);
    // Takes the same state the press has just filled; a fresh CalcState would hold nothing of this
    // calculation.
    coaxrect::showRectResults(results, state);
    // The three results lists give their first line. Should one be empty, at(0) throws
    // std::out_of_range, which no guard here catches, so it reaches the caller.
    view.labels = {{"f_min", shown.Label19.text},
                   {"f_max", shown.Label20.text},
                   {"phase_at_f_max", shown.Label23.text},
                   {"k_at_f_max", shown.Label24.text},
                   {"h", r.Label11.text},
                   {"g", r.Label12.text},
                   {"lambda_critical", r.Label13.text},
                   {"lambda_guide", r.Label14.text},
                   {"f_cut", r.Label17.text},
                   {"f_critical", r.Label18.text},
                   {"results_f", r.Memo1.lines.at(0)},
                   {"results_phase", r.Memo2.lines.at(0)},
                   {"results_k", r.Memo3.lines.at(0)}};
    view.touchstoneComments = shown.withModes(coaxrect::rectTouchstoneComments());
    return view;
}

} // namespace cli_tests
