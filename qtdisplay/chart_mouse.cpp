#include "qtdisplay/chart_mouse.hpp"

#include "common/chart_readout.hpp"
#include "common/number_display.hpp"
#include "qtdisplay/mode_marks.hpp"
#include "qtdisplay/number_axis.hpp"

#include <qcustomplot.h>

#include <QApplication>
#include <QMenu>
#include <QStringList>
#include <QToolTip>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <optional>
#include <string>

namespace qtdisplay {
namespace {

constexpr double hoverDistance = 8; // pixels

struct NearPoint {
    const QCPGraph* curve;
    QCPGraphData point;
    double squaredDistance; // pixels squared
};

// The point nearest the mouse when the curve passes within reach of it. The
// points are sorted by x: only those within reach in x, and the one either
// side whose line may cross the reach, are looked at. A point without a
// value is not drawn, and is not near.
std::optional<NearPoint> nearestPoint(const QCPGraph& graph, QPointF mouse)
{
    const QCPAxis& x = *graph.keyAxis();
    if (!x.axisRect()->rect().contains(mouse.toPoint())) return std::nullopt;
    const auto [fromKey, toKey] = std::minmax({x.pixelToCoord(mouse.x() - hoverDistance),
                                               x.pixelToCoord(mouse.x() + hoverDistance)});
    const QCPGraphDataContainer& data = *graph.data();
    const auto end = data.findEnd(toKey);
    const auto pixelOf = [&graph](const QCPGraphData& p) { return QCPVector2D(graph.coordsToPixels(p.key, p.value)); };
    const QCPVector2D at(mouse);
    std::optional<NearPoint> nearest;
    bool curveInReach = false;
    for (auto it = data.findBegin(fromKey); it != end; ++it) {
        const QCPVector2D pixel = pixelOf(*it);
        const double squared = (pixel - at).lengthSquared();
        if (std::isnan(squared)) continue;
        if (!nearest || squared < nearest->squaredDistance) nearest = NearPoint{&graph, *it, squared};
        const auto next = std::next(it);
        const double curveSquared = next == end ? squared : at.distanceSquaredToLine(pixel, pixelOf(*next));
        curveInReach = curveInReach || curveSquared <= hoverDistance * hoverDistance;
    }
    return curveInReach ? nearest : std::nullopt;
}

// Of the points of the shown curves within reach of the mouse, the nearest.
std::optional<NearPoint> nearestPoint(const QCustomPlot& chart, QPointF mouse)
{
    std::optional<NearPoint> nearest;
    for (int i = 0; i < chart.graphCount(); ++i) {
        const QCPGraph& curve = *chart.graph(i);
        if (!curve.realVisibility()) continue;
        const auto near = nearestPoint(curve, mouse);
        if (near && (!nearest || near->squaredDistance < nearest->squaredDistance)) nearest = near;
    }
    return nearest;
}

class ChartMouse : public QObject {
public:
    ChartMouse(QCustomPlot& chart, const HoverText& hover, QMenu& menu, const ModeMarks& marks)
        : QObject(&chart), chart_(chart), hover_(hover), menu_(menu), marks_(marks)
    {
        chart.setInteractions(QCP::iRangeZoom);
        chart.setMouseTracking(true);
        chart.setSelectionRectMode(QCP::srmZoom);
        // The right button opens the menu on its release, once it is known
        // not to be a drag; the system's menu at the press would stop a drag.
        chart.setContextMenuPolicy(Qt::PreventContextMenu);
        chart.installEventFilter(this);
        connect(&chart, &QCustomPlot::mouseMove, this, &ChartMouse::showNearestPoint);
        connect(&chart, &QCustomPlot::mouseDoubleClick, this, [&chart] { showAllPoints(chart); });
    }

protected:
    // The right button is ours alone: the chart would start a zoom rectangle
    // with any button.
    bool eventFilter(QObject*, QEvent* event) override
    {
        const auto* mouse = dynamic_cast<QMouseEvent*>(event);
        if (!mouse || !((mouse->button() | mouse->buttons()) & Qt::RightButton)) return false;
        const bool rightButton = mouse->button() == Qt::RightButton;
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            if (rightButton) press(mouse->position());
            break;
        case QEvent::MouseMove: drag(mouse->position()); break;
        case QEvent::MouseButtonRelease:
            if (rightButton && !dragging_) menu_.popup(mouse->globalPosition().toPoint());
            break;
        default: break;
        }
        return true;
    }

private:
    void press(QPointF at)
    {
        pressedAt_ = at;
        panFrom_ = at;
        dragging_ = false;
    }

    // Within a few pixels of the press the mouse is still clicking; beyond,
    // the curve follows it from where it was pressed.
    void drag(QPointF to)
    {
        dragging_ = dragging_ || (to - pressedAt_).manhattanLength() >= QApplication::startDragDistance();
        if (dragging_) pan(to);
    }

    void pan(QPointF to)
    {
        QCPAxis* x = chart_.xAxis;
        QCPAxis* y = chart_.yAxis;
        x->moveRange(x->pixelToCoord(panFrom_.x()) - x->pixelToCoord(to.x()));
        y->moveRange(y->pixelToCoord(panFrom_.y()) - y->pixelToCoord(to.y()));
        panFrom_ = to;
        chart_.replot(QCustomPlot::rpQueuedReplot);
    }

    void showNearestPoint(QMouseEvent* event)
    {
        if (event->buttons() != Qt::NoButton || chart_.graphCount() == 0) return;
        QStringList lines;
        if (const auto near = nearestPoint(chart_, event->position())) lines << pointText(*near);
        if (const auto mode = modeUnder(event->position())) lines << QString::fromStdString(common::cutoffReadout(*mode));
        if (hover_.shown) hover_.shown(lines.join(QStringLiteral("; ")));
        if (lines.isEmpty()) {
            QToolTip::hideText();
            return;
        }
        QToolTip::showText(event->globalPosition().toPoint(), lines.join('\n'), &chart_);
    }

    QString pointText(const NearPoint& near) const
    {
        if (hover_.point)
            return QString::fromStdString(hover_.point(near.curve->name().toStdString(), near.point.key, near.point.value));
        return xText(near) + '\n' + valueText(near.point.value);
    }

    // A chart of several curves names the one the point lies on.
    QString xText(const NearPoint& near) const
    {
        const std::string x = (hover_.prefix + QString::fromStdString(common::formatNumber(near.point.key))).toStdString();
        if (chart_.graphCount() == 1) return QString::fromStdString(x);
        return QString::fromStdString(common::curvePointReadout(near.curve->name().toStdString(), x));
    }

    QString valueText(double y) const
    {
        return QString::fromStdString(hover_.value ? hover_.value(y) : common::formatNumber(y));
    }

    // The mode of the shown cutoff line within reach of the mouse.
    std::optional<common::ModeCutoff> modeUnder(QPointF mouse) const
    {
        const QCPAxis& x = *chart_.xAxis;
        if (!marks_.visible() || !x.axisRect()->rect().contains(mouse.toPoint())) return std::nullopt;
        const double at = x.pixelToCoord(mouse.x());
        const double reach = std::abs(x.pixelToCoord(mouse.x() + hoverDistance) - at);
        return common::modeNear(common::modesWithin(marks_.modes(), x.range().lower, x.range().upper), at, reach);
    }

    QCustomPlot& chart_;
    const HoverText hover_;
    QMenu& menu_;
    const ModeMarks& marks_;
    QPointF pressedAt_;
    QPointF panFrom_;
    bool dragging_ = false;
};

} // namespace

void showAllPoints(QCustomPlot& chart)
{
    bool anyPoints = false;
    for (int i = 0; i < chart.graphCount(); ++i)
        anyPoints = anyPoints || (chart.graph(i)->realVisibility() && chart.graph(i)->dataCount() > 0);
    if (!anyPoints) return;
    chart.rescaleAxes(true);
    markViewOfAllPoints(chart);
    chart.replot(QCustomPlot::rpQueuedReplot);
}

void attachChartMouse(QCustomPlot& chart, const HoverText& hover, QMenu& menu, const ModeMarks& marks)
{
    new ChartMouse(chart, hover, menu, marks);
}

} // namespace qtdisplay
