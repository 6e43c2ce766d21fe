#include "qtdisplay/chart_mouse.hpp"

#include "common/number_display.hpp"

#include <qcustomplot.h>

#include <QToolTip>

namespace qtdisplay {
namespace {

constexpr double hoverDistance = 8; // pixels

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
        chart_.replot(QCustomPlot::rpQueuedReplot);
    }

    void showNearestPoint(QMouseEvent* event)
    {
        if (event->buttons() != Qt::NoButton || chart_.graphCount() == 0) return;
        QCPGraph* graph = chart_.graph(0);
        QVariant details;
        const double distance = graph->selectTest(event->position(), false, &details);
        const QCPDataSelection hit = details.value<QCPDataSelection>();
        if (distance < 0 || distance > hoverDistance || hit.isEmpty()) {
            QToolTip::hideText();
            return;
        }
        const auto point = graph->data()->at(hit.dataRange().begin());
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
