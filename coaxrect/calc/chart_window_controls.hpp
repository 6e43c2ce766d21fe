#pragma once

#include "common/display_operations.hpp"

namespace coaxrect {

// What a calculation writes into one chart window: its curve and its list.
struct ChartWindowControls {
    display::Series& Series1;
    display::Lines& Memo1;
};

} // namespace coaxrect
