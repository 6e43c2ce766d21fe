#pragma once

// What the windows show after one press with given entries: the calculation
// run into the recording fakes, as the window tests run it.

#include "circguide/calc/touchstone_comments.hpp"
#include "coaxrect/calc/typed_entries.hpp"
#include "common/chart_point.hpp"
#include "common/mode_cutoffs.hpp"

#include <string>
#include <utility>
#include <vector>

namespace cli_tests {

struct WindowView {
    // The labels' captions, under the names the table gives them, in its order.
    std::vector<std::pair<std::string, std::string>> labels;
    std::vector<std::string> frequencies, amplitudes, phases; // the lists
    std::vector<common::ChartPoint> amplitudeChart, phaseChart;
    std::vector<std::string> touchstoneComments; // those the chart menu gives the file
    common::ModeCutoffs modesInBand;             // the higher modes marked within the band
    std::string error;                           // the error box's text; empty when none
    // The band edges coaxrect's coaxial results window shows: the main window's again.
    std::pair<std::string, std::string> resultsBand;
};

// circguide with the metal chosen in the box by its index.
WindowView circView(const circguide::TypedEntries& entries, int metalIndex);
// coaxrect's left column, its chart windows, then its results window opened.
WindowView coaxView(const coaxrect::CoaxEntries& entries);
// coaxrect's right column, its chart windows, then its results window opened.
WindowView rectView(const coaxrect::RectEntries& entries);

} // namespace cli_tests
