#pragma once

#include "cli/output_file.hpp"
#include "common/chart_point.hpp"
#include "common/display_operations.hpp"

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace waveguide_sweep {

// What a format makes of one press, given what the press shows as it shows
// it, every number with "." whatever the regional settings, and hands on to
// a sink. Each format keeps only what it writes, and no more of it than it
// must: the CSV goes on as it comes.
class SweepOutput {
public:
    virtual ~SweepOutput() = default;

    // A value a window's label shows, under the name the table gives it.
    virtual void value(std::string_view name, std::string_view text) = 0;
    // One point's list lines: frequency, K, phase.
    virtual void row(std::span<const std::string_view, 3> lines) = 0;
    // A point of each chart, as it comes.
    virtual void amplitudePoint(common::ChartPoint point) = 0;
    virtual void phasePoint(common::ChartPoint point) = 0;
    // The comment lines the chart menu would give its Touchstone file, and
    // the swept line's higher modes, which it names where they lie in the band.
    virtual void touchstoneComments(std::vector<std::string> comments) = 0;
    virtual void higherModes(display::ModesUpTo modes) = 0;

    // Hands on what is still held, after the press. Throws
    // common::CommandError when the Touchstone file cannot hold the sweep.
    virtual void finish() = 0;
};

enum class OutputFormat {
    table, // "# name value" for each label, then frequency, K and phase a line, tab-separated
    csv,   // the charts' CSV, both side by side
    s2p,   // the chart menu's Touchstone file
};

std::unique_ptr<SweepOutput> outputIn(OutputFormat format, TextSink& sink);

} // namespace waveguide_sweep
