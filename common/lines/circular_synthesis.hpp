#pragma once

#include "common/lines/single_mode_margins.hpp"

#include <optional>

namespace common::lines {

// The circular guide's margins above TE11's cutoff and below TM01's. TE11
// propagates alone over a span of only p01 / p'11 = 1.306, so the
// rectangular guides' 1.25 above their cutoff would leave no band at all: 1.1
// leaves a span of 1.128.
inline constexpr SingleModeMargins circularMargins{1.1, 0.95};

struct RadiusRange {
    double smallest; // m
    double largest;  // m
};

// The radii (m) at which a guide filled with eps_r carries TE11 alone over
// [lowest, highest] (Hz) within those margins; none when no radius does, or
// only radii beyond a double. Refused with LineError: a band as checkBand, eps_r
// as checkValue and margins as checkMargins refuse them.
std::optional<RadiusRange> singleModeRadii(double lowest, double highest, double permittivity,
                                           SingleModeMargins margins = circularMargins);

// The widest band, highest / lowest, that a circular guide carries in TE11
// alone within the margins: belowNextMode p01 / (aboveCutoff p'11), 1.128
// with the defaults, 1.306 with none; below 1 where they leave no band.
// Refused as checkMargins refuses the margins.
double widestSingleModeSpan(SingleModeMargins margins = circularMargins);

} // namespace common::lines
