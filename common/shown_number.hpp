#pragma once

#include "common/checked.hpp"
#include "common/display_operations.hpp"
#include "common/number_display.hpp"

namespace common {

// A record field as the number display writes it: a caption replaced, a line appended.
inline void show(display::Caption& label, Stored value) { label.setCaption(formatNumber(value.value())); }
inline void show(display::Lines& list, Stored value) { list.append(formatNumber(value.value())); }

} // namespace common
