#pragma once

namespace common {

// One point of a chart as the chart holds it: frequency in Hz, and the value
// drawn against it.
struct ChartPoint {
    double x;
    double y;
};

} // namespace common
