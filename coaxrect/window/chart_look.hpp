#pragma once

#include "qtdisplay/chart_setup.hpp"

namespace coaxrect {

// The look all four chart windows share, with their own title, bevel width
// and name of the value in the saved data.
qtdisplay::ChartLook chartWindowLook(const QString& title, int bevelWidth, const QString& valueColumn);

} // namespace coaxrect
