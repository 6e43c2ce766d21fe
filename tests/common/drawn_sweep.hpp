#pragma once

// Points of a sweep as its two charts hold them, for the tests of the chart
// files: three points of circguide's worked example (10 mm copper guide over
// 0.03 .. 0.02 m: its first, second and last frequency), worked out apart,
// with the texts its lists show for them.

#include "common/chart_point.hpp"

#include <string>
#include <vector>

namespace export_tests {

struct DrawnSweep {
    std::vector<common::ChartPoint> amplitude; // the "АЧХ" chart
    std::vector<common::ChartPoint> phase;     // the "ФЧХ" chart, rad
    std::vector<std::string> freqTexts;        // the lists as the user reads them, with "." as separator
    std::vector<std::string> ampTexts;
};

// A section of 1 m.
inline const DrawnSweep metreSection = {
    .amplitude = {{1e10, 0.9828649485793054}, {1.025e10, 0.98440962370172203}, {1.5e10, 0.99206652022907871}},
    .phase = {{1e10, 5.6126151906747772}, {1.025e10, 3.6066786080692057}, {1.5e10, 3.237381058034619}},
    .freqTexts = {"10000000000", "10250000000", "15000000000"},
    .ampTexts = {"0.982864948579305", "0.984409623701722", "0.992066520229079"},
};

// The same band over 2 m: the same frequencies, other values at each.
inline const DrawnSweep twoMetreSection = {
    .amplitude = {{1e10, 0.96602350714580065}, {1.025e10, 0.96906230723656595}, {1.5e10, 0.98419598055943291}},
    .phase = {{1e10, 4.9420450741699673}, {1.025e10, 0.93017190895882462}, {1.5e10, 0.19157680888965134}},
    .freqTexts = {"10000000000", "10250000000", "15000000000"},
    .ampTexts = {"0.966023507145801", "0.969062307236566", "0.984195980559433"},
};

} // namespace export_tests
