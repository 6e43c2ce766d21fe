#include "cli/line_sweeps.hpp"

#include "circguide/calc/circ_sweep.hpp"
#include "circguide/calc/wall_metals.hpp"
#include "coaxrect/calc/coax_sweep.hpp"
#include "coaxrect/calc/rect_results.hpp"
#include "coaxrect/calc/rect_sweep.hpp"
#include "coaxrect/calc/touchstone_comments.hpp"

#include <algorithm>
#include <iterator>

namespace waveguide_sweep {

namespace {

// The box's index of the metal as it shows it; -1, no choice, for any other text.
int metalIndex(const std::string& metal)
{
    const auto found = std::find(circguide::wallMetals.begin(), circguide::wallMetals.end(), metal);
    return found == circguide::wallMetals.end() ? -1 : int(std::distance(circguide::wallMetals.begin(), found));
}

// The lists and charts every line fills.
struct SweepDisplays {
    SweepDisplays(CapturedSweep& sweep, Charts charts)
        : frequencies(sweep.frequencies), amplitudes(sweep.amplitudes), phases(sweep.phases),
          amplitudeChart(charts == Charts::kept ? &sweep.amplitudeChart : nullptr),
          phaseChart(charts == Charts::kept ? &sweep.phaseChart : nullptr)
    {
    }

    KeptLines frequencies, amplitudes, phases;
    KeptPoints amplitudeChart, phaseChart;
};

// The one row a press adds to the results window's lists.
struct ResultsRow {
    ListText frequency, phase, amplitude;
    KeptLines frequencyList{frequency}, phaseList{phase}, amplitudeList{amplitude};
};

} // namespace

CapturedSweep sweepCirc(const circguide::TypedEntries& entries, Charts charts)
{
    CapturedSweep sweep;
    SweepDisplays shown(sweep, charts);
    GivenEntry length(entries.length), radius(entries.radius), lambdaMax(entries.lambdaMax),
        lambdaMin(entries.lambdaMin), amplitude(entries.amplitude);
    GivenChoice metal(metalIndex(entries.metal));
    circguide::CircControls controls{.Edit1 = length, .Edit2 = radius, .Edit3 = lambdaMax, .Edit4 = lambdaMin,
                                     .Edit5 = amplitude, .ComboBox1 = metal,
                                     .Series1 = shown.amplitudeChart, .Series2 = shown.phaseChart,
                                     .Memo1 = shown.frequencies, .Memo2 = shown.amplitudes, .Memo4 = shown.phases};
    circguide::CircState state;
    circguide::Button1Click(controls, state);
    sweep.touchstoneComments = circguide::touchstoneComments(entries);
    return sweep;
}

CapturedSweep sweepCoax(const coaxrect::CoaxEntries& entries, Charts charts)
{
    CapturedSweep sweep;
    SweepDisplays shown(sweep, charts);
    GivenEntry length(entries.length), a(entries.a), b(entries.b), lambdaMin(entries.lambdaMin),
        lambdaMax(entries.lambdaMax);
    KeptCaption fMin, fMax, phaseAtFMax, kAtFMax, phaseAtFMin;
    coaxrect::CoaxControls controls{.Edit2 = length, .Edit3 = a, .Edit4 = b, .Edit5 = lambdaMin, .Edit6 = lambdaMax,
                                    .Label15 = fMin, .Label16 = fMax, .Label27 = phaseAtFMax, .Label28 = kAtFMax,
                                    .Label29 = phaseAtFMin, .Memo1 = shown.frequencies,
                                    .Form2 = {shown.amplitudeChart, shown.amplitudes},
                                    .Form3 = {shown.phaseChart, shown.phases}};
    coaxrect::CalcState state;
    coaxrect::Button1Click(controls, state);
    sweep.values = {{"f_min", fMin.text()},
                    {"f_max", fMax.text()},
                    {"phase_at_f_min", phaseAtFMin.text()},
                    {"k_at_f_max", kAtFMax.text()},
                    {"phase_at_f_max", phaseAtFMax.text()}};
    sweep.touchstoneComments = coaxrect::coaxTouchstoneComments();
    return sweep;
}

CapturedSweep sweepRect(const coaxrect::RectEntries& entries, Charts charts)
{
    CapturedSweep sweep;
    SweepDisplays shown(sweep, charts);
    GivenEntry amplitude(entries.amplitude), length(entries.length), a(entries.a), b(entries.b),
        lambdaMin(entries.lambdaMin), lambdaMax(entries.lambdaMax), sigma(entries.sigma),
        pulseTime(entries.pulseTime);
    KeptCaption fMin, fMax, phaseAtFMax, kAtFMax;
    coaxrect::RectControls controls{.Edit7 = amplitude, .Edit8 = length, .Edit9 = a, .Edit10 = b,
                                    .Edit11 = lambdaMin, .Edit12 = lambdaMax, .Edit14 = sigma, .Edit16 = pulseTime,
                                    .Label19 = fMin, .Label20 = fMax, .Label23 = phaseAtFMax, .Label24 = kAtFMax,
                                    .Memo2 = shown.frequencies,
                                    .Form4 = {shown.amplitudeChart, shown.amplitudes},
                                    .Form5 = {shown.phaseChart, shown.phases}};
    coaxrect::CalcState state;
    coaxrect::Button3Click(controls, state);

    // The results window repeats the band edges; the table names them once.
    KeptCaption h, g, lambdaCritical, lambdaGuide, resultsFMin, resultsFMax, fCut, fCritical;
    ResultsRow row;
    coaxrect::ResultsControls results{.Label11 = h, .Label12 = g, .Label13 = lambdaCritical, .Label14 = lambdaGuide,
                                      .Label15 = resultsFMin, .Label16 = resultsFMax, .Label17 = fCut,
                                      .Label18 = fCritical, .Memo1 = row.frequencyList, .Memo2 = row.phaseList,
                                      .Memo3 = row.amplitudeList};
    coaxrect::showRectResults(results, state);
    sweep.values = {{"f_min", fMin.text()},
                    {"f_max", fMax.text()},
                    {"phase_at_f_max", phaseAtFMax.text()},
                    {"k_at_f_max", kAtFMax.text()},
                    {"h", h.text()},
                    {"g", g.text()},
                    {"lambda_critical", lambdaCritical.text()},
                    {"lambda_guide", lambdaGuide.text()},
                    {"f_cut", fCut.text()},
                    {"f_critical", fCritical.text()},
                    {"results_f", std::string(LineReader(row.frequency).next())},
                    {"results_phase", std::string(LineReader(row.phase).next())},
                    {"results_k", std::string(LineReader(row.amplitude).next())}};
    sweep.touchstoneComments = coaxrect::rectTouchstoneComments();
    return sweep;
}

} // namespace waveguide_sweep
