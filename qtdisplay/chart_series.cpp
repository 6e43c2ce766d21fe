#include "qtdisplay/chart_series.hpp"

#include <algorithm>
#include <iterator>

namespace qtdisplay {
namespace {

bool byKey(const QCPGraphData& a, const QCPGraphData& b) { return a.key < b.key; }

// The chart's own merge keeps points of equal key after those already there,
// except for a batch ending at or below its first key, which it puts in front
// of everything: a batch ending on that key is merged here instead.
void mergeAfterEqualKeys(QCPGraphDataContainer& data, const QVector<QCPGraphData>& batch)
{
    if (batch.isEmpty()) return;
    if (data.isEmpty() || batch.last().key != data.constBegin()->key) {
        data.add(batch, true);
        return;
    }
    QVector<QCPGraphData> merged;
    merged.reserve(data.size() + batch.size());
    std::merge(data.constBegin(), data.constEnd(), batch.cbegin(), batch.cend(), std::back_inserter(merged), byKey);
    data.set(merged, true);
}

} // namespace

void ChartSeries::clear()
{
    batch_.clear();
    clearFirst_ = true;
    schedule();
}

void ChartSeries::addPoint(double x, double y)
{
    batch_.append(QCPGraphData(x, y));
    schedule();
}

void ChartSeries::flush()
{
    QCPGraphDataContainer& data = *graph_.data();
    if (clearFirst_) data.clear();
    std::stable_sort(batch_.begin(), batch_.end(), byKey);
    mergeAfterEqualKeys(data, batch_);
    batch_.clear();
    clearFirst_ = false;
    if (!data.isEmpty()) graph_.rescaleAxes();
    graph_.parentPlot()->replot(QCustomPlot::rpQueuedReplot);
}

} // namespace qtdisplay
