#include "qtdisplay/chart_mouse.hpp"

#include "common/number_display.hpp"
#include "qtdisplay/number_axis.hpp"

#include <qcustomplot.h>

#include <QToolTip>

#include <algorithm>
#include <iterator>
#include <optional>

namespace qtdisplay {
namespace {

constexpr double hoverDistance = 8; // pixels

// The point nearest the mouse when the curve passes within reach of it. The
// points are sorted by x: only those within reach in x, and the one either
// side whose line may cross the reach, are looked at.
std::optional<QCPGraphData> nearestPoint(const QCPGraph& graph, QPointF mouse)
{
    const QCPAxis& x = *graph.keyAxis();
    if (!x.axisRect()->rect().contains(mouse.toPoint())) return std::nullopt;
    const auto [fromKey, toKey] = std::minmax({x.pixelToCoord(mouse.x() - hoverDistance),
                                               x.pixelToCoord(mouse.x() + hoverDistance)});
    const QCPGraphDataContainer& data = *graph.data();
    const auto end = data.findEnd(toKey);
    const auto pixelOf = [&graph](const QCPGraphData& p) { return QCPVector2D(graph.coordsToPixels(p.key, p.value)); };
    const QCPVector2D at(mouse);
    std::optional<QCPGraphData> nearest;
    double nearestSquared = 0;
    bool curveInReach = false;
    for (auto it = data.findBegin(fromKey); it != end; ++it) {
        const QCPVector2D pixel = pixelOf(*it);
        const double squared = (pixel - at).lengthSquared();
        if (!nearest || squared < nearestSquared) {
            nearest = *it;
            nearestSquared = squared;
        }
        const auto next = std::next(it);
        const double curveSquared = next == end ? squared : at.distanceSquaredToLine(pixel, pixelOf(*next));
        curveInReach = curveInReach || curveSquared <= hoverDistance * hoverDistance;
    }
    return curveInReach ? nearest : std::nullopt;
}

class ChartMouse : public QObject {
public:
    explicit ChartMouse(QCustomPlot& chart) : QObject(&chart), chart_(chart)
    {
        chart.setInteractions(QCP::iRangeZoom);
        chart.setMouseTracking(true);
        chart.setSelectionRectMode(QCP::srmZoom);
        // Right-drag pans; a context menu would interrupt it.
        chart.setContextMenuPolicy(Qt::PreventContextMenu);
        chart.installEventFilter(this);
        connect(&chart, &QCustomPlot::mouseMove, this, &ChartMouse::showNearestPoint);
        connect(&chart, &QCustomPlot::mouseDoubleClick, this, &ChartMouse::showAll);
    }

protected:
    // The right button is ours alone: the chart would start a zoom rectangle
    // with any button.
    bool eventFilter(QObject*, QEvent* event) override
    {
        const auto* mouse = dynamic_cast<QMouseEvent*>(event);
        if (!mouse || !((mouse->button() | mouse->buttons()) & Qt::RightButton)) return false;
        if (event->type() == QEvent::MouseButtonPress) panFrom_ = mouse->position();
        else if (event->type() == QEvent::MouseMove) pan(mouse->position());
        return true;
    }

private:
    void pan(QPointF to)
    {
        QCPAxis* x = chart_.xAxis;
        QCPAxis* y = chart_.yAxis;
        x->moveRange(x->pixelToCoord(panFrom_.x()) - x->pixelToCoord(to.x()));
        y->moveRange(y->pixelToCoord(panFrom_.y()) - y->pixelToCoord(to.y()));
        panFrom_ = to;
        chart_.replot(QCustomPlot::rpQueuedReplot);
    }

    void showAll()
    {
        if (chart_.graphCount() == 0 || chart_.graph(0)->dataCount() == 0) return;
        chart_.graph(0)->rescaleAxes();
        markViewOfAllPoints(chart_);
        chart_.replot(QCustomPlot::rpQueuedReplot);
    }

    void showNearestPoint(QMouseEvent* event)
    {
        if (event->buttons() != Qt::NoButton || chart_.graphCount() == 0) return;
        const auto point = nearestPoint(*chart_.graph(0), event->position());
        if (!point) {
            QToolTip::hideText();
            return;
        }
        const QString text = QString::fromStdString("f = " + common::formatNumber(point->key) + "\n"
                                                    + common::formatNumber(point->value));
        QToolTip::showText(event->globalPosition().toPoint(), text, &chart_);
    }

    QCustomPlot& chart_;
    QPointF panFrom_;
};

} // namespace

void attachChartMouse(QCustomPlot& chart)
{
    new ChartMouse(chart);
}

} // namespace qtdisplay
