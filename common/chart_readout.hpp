#pragma once

#include "common/mode_cutoffs.hpp"

#include <string>

namespace common {

// The value line of a K chart's read-out: K as the lists show it and its
// level, 20 log10 K, to a thousandth of a decibel: "K = 0.5 (−6.021 дБ)".
// The level's minus is the typographic one (U+2212), which reads apart from
// the dash of a range; a level that rounds to zero has none. K = 0 is
// "−INF дБ"; a K with no logarithm (negative, NAN) has no level.
std::string transferReadout(double k);

// The read-out's line for the cutoff line under the mouse:
// "TE21: fкр = 14582540302.4431".
std::string cutoffReadout(const ModeCutoff& mode);

// The read-out's x line of a point on one of a chart's several curves,
// after the curve's name, as a cutoff line's is: "TE20: f = 9.5".
std::string curvePointReadout(const std::string& curve, const std::string& xLine);

} // namespace common
