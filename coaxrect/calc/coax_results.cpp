#include "coaxrect/calc/coax_results.hpp"

#include "common/number_display.hpp"
#include "common/shown_number.hpp"

#include <string>

namespace coaxrect {

namespace {

using common::show;

// "17514703218.5043 (в полосе)" for a cutoff inside the band; "—" for a mode
// the line has none of among its lowest hundred.
std::string cutoffText(Stored cutoff, const CalcState& s)
{
    if (cutoff == 0) return "—";
    const bool inBand = s.coaxBandLow <= cutoff && cutoff <= s.coaxBandHigh;
    return common::formatNumber(cutoff.value()) + (inBand ? " (в полосе)" : "");
}

} // namespace

void showCoaxResults(CoaxResultsControls& controls, const CalcState& state)
{
    if (state.coaxBandHigh == 0) return;
    show(controls.Impedance, state.coaxImpedance);
    show(controls.Fmin, state.coaxBandLow);
    show(controls.Fmax, state.coaxBandHigh);
    show(controls.LossAtFmin, state.coaxLossAtFmin);
    show(controls.LossAtFmax, state.coaxLossAtFmax);
    controls.CutoffTE11.setCaption(cutoffText(state.coaxCutoffTE11, state));
    controls.CutoffTE21.setCaption(cutoffText(state.coaxCutoffTE21, state));
    controls.CutoffTE31.setCaption(cutoffText(state.coaxCutoffTE31, state));
    controls.CutoffTM01.setCaption(cutoffText(state.coaxCutoffTM01, state));
}

} // namespace coaxrect
