#pragma once

#include "common/chart_point.hpp"

#include <span>
#include <string>
#include <string_view>

namespace common {

// One column of a table: its name in the header line, then its fields from
// the top down.
struct CsvColumn {
    std::string_view name;
    std::span<const std::string> fields;
};

// A table as CSV: the header line, then one line per row, the columns side by
// side; every column holds as many fields as the first. Fields are separated
// by ";" when the numbers' decimal separator is "," and by "," otherwise, the
// way a spreadsheet of the same language splits them; a field holding the
// field separator, a quote or a line break is quoted. Every line ends in CRLF.
std::string csvText(std::span<const CsvColumn> columns, char decimalSeparator);

// The two column names of a chart's header line, as the user should read them.
struct CsvColumns {
    std::string_view x; // "Частота, Гц"
    std::string_view y; // "K"
};

// A chart's points as that table, in the given order, each number as the
// number display shows it with the given decimal separator.
std::string csvText(const CsvColumns& columns, std::span<const ChartPoint> points, char decimalSeparator);

} // namespace common
