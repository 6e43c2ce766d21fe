#pragma once

class QCustomPlot;

namespace qtdisplay {

// Frames the chart in a raised bevel of the given width, drawn over the edge of
// its background; the chart's title and axes move inside it.
void addRaisedBevel(QCustomPlot& chart, int width);

} // namespace qtdisplay
