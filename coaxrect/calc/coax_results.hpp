#pragma once

#include "coaxrect/calc/calc_state.hpp"
#include "common/display_operations.hpp"

namespace coaxrect {

// The value labels of the coaxial results window.
struct CoaxResultsControls {
    display::Caption& Impedance;  // coaxImpedance, ohm
    display::Caption& Fmin;       // coaxBandLow
    display::Caption& Fmax;       // coaxBandHigh
    display::Caption& LossAtFmin; // coaxLossAtFmin, dB/m
    display::Caption& LossAtFmax; // coaxLossAtFmax, dB/m
    display::Caption& CutoffTE11; // each cutoff marked when it lies in the band
    display::Caption& CutoffTE21;
    display::Caption& CutoffTE31;
    display::Caption& CutoffTM01;
};

// Shows what the latest coaxial calculation that ended left; before the
// first, the labels keep their placeholders. Reads the record only.
void showCoaxResults(CoaxResultsControls& controls, const CalcState& state);

} // namespace coaxrect
