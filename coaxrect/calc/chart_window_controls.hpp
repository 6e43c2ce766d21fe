#pragma once

#include "common/display_operations.hpp"

namespace coaxrect {

// What a calculation writes into one chart window: its curve, its list and
// the cutoff lines of its line's higher modes.
struct ChartWindowControls {
    display::Series& Series1;
    display::Lines& Memo1;
    display::ModeMarks& Marks1;
};

// Both chart windows of a line take the modes of the line just calculated,
// worked out once for both.
inline void markModes(ChartWindowControls& amplitude, ChartWindowControls& phase, const display::ModesUpTo& once)
{
    amplitude.Marks1.show(once);
    phase.Marks1.show(once);
}

} // namespace coaxrect
