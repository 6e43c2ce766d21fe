#pragma once

#include <QString>

#include <functional>
#include <string>
#include <vector>

class QCustomPlot;
class QMenu;

namespace qtdisplay {

// The header line of a chart's saved data, and the name its files are
// offered under.
struct ChartColumns {
    QString x;    // "Частота (Гц)"
    QString y;    // "K"
    QString name; // "АЧХ"
};

// Gives the chart its context menu: save the picture as PNG or PDF, copy it,
// save the points as CSV, show all points; and, once offered, the Touchstone
// file of its sweep. A file is written only there and only when asked for,
// replacing one only when the user agrees; a failure is shown in the error
// report and changes nothing. Returns the menu,
// for the mouse handling to open.
QMenu& attachChartMenu(QCustomPlot& chart, const ChartColumns& columns);

// The two charts of one sweep and the comment lines of its Touchstone file,
// as they are when the file is saved.
struct Sweep {
    QCustomPlot& amplitude; // K
    QCustomPlot& phase;     // rad
    // The program, then the line, whose name the file is offered under, then
    // anything else worth knowing.
    std::vector<std::string> comments;
};
using SweepSource = std::function<Sweep()>;

// Adds "Сохранить как Touchstone…" to the menu of a chart set up with one,
// for the sweep the chart belongs to; both charts of a sweep write the same
// file.
void offerTouchstone(QCustomPlot& chart, SweepSource sweep);

} // namespace qtdisplay
