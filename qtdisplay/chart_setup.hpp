#pragma once

#include "qtdisplay/chart_menu.hpp"
#include "qtdisplay/chart_mouse.hpp"
#include "qtdisplay/mode_marks.hpp"
#include "qtdisplay/repeat_counting_graph.hpp"

#include <QBrush>
#include <QColor>
#include <QFont>
#include <QPen>
#include <QString>

#include <functional>
#include <optional>
#include <string>

class QCustomPlot;

namespace qtdisplay {

struct ChartText {
    QString text;
    Qt::Alignment alignment;
    QFont font;
    QColor fill = {}; // no fill when invalid
};

// What differs between the charts of the programs; everything else (axes,
// mouse handling, the menu, no legend, a clear plotting area) is common to all.
struct ChartLook {
    ChartText title;
    std::optional<ChartText> foot;
    QBrush background; // a gradient in object mode spans the whole chart
    QPen line;
    int bevelWidth = 0; // of a raised frame around the chart; none when 0
    QString hoverPrefix = {};           // before the x of the point under the mouse
    ValueReadout valueReadout = {};     // the y of the point under the mouse; the number display when none
    std::optional<int> xTickCount = {}; // the ticks the x axis aims at; the chart's own number when none
    ChartColumns columns = {};          // of the saved data
    PointReadout pointReadout = {};     // the whole read-out of a point; the prefix, x and value when none
    ReadoutShown readoutShown = {};     // told each read-out
};

// What the caller of the set-up goes on with: the chart's first curve, its
// menu, where the Touchstone file is offered, and the marks of the higher
// modes' cutoffs.
struct ChartParts {
    RepeatCountingGraph& graph;
    ChartMenu& menu;
    ModeMarks& marks;
};

// Gives the chart its look, number axes, mouse handling, menu and mode marks.
ChartParts setUpChart(QCustomPlot& chart, const ChartLook& look);

} // namespace qtdisplay
