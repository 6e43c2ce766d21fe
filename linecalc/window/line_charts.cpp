#include "linecalc/window/line_charts.hpp"

#include "qtdisplay/number_axis.hpp"

#include <qcustomplot.h>

#include <array>

namespace linecalc {

namespace {

constexpr double gigahertz = 1e9;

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

qtdisplay::ChartParts setUp(QCustomPlot& plot, const char* title, const char* valueAxis)
{
    QFont titleFont = plot.font();
    titleFont.setBold(true);
    const QString frequencyAxis = QString::fromUtf8("Частота, ГГц");
    qtdisplay::ChartParts parts = qtdisplay::setUpChart(
        plot, {.title = {QString::fromUtf8(title), Qt::AlignHCenter, titleFont},
               .foot = std::nullopt,
               .background = QBrush(Qt::white),
               .line = QPen(curveColours[0], 1.5),
               .hoverPrefix = QStringLiteral("f = "),
               .columns = {frequencyAxis, QString::fromUtf8(valueAxis), QString::fromUtf8(title)}});
    plot.xAxis->setLabel(frequencyAxis);
    plot.yAxis->setLabel(QString::fromUtf8(valueAxis));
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

LineCharts::LineCharts(QCustomPlot& loss, QCustomPlot& impedance)
    : loss_{loss, setUp(loss, "Затухание", "Затухание, дБ/м")},
      impedance_{impedance, setUp(impedance, "Сопротивление волны", "Сопротивление волны, Ом")}
{
}

void LineCharts::show(const LineSweep& sweep)
{
    show(loss_, sweep, &SweepCurve::lossDb);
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
    plot.replot();
}

} // namespace linecalc
