#include "linecalc/window/line_charts.hpp"

#include "linecalc/calc/chart_texts.hpp"
#include "linecalc/window/spoken_labels.hpp"
#include "qtdisplay/number_axis.hpp"

#include <qcustomplot.h>

#include <algorithm>
#include <array>
#include <cmath>

namespace linecalc {

namespace {

constexpr double gigahertz = 1e9;
constexpr double readableLossFactor = 3;

const std::array<QColor, curvesAtMost> curveColours{QColor(200, 0, 0), QColor(0, 70, 200), QColor(0, 140, 60)};

// In a row of its own under the axes, the legend covers neither the curves
// nor the marks' names.
void putLegendUnderTheAxes(QCustomPlot& plot)
{
    plot.axisRect()->insetLayout()->take(plot.legend);
    const int row = plot.plotLayout()->rowCount();
    plot.plotLayout()->addElement(row, 0, plot.legend);
    plot.plotLayout()->setRowStretchFactor(row, 0.001);
    plot.legend->setFillOrder(QCPLegend::foColumnsFirst);
    plot.legend->setBorderPen(Qt::NoPen);
    plot.legend->setBrush(Qt::NoBrush);
    plot.legend->setMargins(QMargins(0, 0, 0, 0));
}

// A chart's quantity: its name and unit, which its axis, saved data and read-out give.
struct Quantity {
    const char* name;
    const char* unit;
};

QString axisLabel(const Quantity& quantity) { return QString::fromUtf8(quantity.name) + ", " + QString::fromUtf8(quantity.unit); }

// The saved data's columns name the unit in brackets, as every program's files do: "Затухание (дБ/м)".
QString columnName(const Quantity& quantity)
{
    return QString::fromUtf8(quantity.name) + " (" + QString::fromUtf8(quantity.unit) + ")";
}

constexpr Quantity frequency{"Частота", "ГГц"};

qtdisplay::ChartParts setUp(QCustomPlot& plot, const char* title, Quantity value, QLabel& readout)
{
    QFont titleFont = plot.font();
    titleFont.setBold(true);
    qtdisplay::ChartParts parts = qtdisplay::setUpChart(
        plot, {.title = {QString::fromUtf8(title), Qt::AlignHCenter, titleFont},
               .foot = std::nullopt,
               .background = QBrush(Qt::white),
               .line = QPen(curveColours[0], 1.5),
               .columns = {columnName(frequency), columnName(value), QString::fromUtf8(title), common::NoValue::empty},
               .pointReadout =
                   [value](const std::string& curve, double x, double y) {
                       return pointReadout(curve, x, frequency.unit, y, value.unit);
                   },
               .readoutShown = [&readout](const QString& text) { showMessage(readout, text); }});
    plot.xAxis->setLabel(axisLabel(frequency));
    plot.yAxis->setLabel(axisLabel(value));
    plot.setAccessibleName(QString::fromUtf8(title));
    putLegendUnderTheAxes(plot);
    return parts;
}

// Both axes to all the curves' points; a constant curve (the TEM's impedance) a little around its value.
void showAllCurves(QCustomPlot& plot)
{
    plot.rescaleAxes();
    const QCPRange values = plot.yAxis->range();
    if (values.size() <= std::abs(values.center()) * 1e-9) {
        const double around = std::max(std::abs(values.center()) * 0.01, 1e-12);
        plot.yAxis->setRange(values.center() - around, values.center() + around);
    }
    qtdisplay::markViewOfAllPoints(plot);
}

} // namespace

// Near its cutoff a wave's loss climbs without bound: the axis stops at a few
// times the loss most points have, for the rest of the curves to read; a
// double-click shows all points.
void keepTheLossReadable(QCustomPlot& plot)
{
    std::vector<double> losses;
    for (int i = 0; i < plot.graphCount(); ++i)
        for (const QCPGraphData& point : *plot.graph(i)->data())
            if (std::isfinite(point.value)) losses.push_back(point.value);
    if (losses.empty()) return;
    const auto typical = losses.begin() + static_cast<std::ptrdiff_t>(losses.size() * 9 / 10);
    std::ranges::nth_element(losses, typical);
    const double readable = readableLossFactor * *typical;
    const QCPRange shown = plot.yAxis->range();
    if (readable > 0 && shown.upper > readable) plot.yAxis->setRange(std::min(shown.lower, 0.0), readable);
}

LineCharts::LineCharts(QCustomPlot& loss, QCustomPlot& impedance, QLabel& readout)
    : loss_{loss, setUp(loss, "Затухание", {"Затухание", "дБ/м"}, readout), "Затухание, дБ/м"},
      impedance_{impedance, setUp(impedance, "Сопротивление волны", {"Сопротивление волны", "Ом"}, readout),
                 "Сопротивление волны, Ом"}
{
}

void LineCharts::show(const LineSweep& sweep)
{
    show(loss_, sweep, &SweepCurve::lossDb);
    keepTheLossReadable(loss_.plot);
    qtdisplay::markViewOfAllPoints(loss_.plot);
    loss_.plot.replot();
    show(impedance_, sweep, &SweepCurve::impedance);
}

void LineCharts::show(Chart& chart, const LineSweep& sweep, std::vector<double> SweepCurve::*values)
{
    QCustomPlot& plot = chart.plot;
    // The layer's curve is the first wave's; the others come and go with the waves of the band.
    while (plot.graphCount() > 1) plot.removeGraph(plot.graphCount() - 1);
    QVector<double> keys;
    for (double f : sweep.frequencies) keys.push_back(f / gigahertz);
    chart.parts.graph.clearPoints();
    for (std::size_t i = 0; i < sweep.curves.size(); ++i) {
        const SweepCurve& curve = sweep.curves[i];
        const QVector<double> points(((curve).*values).begin(), ((curve).*values).end());
        if (i == 0) {
            QVector<QCPGraphData> batch;
            for (qsizetype k = 0; k < keys.size(); ++k) batch.push_back({keys[k], points[k]});
            chart.parts.graph.mergeAfterEqualKeys(batch);
        } else {
            QCPGraph* graph = plot.addGraph();
            graph->setPen(QPen(curveColours[i], 1.5));
            graph->setData(keys, points, true);
        }
        plot.graph(static_cast<int>(i))->setName(QString::fromStdString(curve.name));
    }
    plot.legend->setVisible(sweep.curves.size() > 1);
    common::ModeCutoffs marks;
    for (const common::ModeCutoff& mode : sweep.higherModes) marks.push_back({mode.name, mode.frequency / gigahertz});
    chart.parts.marks.show(std::move(marks));
    showAllCurves(plot);
    plot.setAccessibleDescription(QString::fromStdString(chartSummary(sweep, values, chart.quantity)));
    plot.replot();
}

} // namespace linecalc
