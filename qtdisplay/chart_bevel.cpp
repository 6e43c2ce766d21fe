/*
 * Draws a raised frame as a chart element of its own, in nested one-pixel rings along the edge of
 * the viewport. The plot layout gets margins of the same width, so the frame does not cover the
 * title or axes.
 */
#include "qtdisplay/chart_bevel.hpp"

#include <qcustomplot.h>

namespace qtdisplay {
namespace {

// Lit from the upper left: light top and left edges, shaded bottom and right.
class RaisedBevel : public QCPLayerable {
public:
    RaisedBevel(QCustomPlot& chart, int width) : QCPLayerable(&chart, "overlay"), width_(width) {}

protected:
    // Antialiasing would smear the one-pixel lines into their neighbours.
    void applyDefaultAntialiasingHint(QCPPainter* painter) const override { painter->setAntialiasing(false); }

    void draw(QCPPainter* painter) override
    {
        // Read at each draw, so a changed palette shows at the next replot.
        const QPalette& palette = mParentPlot->palette();
        const QRect outer = mParentPlot->viewport();
        for (int ring = 0; ring < width_; ++ring) {
            // In a viewport 100 pixels wide, ring 0 runs from x = 0 to 99 and ring 1 from 1 to 98.
            const QRect edge = outer.adjusted(ring, ring, -ring, -ring);
            painter->setPen(palette.color(QPalette::Light));
            painter->drawLine(edge.topLeft(), edge.topRight());
            painter->drawLine(edge.topLeft(), edge.bottomLeft());
            // Drawn after the light lines, the dark ones take the two corners they share.
            painter->setPen(palette.color(QPalette::Dark));
            painter->drawLine(edge.bottomLeft(), edge.bottomRight());
            painter->drawLine(edge.topRight(), edge.bottomRight());
        }
    }

private:
    int width_;
};

} // namespace

void addRaisedBevel(QCustomPlot& chart, int width)
{
    // Not a leak: the chart becomes the object's QObject parent and deletes it.
    new RaisedBevel(chart, width);
    chart.plotLayout()->setMargins(QMargins(width, width, width, width));
}

} // namespace qtdisplay
