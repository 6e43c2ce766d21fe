#include "qtdisplay/number_axis.hpp"

#include <qcustomplot.h>

#include <QLocale>

#include <cmath>

namespace qtdisplay {

QString axisLabel(double value, const QLocale& locale, int decimals)
{
    QString text = locale.toString(value, 'f', decimals);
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

// Beyond this a double holds no more decimals of any tick worth labelling.
constexpr int mostDecimals = 17;

// The fewest decimals, no fewer than the stated three, that show every
// multiple of the tick step exactly (a step of 2.5E-4 needs five).
int decimalsForStep(double step)
{
    double scaled = step * std::pow(10.0, axisLabelDecimals);
    for (int decimals = axisLabelDecimals; decimals < mostDecimals; ++decimals, scaled *= 10) {
        if (std::abs(scaled - std::round(scaled)) <= 1e-6 * scaled) return decimals;
    }
    return mostDecimals;
}

class NumberTicker : public QCPAxisTicker {
public:
    void markViewOfAllPoints(const QCPRange& range) { viewOfAllPoints_ = range; }

protected:
    QVector<double> createTickVector(double tickStep, const QCPRange& range) override
    {
        decimals_ = range == viewOfAllPoints_ ? axisLabelDecimals : decimalsForStep(tickStep);
        return QCPAxisTicker::createTickVector(tickStep, range);
    }

    QString getTickLabel(double tick, const QLocale&, QChar, int) override
    {
        return axisLabel(tick, QLocale::system(), decimals_);
    }

private:
    QCPRange viewOfAllPoints_;
    int decimals_ = axisLabelDecimals;
};

} // namespace

void useNumberAxes(QCustomPlot& chart)
{
    for (QCPAxis* axis : {chart.xAxis, chart.yAxis}) axis->setTicker(QSharedPointer<NumberTicker>::create());
}

void markViewOfAllPoints(QCustomPlot& chart)
{
    for (QCPAxis* axis : {chart.xAxis, chart.yAxis}) {
        if (auto* ticker = dynamic_cast<NumberTicker*>(axis->ticker().data())) ticker->markViewOfAllPoints(axis->range());
    }
}

} // namespace qtdisplay
