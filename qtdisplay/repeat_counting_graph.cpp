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

// The pixels the chart's thinning gathers points in. A pixel opens at a
// point, its edge found by rounding the point's pixel towards the lower keys,
// and takes the points that follow while their keys lie below that edge and
// a pixel's width in keys (the first pixel's width on a linear axis, each
// pixel's own on a logarithmic one).
class ThinningPixels {
public:
    ThinningPixels(const QCPAxis& axis, double firstKey)
        : axis_(axis), orientation_(axis.pixelOrientation()), firstWidth_(widthFrom(edgeBelow(firstKey)))
    {
    }

    // Where the rounding leaves a key at or past the end of the pixel it
    // opens, each copy opens one more, drawn as a point of its own.
    bool drawsEachCopy(double key) const
    {
        const double edge = edgeBelow(key);
        return !(key < edge + (axis_.scaleType() == QCPAxis::stLogarithmic ? widthFrom(edge) : firstWidth_));
    }

private:
    double edgeBelow(double key) const
    {
        return axis_.pixelToCoord(int(axis_.coordToPixel(key) + (orientation_ == -1 ? 1 : 0)));
    }
    double widthFrom(double edge) const
    {
        return std::abs(edge - axis_.pixelToCoord(axis_.coordToPixel(edge) + orientation_));
    }

    const QCPAxis& axis_;
    const int orientation_;
    const double firstWidth_;
};

// The copies of each run the chart needs to thin them as all of them: two,
// as a third copy joins a pixel already holding the point twice, or every
// copy where each is drawn.
std::vector<Repeats> copiesThinnedAlike(QCPGraphDataContainer::const_iterator run, const std::vector<Repeats>& copies,
                                        const ThinningPixels& pixels)
{
    std::vector<Repeats> needed;
    needed.reserve(copies.size());
    for (const Repeats times : copies) {
        needed.push_back(times > 2 && !pixels.drawsEachCopy(run->key) ? 2 : times);
        ++run;
    }
    return needed;
}

// Each run of a span cut to the copies it needs, then copies given back in
// order until the span holds the fewest points that still thin as all of
// them would: the chart thins only at two points a pixel and more.
QVector<QCPGraphData> cutRuns(QCPGraphDataContainer::const_iterator begin, const std::vector<Repeats>& copies,
                              const std::vector<Repeats>& needed, qsizetype fewest)
{
    qsizetype spare = fewest - std::accumulate(needed.begin(), needed.end(), qsizetype(0));
    QVector<QCPGraphData> cut;
    cut.reserve(std::max(fewest, fewest - spare));
    for (std::size_t run = 0; run < copies.size(); ++run) {
        const qsizetype more = std::clamp<qsizetype>(spare, 0, qsizetype(copies[run]) - needed[run]);
        spare -= more;
        cut.insert(cut.size(), needed[run] + more, *begin++);
    }
    return cut;
}

} // namespace

void RepeatCountingGraph::hold(const QVector<QCPGraphData>& points, std::vector<Repeats> repeats)
{
    data()->set(points, true);
    held_ = points;
    repeats_ = std::move(repeats);
}

const std::vector<Repeats>& RepeatCountingGraph::counts() const
{
    static const std::vector<Repeats> none;
    const QCPGraphDataContainer& data = *this->data();
    const bool same = data.size() == held_.size() && (held_.isEmpty() || &*data.constBegin() == held_.constData());
    return same ? repeats_ : none;
}

void RepeatCountingGraph::clearPoints() { hold({}, {}); }

void RepeatCountingGraph::mergeAfterEqualKeys(const QVector<QCPGraphData>& sortedBatch)
{
    if (sortedBatch.isEmpty()) return;
    const QCPGraphDataContainer& held = *data();
    // A first sweep without repeats is taken as it is, its storage shared.
    if (held.isEmpty() && !hasRepeats(sortedBatch)) {
        hold(sortedBatch, std::vector<Repeats>(std::size_t(sortedBatch.size()), 1));
        return;
    }
    const std::vector<Repeats>& counted = counts();
    const auto timesHeld = [&counted](std::size_t index) { return counted.empty() ? Repeats{1} : counted[index]; };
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
            take(*next, timesHeld(nextIndex));
    };
    for (const QCPGraphData& point : sortedBatch) {
        takeHeldUpTo(&point);
        take(point, 1);
    }
    takeHeldUpTo(nullptr);
    hold(merged, std::move(repeats));
}

std::vector<common::ChartPoint> RepeatCountingGraph::points() const
{
    const std::vector<Repeats>& counted = counts();
    std::vector<common::ChartPoint> all;
    all.reserve(counted.empty() ? std::size_t(dataCount())
                                : std::size_t(std::accumulate(counted.begin(), counted.end(), qsizetype(0))));
    std::size_t run = 0;
    for (auto it = data()->constBegin(); it != data()->constEnd(); ++it, ++run)
        all.insert(all.end(), counted.empty() ? 1 : std::size_t(counted[run]), {it->key, it->value});
    return all;
}

void RepeatCountingGraph::getOptimizedLineData(QVector<QCPGraphData>* lineData,
                                               const QCPGraphDataContainer::const_iterator& begin,
                                               const QCPGraphDataContainer::const_iterator& end) const
{
    if (begin == end) return;
    const std::vector<Repeats>& counted = counts();
    if (counted.empty()) {
        QCPGraph::getOptimizedLineData(lineData, begin, end);
        return;
    }
    const auto first = counted.begin() + (begin - data()->constBegin());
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
    const bool thins = double(all) >= thinningFrom;
    const std::vector<Repeats> needed =
        thins ? copiesThinnedAlike(begin, copies, ThinningPixels(*keyAxis(), begin->key)) : copies;
    const QVector<QCPGraphData> cut = cutRuns(begin, copies, needed, thins ? qsizetype(thinningFrom) : all);
    QCPGraph::getOptimizedLineData(lineData, cut.constBegin(), cut.constEnd());
}

std::vector<common::ChartPoint> pointsOf(const QCPGraph& curve)
{
    if (const auto* counting = dynamic_cast<const RepeatCountingGraph*>(&curve)) return counting->points();
    std::vector<common::ChartPoint> all;
    all.reserve(std::size_t(curve.dataCount()));
    for (const QCPGraphData& point : *curve.data()) all.push_back({point.key, point.value});
    return all;
}

} // namespace qtdisplay
