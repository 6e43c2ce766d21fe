#pragma once

class QCustomPlot;
class QMenu;
class QString;

namespace qtdisplay {

// The mouse handling users of charts expect: left-drag zooms to a rectangle,
// right-drag pans, a right-click without a drag opens the menu, the wheel
// zooms, a double-click shows all points again, and resting near the curve
// shows that point's x, after the prefix, and y in the number display.
void attachChartMouse(QCustomPlot& chart, const QString& hoverPrefix, QMenu& menu);

// Both axes back to the ranges of all points; nothing without points.
void showAllPoints(QCustomPlot& chart);

} // namespace qtdisplay
