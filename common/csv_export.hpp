#pragma once

#include "common/chart_point.hpp"

#include <span>
#include <string>
#include <string_view>
#include <utility>

namespace common {

// A table as CSV text, built row by row: the header line, then one line per
// row. Fields are separated by ";" when the numbers' decimal separator is ","
// and by "," otherwise, the way a spreadsheet of the same language splits
// them; a field holding the field separator, a quote or a line break is
// quoted. Every line ends in CRLF.
class CsvTable {
public:
    CsvTable(std::span<const std::string_view> header, char decimalSeparator);

    // Room for that many more bytes, so that a long table is not copied as it grows.
    void reserve(std::size_t bytes) { text_.reserve(text_.size() + bytes); }
    void addRow(std::span<const std::string_view> fields);
    const std::string& text() const { return text_; }
    std::string takeText() { return std::move(text_); }

private:
    char fieldSeparator_;
    std::string text_;
};

// The two column names of a chart's header line, as the user should read them.
struct CsvColumns {
    std::string_view x; // "Частота, Гц"
    std::string_view y; // "K"
};

// A chart's points as that table, in the given order, each number as the
// number display shows it with the given decimal separator.
std::string csvText(const CsvColumns& columns, std::span<const ChartPoint> points, char decimalSeparator);

} // namespace common
