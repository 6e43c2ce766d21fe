#pragma once

#include "common/chart_point.hpp"

#include <span>
#include <string>
#include <string_view>

namespace common {

// The two column names of the header line, as the user should read them.
struct CsvColumns {
    std::string_view x; // "Частота (Гц)"
    std::string_view y; // "K"
};

// A chart's points as CSV: the header line, then one line per point in the
// given order, each number as the number display shows it with the given
// decimal separator. Fields are separated by ";" when that separator is ","
// and by "," otherwise, the way a spreadsheet of the same language splits
// them; a field holding the field separator, a quote or a line break is
// quoted. Every line ends in CRLF.
std::string csvText(const CsvColumns& columns, std::span<const ChartPoint> points, char decimalSeparator);

} // namespace common
