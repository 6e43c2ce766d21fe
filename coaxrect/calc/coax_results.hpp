#pragma once

#include "common/checked.hpp"
#include "common/display_operations.hpp"

#include <optional>

namespace coaxrect {

using common::Stored;

// What the coaxial results window shows of a press that ended.
struct CoaxResults {
    Stored bandLow;    // Hz, lower band limit
    Stored bandHigh;   // Hz, upper band limit
    Stored impedance;  // ohm, wave impedance of the line
    Stored lossAtFmin; // dB/m, attenuation at the lower band limit
    Stored lossAtFmax; // dB/m, attenuation at the upper band limit
    Stored cutoffTE11; // Hz, the first higher mode; zero when the line has none
    Stored cutoffTE21; // Hz
    Stored cutoffTE31; // Hz
    Stored cutoffTM01; // Hz; zero when not among the lowest hundred modes
};

// The value labels of the coaxial results window.
struct CoaxResultsControls {
    display::Caption& Impedance;  // impedance, ohm
    display::Caption& Fmin;       // bandLow
    display::Caption& Fmax;       // bandHigh
    display::Caption& LossAtFmin; // lossAtFmin, dB/m
    display::Caption& LossAtFmax; // lossAtFmax, dB/m
    display::Caption& CutoffTE11; // each cutoff marked when it lies in the band
    display::Caption& CutoffTE21;
    display::Caption& CutoffTE31;
    display::Caption& CutoffTM01;
};

// The record of any set of displays named as the controls are (the window's,
// the tests' fakes), so that the list is written once.
template <typename Displays>
CoaxResultsControls coaxResultsControlsOf(Displays& d)
{
    return {.Impedance = d.Impedance,
            .Fmin = d.Fmin,
            .Fmax = d.Fmax,
            .LossAtFmin = d.LossAtFmin,
            .LossAtFmax = d.LossAtFmax,
            .CutoffTE11 = d.CutoffTE11,
            .CutoffTE21 = d.CutoffTE21,
            .CutoffTE31 = d.CutoffTE31,
            .CutoffTM01 = d.CutoffTM01};
}

// Shows the results of the latest coaxial calculation that ended; before the
// first, none, and the labels keep their placeholders.
void showCoaxResults(CoaxResultsControls& controls, const std::optional<CoaxResults>& results);

} // namespace coaxrect
