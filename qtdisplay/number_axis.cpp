#include "qtdisplay/number_axis.hpp"

#include <qcustomplot.h>

#include <QLocale>

namespace qtdisplay {

QString axisLabel(double value, const QLocale& locale)
{
    QString text = locale.toString(value, 'f', 3);
    const QString point = locale.decimalPoint();
    if (text.contains(point)) {
        while (text.endsWith(locale.zeroDigit())) text.chop(locale.zeroDigit().size());
        if (text.endsWith(point)) text.chop(point.size());
    }
    // A small negative value rounds to zero, which has no sign.
    if (text == locale.negativeSign() + locale.zeroDigit()) return locale.zeroDigit();
    return text;
}

namespace {

class NumberTicker : public QCPAxisTicker {
protected:
    QString getTickLabel(double tick, const QLocale&, QChar, int) override
    {
        return axisLabel(tick, QLocale::system());
    }
};

} // namespace

void useNumberAxes(QCustomPlot& chart)
{
    for (QCPAxis* axis : {chart.xAxis, chart.yAxis}) axis->setTicker(QSharedPointer<NumberTicker>::create());
    // Grouped frequencies in Hz are long: fewer labels side by side keep them apart.
    chart.xAxis->ticker()->setTickCount(3);
}

} // namespace qtdisplay
