#include "qtdisplay/chart_series.hpp"

#include <qcustomplot.h>

#include <algorithm>

namespace qtdisplay {

void ChartSeries::clear()
{
    points_.clear();
    schedule();
}

void ChartSeries::addPoint(double x, double y)
{
    const auto after = std::upper_bound(points_.begin(), points_.end(), x,
                                        [](double key, const QCPGraphData& p) { return key < p.key; });
    points_.insert(after, QCPGraphData(x, y));
    schedule();
}

void ChartSeries::flush()
{
    graph_.data()->set(points_, true);
    if (!points_.isEmpty()) graph_.rescaleAxes();
    graph_.parentPlot()->replot(QCustomPlot::rpQueuedReplot);
}

} // namespace qtdisplay
