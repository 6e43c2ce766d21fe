#pragma once

#include <QString>

class QCustomPlot;
class QLocale;

namespace qtdisplay {

// The decimals of the stated label format "#,##0.###".
constexpr int axisLabelDecimals = 3;

// An axis label: thousands grouped, at most the given decimals, trailing zeros
// dropped ("#,##0.###" with three), with the locale's separators.
QString axisLabel(double value, const QLocale& locale, int decimals = axisLabelDecimals);

// Gives both axes of the chart such labels, in the user's regional format. The
// view of all points keeps three decimals; a view zoomed or moved away from it
// gives its labels as many decimals as its tick spacing needs, so that deep in
// no two ticks read the same.
void useNumberAxes(QCustomPlot& chart);

// Records the chart's present ranges as its view of all points.
void markViewOfAllPoints(QCustomPlot& chart);

} // namespace qtdisplay
