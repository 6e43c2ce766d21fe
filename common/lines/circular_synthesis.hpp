#pragma once

#include <optional>

namespace common::lines {

// How far inside its single-mode band a circular guide is to work: the band's
// lowest frequency at least aboveTe11 times TE11's cutoff (>= 1), its highest
// at most belowTm01 times the cutoff of TM01, the next mode (in (0, 1]).
struct SingleModeMargins {
    double aboveTe11 = 1.25;
    double belowTm01 = 0.95;
};

struct RadiusRange {
    double smallest; // m
    double largest;  // m
};

// The radii (m) at which a guide filled with eps_r carries TE11 alone over
// [lowest, highest] (Hz) within those margins. None when no radius does, and
// for a band not 0 < lowest <= highest finite, eps_r not finite or below 1,
// margins outside their ranges, or radii beyond a double.
std::optional<RadiusRange> singleModeRadii(double lowest, double highest, double permittivity,
                                           SingleModeMargins margins = {});

} // namespace common::lines
