#pragma once

#include "qtdisplay/chart_menu.hpp"
#include "qtdisplay/repeat_counting_graph.hpp"

#include <QBrush>
#include <QColor>
#include <QFont>
#include <QPen>
#include <QString>

#include <optional>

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
    std::optional<int> xTickCount = {}; // the ticks the x axis aims at; the chart's own number when none
    ChartColumns columns = {};          // of the saved data
};

// What the caller of the set-up goes on with: the chart's one curve, and its
// menu, where the Touchstone file is offered.
struct ChartParts {
    RepeatCountingGraph& graph;
    ChartMenu& menu;
};

// Gives the chart its look, number axes, mouse handling and menu.
ChartParts setUpChart(QCustomPlot& chart, const ChartLook& look);

} // namespace qtdisplay
