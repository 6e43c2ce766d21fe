#pragma once

#include "qtdisplay/chart_setup.hpp"

namespace coaxrect {

// The look all four chart windows share, with their own title, bevel width,
// name of the value in the saved data and read-out of the value under the mouse.
qtdisplay::ChartLook chartWindowLook(const QString& title, int bevelWidth, const QString& valueColumn,
                                     const qtdisplay::ValueReadout& valueReadout = {});

} // namespace coaxrect
