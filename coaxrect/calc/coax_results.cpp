#include "coaxrect/calc/coax_results.hpp"

#include "common/number_display.hpp"
#include "common/shown_number.hpp"

#include <string>

namespace coaxrect {

namespace {

using common::show;

// "17514703218.5043 (в полосе)" for a cutoff inside the band; "—" for a mode
// the line has none of among its lowest hundred.
std::string cutoffText(Stored cutoff, const CoaxResults& r)
{
    if (cutoff == 0) return "—";
    const bool inBand = r.bandLow <= cutoff && cutoff <= r.bandHigh;
    return common::formatNumber(cutoff.value()) + (inBand ? " (в полосе)" : "");
}

} // namespace

void showCoaxResults(CoaxResultsControls& controls, const std::optional<CoaxResults>& results)
{
    if (!results) return;
    const CoaxResults& r = *results;
    show(controls.Impedance, r.impedance);
    show(controls.Fmin, r.bandLow);
    show(controls.Fmax, r.bandHigh);
    show(controls.LossAtFmin, r.lossAtFmin);
    show(controls.LossAtFmax, r.lossAtFmax);
    controls.CutoffTE11.setCaption(cutoffText(r.cutoffTE11, r));
    controls.CutoffTE21.setCaption(cutoffText(r.cutoffTE21, r));
    controls.CutoffTE31.setCaption(cutoffText(r.cutoffTE31, r));
    controls.CutoffTM01.setCaption(cutoffText(r.cutoffTM01, r));
}

} // namespace coaxrect
