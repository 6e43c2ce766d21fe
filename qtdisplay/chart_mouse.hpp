#pragma once

class QCustomPlot;

namespace qtdisplay {

// The mouse handling users of charts expect: left-drag zooms to a rectangle,
// right-drag pans, the wheel zooms, a double-click shows all points again, and
// resting near the curve shows that point's x and y in the number display.
void attachChartMouse(QCustomPlot& chart);

} // namespace qtdisplay
