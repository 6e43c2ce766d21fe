#include "qtdisplay/chart_series.hpp"

#include "qtdisplay/number_axis.hpp"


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

// The range held so far widened to a batch's, when the batch had one.
std::optional<QCPRange> unite(const std::optional<QCPRange>& held, bool found, const QCPRange& added)
{
    if (!found) return held;
    if (!held) return added;
    QCPRange united = *held;
    united.expand(added);
    return united;
}

// As the chart's own rescale does: a range of no width keeps the axis's width,
// centred on it.
void showRange(QCPAxis& axis, QCPRange range)
{
    if (!QCPRange::validRange(range)) {
        const double halfWidth = axis.range().size() / 2;
        range = QCPRange(range.center() - halfWidth, range.center() + halfWidth);
    }
    axis.setRange(range);
}

void replotIfShown(QCustomPlot& chart)
{
    if (chart.isVisible()) chart.replot(QCustomPlot::rpQueuedReplot);
}

} // namespace

// A chart out of sight is drawn when it comes into view, not at every command.
ChartSeries::ChartSeries(QCPGraph& graph)
    : graph_(graph), shown_(*graph.parentPlot(), [&graph] { graph.parentPlot()->replot(QCustomPlot::rpQueuedReplot); })
{
}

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
    if (clearFirst_) {
        data.clear();
        keys_.reset();
        values_.reset();
    }
    std::stable_sort(batch_.begin(), batch_.end(), byKey);
    mergeAfterEqualKeys(data, batch_);
    extendRanges();
    showRanges();
    batch_.clear();
    clearFirst_ = false;
    replotIfShown(*graph_.parentPlot());
}

void ChartSeries::extendRanges()
{
    // The chart's own range search, on the batch alone, skips what it skips
    // over all points (points without a value).
    QCPGraphDataContainer added;
    added.set(batch_, true);
    bool found = false;
    const QCPRange addedKeys = added.keyRange(found);
    keys_ = unite(keys_, found, addedKeys);
    const QCPRange addedValues = added.valueRange(found);
    values_ = unite(values_, found, addedValues);
}

void ChartSeries::showRanges() const
{
    if (keys_) showRange(*graph_.keyAxis(), *keys_);
    if (values_) showRange(*graph_.valueAxis(), *values_);
    if (keys_ || values_) markViewOfAllPoints(*graph_.parentPlot());
}

} // namespace qtdisplay
