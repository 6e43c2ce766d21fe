/*
 * Copies the stored rectangular results to the results window without recomputing them; captions
 * are overwritten but the three lists grow by a line per call, so a second call repeats the row.
 */
#include "coaxrect/calc/rect_results.hpp"

#include "common/shown_number.hpp"

namespace coaxrect {

using common::show;

void showRectResults(ResultsControls& controls, const CalcState& state)
{
    show(controls.Label11, state.rectH);
    show(controls.Label12, state.rectG);
    show(controls.Label13, state.rectLambdaCr);
    show(controls.Label14, state.rectLambdaG);
    show(controls.Label15, state.rectFmin);
    show(controls.Label16, state.rectFmax);
    show(controls.Label17, state.rectFcut);
    show(controls.Label18, state.rectFcr);
    show(controls.Memo1, state.rectPointFreq);
    show(controls.Memo2, state.rectPhase);
    show(controls.Memo3, state.rectTransfer);
}

} // namespace coaxrect
