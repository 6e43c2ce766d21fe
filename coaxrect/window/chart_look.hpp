#pragma once

#include "qtdisplay/chart_setup.hpp"

namespace coaxrect {

// The look all four chart windows share, with their own title and bevel width.
qtdisplay::ChartLook chartWindowLook(const QString& title, int bevelWidth);

} // namespace coaxrect
