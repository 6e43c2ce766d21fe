#include "qtdisplay/chart_setup.hpp"

#include "qtdisplay/chart_bevel.hpp"
#include "qtdisplay/chart_menu.hpp"
#include "qtdisplay/chart_mouse.hpp"
#include "qtdisplay/number_axis.hpp"

#include <qcustomplot.h>

namespace qtdisplay {
namespace {

// A text row of the chart, optionally on a filled box.
class ChartTextElement : public QCPTextElement {
public:
    ChartTextElement(QCustomPlot* chart, const ChartText& text)
        : QCPTextElement(chart, text.text, text.font), fill_(text.fill)
    {
        setTextFlags(int(text.alignment | Qt::AlignVCenter));
        setTextColor(Qt::black);
    }

protected:
    void draw(QCPPainter* painter) override
    {
        if (fill_.isValid()) {
            // The fill covers the text's own bounds and 2 pixels at either side, not the whole
            // row; painted first, it lies under the text.
            const QRect box = QFontMetrics(mainFont()).boundingRect(mRect, mTextFlags, mText);
            painter->fillRect(box.adjusted(-2, 0, 2, 0), fill_);
        }
        QCPTextElement::draw(painter);
    }

private:
    QColor fill_;
};

void addTextRow(QCustomPlot& chart, int row, const ChartText& text)
{
    chart.plotLayout()->insertRow(row);
    chart.plotLayout()->addElement(row, 0, new ChartTextElement(&chart, text));
}

} // namespace

ChartParts setUpChart(QCustomPlot& chart, const ChartLook& look)
{
    addTextRow(chart, 0, look.title);
    if (look.foot) addTextRow(chart, chart.plotLayout()->rowCount(), *look.foot);
    chart.setBackground(look.background);
    chart.axisRect()->setBackground(Qt::NoBrush);
    if (look.bevelWidth > 0) addRaisedBevel(chart, look.bevelWidth);
    chart.legend->setVisible(false);
    // A thick antialiased line through many points per pixel column is filled outline by outline otherwise.
    chart.setPlottingHint(QCP::phFastPolylines, true);
    useNumberAxes(chart);
    if (look.xTickCount) chart.xAxis->ticker()->setTickCount(*look.xTickCount);
    // The chart owns its curves.
    auto* graph = new RepeatCountingGraph(chart.xAxis, chart.yAxis);
    graph->setPen(look.line);
    graph->setLineStyle(QCPGraph::lsLine);
    graph->setScatterStyle(QCPScatterStyle::ssNone);
    ChartMenu& menu = attachChartMenu(chart, look.columns);
    ModeMarks& marks = addModeMarks(chart, *chart.xAxis, look.background);
    attachChartMouse(chart, {look.hoverPrefix, look.valueReadout, look.pointReadout, look.readoutShown}, menu, marks);
    return {*graph, menu, marks};
}

} // namespace qtdisplay
