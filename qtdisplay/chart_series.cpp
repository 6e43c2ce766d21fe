#include "qtdisplay/chart_series.hpp"

#include "qtdisplay/number_axis.hpp"

#include <algorithm>

namespace qtdisplay {
namespace {

bool byKey(const QCPGraphData& a, const QCPGraphData& b) { return a.key < b.key; }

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
ChartSeries::ChartSeries(RepeatCountingGraph& graph)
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
    if (clearFirst_) {
        graph_.clearPoints();
        keys_.reset();
        values_.reset();
    }
    // A sweep's points come sorted: a sort would still merge them all.
    if (!std::is_sorted(batch_.begin(), batch_.end(), byKey)) std::stable_sort(batch_.begin(), batch_.end(), byKey);
    graph_.mergeAfterEqualKeys(batch_);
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
