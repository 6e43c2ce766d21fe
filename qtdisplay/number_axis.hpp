#pragma once

#include <QString>

class QCustomPlot;
class QLocale;

namespace qtdisplay {

// An axis label: thousands grouped, at most three decimals, trailing zeros
// dropped ("#,##0.###"), with the locale's separators.
QString axisLabel(double value, const QLocale& locale);

// Gives both axes of the chart such labels, in the user's regional format.
void useNumberAxes(QCustomPlot& chart);

} // namespace qtdisplay
