#pragma once

#include "common/display_operations.hpp"
#include "qtdisplay/pending_updates.hpp"
#include "qtdisplay/repeat_counting_graph.hpp"
#include "qtdisplay/when_shown.hpp"

#include <QVector>

#include <optional>

namespace qtdisplay {

// A curve whose points stay in ascending x. A new point goes after the last
// point whose x is less than or equal to its own, so points with equal x keep
// their arrival order, across commands too. Both axes rescale to all points on
// each flush. A command's points are merged into the curve at the flush, and
// the ranges of the points held are kept up to date batch by batch, so a
// command costs the same however many points earlier commands left (repeats
// of them included: the curve holds a run of identical points once).
class ChartSeries : public display::Series, public Deferred {
public:
    explicit ChartSeries(RepeatCountingGraph& graph);

    void clear() override;
    void addPoint(double x, double y) override;
    void flush() override;

private:
    void extendRanges();
    void showRanges() const;

    RepeatCountingGraph& graph_;
    QVector<QCPGraphData> batch_;
    bool clearFirst_ = false;
    std::optional<QCPRange> keys_;
    std::optional<QCPRange> values_;
    WhenShown shown_;
};

} // namespace qtdisplay
