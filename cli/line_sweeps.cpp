#include "cli/line_sweeps.hpp"

#include "circguide/calc/circ_sweep.hpp"
#include "circguide/calc/wall_metals.hpp"
#include "cli/press_displays.hpp"
#include "coaxrect/calc/coax_sweep.hpp"
#include "coaxrect/calc/rect_results.hpp"
#include "coaxrect/calc/rect_sweep.hpp"
#include "coaxrect/calc/touchstone_comments.hpp"
#include "common/number_display.hpp"

#include <algorithm>
#include <initializer_list>
#include <iterator>
#include <string>
#include <utility>

namespace waveguide_sweep {

namespace {

// The box's index of the metal as it shows it; -1, no choice, for any other text.
int metalIndex(const std::string& metal)
{
    const auto found = std::find(circguide::wallMetals.begin(), circguide::wallMetals.end(), metal);
    return found == circguide::wallMetals.end() ? -1 : int(std::distance(circguide::wallMetals.begin(), found));
}

void giveValues(SweepOutput& output, std::initializer_list<std::pair<const char*, const std::string&>> values)
{
    for (const auto& [name, text] : values) output.value(name, text);
}

// The rectangular results window's labels and lists by their names.
struct RectResultsDisplays {
    KeptCaption Label11; // h
    KeptCaption Label12; // g
    KeptCaption Label13; // lambda_critical
    KeptCaption Label14; // lambda_guide
    KeptCaption Label15; // the band edges again
    KeptCaption Label16;
    KeptCaption Label17; // f_cut
    KeptCaption Label18; // f_critical
    KeptLine Memo1;      // results_f
    KeptLine Memo2;      // results_phase
    KeptLine Memo3;      // results_k
};

std::string shown(common::Stored value) { return common::formatNumber(value.value(), '.'); }

// What the coaxial results window shows of the press (the band edges are the
// main window's again). A cutoff is given
// as a number, or "none" where the window shows "—"; the window's
// "(в полосе)" is for a script to see from f_min and f_max.
void giveCoaxResults(SweepOutput& output, const coaxrect::CoaxResults& r)
{
    output.value("z0", shown(r.impedance));
    output.value("loss_db_per_m_at_f_min", shown(r.lossAtFmin));
    output.value("loss_db_per_m_at_f_max", shown(r.lossAtFmax));
    const std::pair<const char*, common::Stored> cutoffs[] = {{"f_critical_TE11", r.cutoffTE11},
                                                              {"f_critical_TE21", r.cutoffTE21},
                                                              {"f_critical_TE31", r.cutoffTE31},
                                                              {"f_critical_TM01", r.cutoffTM01}};
    for (const auto& [name, cutoff] : cutoffs) output.value(name, cutoff.value() == 0 ? "none" : shown(cutoff));
}

} // namespace

void sweepCirc(const circguide::TypedEntries& entries, SweepOutput& output)
{
    GivenEntry length(entries.length), radius(entries.radius), lambdaMax(entries.lambdaMax),
        lambdaMin(entries.lambdaMin), amplitude(entries.amplitude);
    GivenChoice metal(metalIndex(entries.metal));
    ListRows lists(output);
    ChartFeeds charts(output);
    ModesToOutput modes(output);
    KeptCaption modesLine;
    circguide::CircControls controls{.Edit1 = length, .Edit2 = radius, .Edit3 = lambdaMax, .Edit4 = lambdaMin,
                                     .Edit5 = amplitude, .ComboBox1 = metal,
                                     .Series1 = charts.amplitude(), .Series2 = charts.phase(),
                                     .Memo1 = lists.frequencies(), .Memo2 = lists.amplitudes(),
                                     .Memo4 = lists.phases(), .Marks1 = modes, .Marks2 = modes,
                                     .ModesLine = modesLine};
    circguide::CircState state;
    circguide::Button1Click(controls, state);
    output.touchstoneComments(circguide::touchstoneComments(entries));
}

void sweepCoax(const coaxrect::CoaxEntries& entries, SweepOutput& output)
{
    GivenEntry length(entries.length), a(entries.a), b(entries.b), lambdaMin(entries.lambdaMin),
        lambdaMax(entries.lambdaMax);
    KeptCaption fMin, fMax, phaseAtFMax, kAtFMax, phaseAtFMin;
    ListRows lists(output);
    ChartFeeds charts(output);
    ModesToOutput modes(output);
    coaxrect::CoaxControls controls{.Edit2 = length, .Edit3 = a, .Edit4 = b, .Edit5 = lambdaMin, .Edit6 = lambdaMax,
                                    .Label15 = fMin, .Label16 = fMax, .Label27 = phaseAtFMax, .Label28 = kAtFMax,
                                    .Label29 = phaseAtFMin, .Memo1 = lists.frequencies(),
                                    .Form2 = {charts.amplitude(), lists.amplitudes(), modes},
                                    .Form3 = {charts.phase(), lists.phases(), modes}};
    coaxrect::CalcState state;
    const coaxrect::CoaxResults results = coaxrect::Button1Click(controls, state);
    giveValues(output, {{"f_min", fMin.text()},
                        {"f_max", fMax.text()},
                        {"phase_at_f_min", phaseAtFMin.text()},
                        {"k_at_f_max", kAtFMax.text()},
                        {"phase_at_f_max", phaseAtFMax.text()}});
    giveCoaxResults(output, results);
    output.touchstoneComments(coaxrect::coaxTouchstoneComments());
}

void sweepRect(const coaxrect::RectEntries& entries, SweepOutput& output)
{
    GivenEntry amplitude(entries.amplitude), length(entries.length), a(entries.a), b(entries.b),
        lambdaMin(entries.lambdaMin), lambdaMax(entries.lambdaMax), sigma(entries.sigma),
        pulseTime(entries.pulseTime);
    KeptCaption fMin, fMax, phaseAtFMax, kAtFMax;
    ListRows lists(output);
    ChartFeeds charts(output);
    ModesToOutput modes(output);
    coaxrect::RectControls controls{.Edit7 = amplitude, .Edit8 = length, .Edit9 = a, .Edit10 = b,
                                    .Edit11 = lambdaMin, .Edit12 = lambdaMax, .Edit14 = sigma, .Edit16 = pulseTime,
                                    .Label19 = fMin, .Label20 = fMax, .Label23 = phaseAtFMax, .Label24 = kAtFMax,
                                    .Memo2 = lists.frequencies(),
                                    .Form4 = {charts.amplitude(), lists.amplitudes(), modes},
                                    .Form5 = {charts.phase(), lists.phases(), modes}};
    coaxrect::CalcState state;
    coaxrect::Button3Click(controls, state);

    // The results window repeats the band edges; the table names them once.
    RectResultsDisplays r;
    coaxrect::ResultsControls results = coaxrect::rectResultsControlsOf(r);
    coaxrect::showRectResults(results, state);
    giveValues(output, {{"f_min", fMin.text()},
                        {"f_max", fMax.text()},
                        {"phase_at_f_max", phaseAtFMax.text()},
                        {"k_at_f_max", kAtFMax.text()},
                        {"h", r.Label11.text()},
                        {"g", r.Label12.text()},
                        {"lambda_critical", r.Label13.text()},
                        {"lambda_guide", r.Label14.text()},
                        {"f_cut", r.Label17.text()},
                        {"f_critical", r.Label18.text()},
                        {"results_f", r.Memo1.text()},
                        {"results_phase", r.Memo2.text()},
                        {"results_k", r.Memo3.text()}});
    output.touchstoneComments(coaxrect::rectTouchstoneComments());
}

} // namespace waveguide_sweep
