#pragma once

#include "common/display_operations.hpp"

#include <utility>

namespace coaxrect {

// What a calculation writes into one chart window: its curve, its list and
// the cutoff lines of its line's higher modes.
struct ChartWindowControls {
    display::Series& Series1;
    display::Lines& Memo1;
    display::ModeMarks& Marks1;
};

// Both chart windows of a line take the modes of the line just calculated.
inline void markModes(ChartWindowControls& amplitude, ChartWindowControls& phase, display::ModesUpTo modes)
{
    const display::ModesUpTo once = display::workedOutOnce(std::move(modes));
    amplitude.Marks1.show(once);
    phase.Marks1.show(once);
}

} // namespace coaxrect
