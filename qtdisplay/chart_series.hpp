#pragma once

#include "common/display_operations.hpp"
#include "qtdisplay/pending_updates.hpp"

#include <QVector>

class QCPGraph;
class QCPGraphData;

namespace qtdisplay {

// A curve whose points stay in ascending x. A new point goes after the last
// point whose x is less than or equal to its own, so points with equal x keep
// their arrival order (the chart's own container would put it first).
// Both axes rescale to the points on each flush.
class ChartSeries : public display::Series, public Deferred {
public:
    explicit ChartSeries(QCPGraph& graph) : graph_(graph) {}

    void clear() override;
    void addPoint(double x, double y) override;
    void flush() override;

private:
    QCPGraph& graph_;
    QVector<QCPGraphData> points_;
};

} // namespace qtdisplay
