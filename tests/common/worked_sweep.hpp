#pragma once

// The worked circguide example run through the real sweep into recording
// fakes, for the export tests to take their points from.

#include "circguide/calc/circ_sweep.hpp"
#include "common/chart_point.hpp"
#include "common/decimal_separator.hpp"
#include "support/recording_display.hpp"

#include <algorithm>
#include <string>
#include <vector>

namespace export_tests {

struct WorkedSweep {
    std::vector<common::ChartPoint> amplitude; // the "АЧХ" chart
    std::vector<common::ChartPoint> phase;     // the "ФЧХ" chart
    std::vector<std::string> freqLines;        // the lists as the user reads them
    std::vector<std::string> ampLines;
};

inline std::vector<common::ChartPoint> chartPoints(const fakes::Series& series)
{
    std::vector<common::ChartPoint> points;
    for (const fakes::Point& p : series.points) points.push_back({p.x, p.y});
    return points;
}

// An entry as the user types it, with the process-wide decimal separator.
inline fakes::Entry typed(std::string text)
{
    std::replace(text.begin(), text.end(), '.', common::decimalSeparator());
    return fakes::Entry(text);
}

// 1 m (or the given length) of 10 mm copper guide over 0.03 .. 0.02 m.
inline WorkedSweep workedSweep(const std::string& length = "1")
{
    fakes::Entry lengthEntry = typed(length), radius = typed("10"), lambdaMax = typed("0.03"),
                 lambdaMin = typed("0.02"), amplitude = typed("5");
    fakes::Choice copper(0);
    fakes::Series kSeries, phaseSeries;
    fakes::Lines freqs, ks, phases;
    circguide::CircControls controls{.Edit1 = lengthEntry, .Edit2 = radius, .Edit3 = lambdaMax, .Edit4 = lambdaMin,
                                     .Edit5 = amplitude, .ComboBox1 = copper, .Series1 = kSeries,
                                     .Series2 = phaseSeries, .Memo1 = freqs, .Memo2 = ks, .Memo4 = phases};
    circguide::CircState state;
    circguide::Button1Click(controls, state);
    return {chartPoints(kSeries), chartPoints(phaseSeries), freqs.lines, ks.lines};
}

} // namespace export_tests
