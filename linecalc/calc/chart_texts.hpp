#pragma once

#include "linecalc/calc/line_sweep.hpp"

#include <string>
#include <string_view>
#include <vector>

// What the charts of a tab say in words: the read-out of a point, and a text
// alternative of a whole chart for whoever cannot see it.
namespace linecalc {

// A read-out's number: four significant digits, enough to read a curve by,
// in fixed notation (9.243, 0.05922, 4987), as the results write it beyond;
// the user's decimal separator.
std::string readoutNumber(double value);

// "TE10: 9.243 ГГц, 0.05922 дБ/м": the curve, then x and y in the axes' units.
std::string pointReadout(std::string_view curve, double x, std::string_view xUnit, double y, std::string_view yUnit);

// A chart's curves and their ranges over the band, a curve each:
// "Затухание, дБ/м: TE10 от 8.2 до 12.4 ГГц, от 0.1089 до 0.1563". The
// frequencies are in GHz, those where the curve has a value.
std::string chartSummary(const LineSweep& sweep, std::vector<double> SweepCurve::*values, std::string_view quantity);

} // namespace linecalc
