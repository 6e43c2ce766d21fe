#pragma once

#include "common/csv_export.hpp"
#include "common/display_operations.hpp"

#include <QMenu>
#include <QString>

#include <functional>
#include <string>
#include <vector>

class QCustomPlot;

namespace qtdisplay {

class RepeatCountingGraph;

// The header line of a chart's saved data, and the name its files are
// offered under.
struct ChartColumns {
    QString x;    // "Частота (Гц)"
    QString y;    // "K"
    QString name; // "АЧХ"
    common::NoValue noValue = common::NoValue::nan; // how a point without a value is saved
};

// The two charts of one sweep and the comment lines of its Touchstone file,
// as they are when the file is saved.
struct Sweep {
    const RepeatCountingGraph& amplitude; // K
    const RepeatCountingGraph& phase;     // rad
    // The program, then the line, whose name the file is offered under, then
    // anything else worth knowing.
    std::vector<std::string> comments;
    // The swept line's higher modes, which the comments name where they lie
    // in the band; none when empty.
    display::ModesUpTo modes = {};
};
using SweepSource = std::function<Sweep()>;

// A chart's context menu: save the picture as PNG or PDF, copy it, save the
// points as CSV, show all points; and, once offered, the Touchstone file of
// its sweep. A file is written only there and only when asked for, replacing
// one only when the user agrees; a failure is shown in the error report and
// changes nothing.
class ChartMenu : public QMenu {
public:
    using QMenu::QMenu;

    // Adds "Сохранить как Touchstone…" for the sweep the chart belongs to;
    // both charts of a sweep write the same file.
    virtual void offerTouchstone(SweepSource sweep) = 0;
};

// Gives the chart its menu, for the mouse handling to open; the data it saves
// is its curves', each named by its name where there are several.
ChartMenu& attachChartMenu(QCustomPlot& chart, const ChartColumns& columns);

} // namespace qtdisplay
