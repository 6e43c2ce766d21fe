#pragma once

#include "common/chart_point.hpp"

#include <span>
#include <string>

namespace common {

// The two charts of one sweep, each as the chart holds it: ascending frequency
// in Hz, a frequency repeated when repeated presses drew it again.
struct SectionCharts {
    std::span<const ChartPoint> amplitude; // K
    std::span<const ChartPoint> phase;     // rad
};

// The section as a matched two-port in a Touchstone 1 ".s2p" text, options
// "# HZ S MA R 50": S11 = S22 = 0 and S21 = S12 = K at minus the phase in
// degrees, one line per frequency, ascending, every number at full double
// precision. Each line of the comments becomes a "!" line at the top, and
// after them "! S21=K*exp(-j*фаза)" says how K and the phase make S21.
// Points repeated with the same values are written once. Throws CommandError
// when a frequency has two different values, when a frequency is on one chart
// only, and when a value is INF or NAN: the file could not hold them; and
// FloatError when a phase's degrees overflow.
std::string touchstoneText(const SectionCharts& charts, std::span<const std::string> comments);

} // namespace common
