#pragma once

#include "common/checked.hpp"
#include "common/display_operations.hpp"
#include "common/number_display.hpp"

namespace coaxrect {

// A record field as the number display writes it: a caption replaced, a line appended.
inline void show(display::Caption& label, common::Stored value) { label.setCaption(common::formatNumber(value.value())); }
inline void show(display::Lines& list, common::Stored value) { list.append(common::formatNumber(value.value())); }

} // namespace coaxrect
