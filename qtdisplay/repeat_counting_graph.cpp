#include "qtdisplay/repeat_counting_graph.hpp"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <numeric>

namespace qtdisplay {
namespace {

using Repeats = RepeatCountingGraph::Repeats;

// Bit for bit, so that 0 and -0, or two different NaNs, stay apart as the
// saved data tells them apart.
bool samePoint(const QCPGraphData& a, const QCPGraphData& b)
{
    return std::bit_cast<std::uint64_t>(a.key) == std::bit_cast<std::uint64_t>(b.key)
           && std::bit_cast<std::uint64_t>(a.value) == std::bit_cast<std::uint64_t>(b.value);
}

bool hasRepeats(const QVector<QCPGraphData>& points)
{
    return std::adjacent_find(points.cbegin(), points.cend(), samePoint) != points.cend();
}

// Each run of a span cut to two copies, then copies given back in order until
// the span holds the fewest points that still thin as all of them would: the
// chart thins only at two points a pixel and more, and then a third copy of a
// point changes nothing.
QVector<QCPGraphData> cutRuns(QCPGraphDataContainer::const_iterator begin, const std::vector<Repeats>& copies,
                              qsizetype fewest)
{
    qsizetype spare = fewest;
    for (const Repeats times : copies) spare -= std::min<qsizetype>(times, 2);
    QVector<QCPGraphData> cut;
    cut.reserve(std::max(fewest, 2 * qsizetype(copies.size())));
    for (const Repeats times : copies) {
        const qsizetype kept = std::min<qsizetype>(times, 2);
        const qsizetype more = std::clamp<qsizetype>(spare, 0, qsizetype(times) - kept);
        spare -= more;
        cut.insert(cut.size(), kept + more, *begin++);
    }
    return cut;
}

} // namespace

void RepeatCountingGraph::clearPoints()
{
    data()->clear();
    repeats_.clear();
}

void RepeatCountingGraph::mergeAfterEqualKeys(const QVector<QCPGraphData>& sortedBatch)
{
    if (sortedBatch.isEmpty()) return;
    const QCPGraphDataContainer& held = *data();
    // A first sweep without repeats is taken as it is, its storage shared.
    if (held.isEmpty() && !hasRepeats(sortedBatch)) {
        data()->set(sortedBatch, true);
        repeats_.assign(std::size_t(sortedBatch.size()), 1);
        return;
    }
    QVector<QCPGraphData> merged;
    std::vector<Repeats> repeats;
    merged.reserve(held.size() + sortedBatch.size());
    repeats.reserve(std::size_t(merged.capacity()));
    const auto take = [&](const QCPGraphData& point, Repeats times) {
        if (!merged.isEmpty() && samePoint(merged.last(), point)) {
            repeats.back() += times;
        } else {
            merged.append(point);
            repeats.push_back(times);
        }
    };
    auto next = held.constBegin();
    std::size_t nextIndex = 0;
    const auto takeHeldUpTo = [&](const QCPGraphData* point) {
        for (; next != held.constEnd() && !(point && point->key < next->key); ++next, ++nextIndex)
            take(*next, repeats_[nextIndex]);
    };
    for (const QCPGraphData& point : sortedBatch) {
        takeHeldUpTo(&point);
        take(point, 1);
    }
    takeHeldUpTo(nullptr);
    data()->set(merged, true);
    repeats_ = std::move(repeats);
}

std::vector<common::ChartPoint> RepeatCountingGraph::points() const
{
    std::vector<common::ChartPoint> all;
    all.reserve(std::size_t(std::accumulate(repeats_.begin(), repeats_.end(), qsizetype(0))));
    std::size_t run = 0;
    for (auto it = data()->constBegin(); it != data()->constEnd(); ++it, ++run)
        all.insert(all.end(), std::size_t(repeats_[run]), {it->key, it->value});
    return all;
}

void RepeatCountingGraph::getOptimizedLineData(QVector<QCPGraphData>* lineData,
                                               const QCPGraphDataContainer::const_iterator& begin,
                                               const QCPGraphDataContainer::const_iterator& end) const
{
    if (begin == end) return;
    const auto first = repeats_.begin() + (begin - data()->constBegin());
    const auto last = first + (end - begin);
    // The chart takes one point past each end of the view: of a run there,
    // the copy next to the view.
    const QCPRange view = keyAxis()->range();
    const bool oneRun = last - first == 1;
    const bool firstPast = begin->key < view.lower || (oneRun && begin->key > view.upper);
    const bool lastPast = !oneRun && (end - 1)->key > view.upper;
    const Repeats cutFirst = firstPast ? *first - 1 : 0;
    const Repeats cutLast = lastPast ? *(last - 1) - 1 : 0;
    const qsizetype all = std::accumulate(first, last, qsizetype(0)) - cutFirst - cutLast;
    if (all == end - begin) {
        QCPGraph::getOptimizedLineData(lineData, begin, end);
        return;
    }
    std::vector<Repeats> copies(first, last);
    copies.front() -= cutFirst;
    copies.back() -= cutLast;
    const double pixelSpan = std::abs(keyAxis()->coordToPixel(begin->key) - keyAxis()->coordToPixel((end - 1)->key));
    const double thinningFrom = 2 * pixelSpan + 4; // two points a pixel, and a little over
    const qsizetype fewest = double(all) < thinningFrom ? all : qsizetype(thinningFrom);
    const QVector<QCPGraphData> cut = cutRuns(begin, copies, fewest);
    QCPGraph::getOptimizedLineData(lineData, cut.constBegin(), cut.constEnd());
}

} // namespace qtdisplay
