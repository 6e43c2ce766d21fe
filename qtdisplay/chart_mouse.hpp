#pragma once

#include <QString>

#include <functional>
#include <string>

class QCustomPlot;
class QMenu;

namespace qtdisplay {

class ModeMarks;

// The text of a y value in the read-out.
using ValueReadout = std::function<std::string(double y)>;

// The whole read-out of a point on a curve, named by the curve's name: "TE10: 9.243 ГГц, 0.05922 дБ/м".
using PointReadout = std::function<std::string(const std::string& curve, double x, double y)>;

// Told each read-out as it changes, empty when there is none: for a status
// line a screen reader reaches too.
using ReadoutShown = std::function<void(const QString& readout)>;

// What the read-out of the point under the mouse says.
struct HoverText {
    QString prefix;          // before the x
    ValueReadout value = {}; // the number display when none
    PointReadout point = {}; // in place of the prefix, the x and the value, when given
    ReadoutShown shown = {};
};

// The mouse handling users of charts expect: left-drag zooms to a rectangle,
// right-drag pans, a right-click without a drag opens the menu, the wheel
// zooms, a double-click shows all points again, and resting near a shown
// curve shows the nearest point's x, after the prefix, and y, the curve named
// by its name where the chart has several; resting near a cutoff line of the
// marks, while they are shown, names its mode.
void attachChartMouse(QCustomPlot& chart, const HoverText& hover, QMenu& menu, const ModeMarks& marks);

// Both axes back to the ranges of all points of the shown curves; nothing
// without points.
void showAllPoints(QCustomPlot& chart);

} // namespace qtdisplay
