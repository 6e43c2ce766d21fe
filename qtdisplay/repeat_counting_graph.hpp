#pragma once

#include "common/chart_point.hpp"

#include <qcustomplot.h>

#include <QVector>

#include <cstdint>
#include <vector>

namespace qtdisplay {

// A curve that holds a run of identical successive points once, with the
// number of times it came. Pressing the same command again adds a copy of
// every point; held this way, a merge and a redraw cost what one press's
// points cost, however many presses came before. It draws exactly as a curve
// holding every point, and gives every point back in order. Data set through
// the chart's own setters (setData, addData, the container of data()) is
// taken as it stands, each point once: the counts hold only for the data
// this curve set itself.
class RepeatCountingGraph : public QCPGraph {
public:
    using QCPGraph::QCPGraph;
    // How many times a held point came.
    using Repeats = std::uint32_t;

    void clearPoints();
    // The batch, sorted by x, goes in after the points of equal or lower x
    // already held, so points of equal x keep their arrival order.
    void mergeAfterEqualKeys(const QVector<QCPGraphData>& sortedBatch);
    // Every point in order, repeats included.
    std::vector<common::ChartPoint> points() const;

protected:
    // The chart's own thinning, on the visible points with each run cut to
    // as few copies as give the same picture.
    void getOptimizedLineData(QVector<QCPGraphData>* lineData, const QCPGraphDataContainer::const_iterator& begin,
                              const QCPGraphDataContainer::const_iterator& end) const override;

private:
    void hold(const QVector<QCPGraphData>& points, std::vector<Repeats> repeats);
    // The counts, by the point's index in the chart's data; empty when the
    // data is no longer the one they count.
    const std::vector<Repeats>& counts() const;

    // The points as this curve set them, sharing their storage with the
    // chart's data: any change made to that data elsewhere copies it first.
    QVector<QCPGraphData> held_;
    std::vector<Repeats> repeats_;
};

// Every point of any curve in order: a repeat-counting curve's repeats
// included, another curve's data as it stands.
std::vector<common::ChartPoint> pointsOf(const QCPGraph& curve);

} // namespace qtdisplay
