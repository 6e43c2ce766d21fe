#pragma once

#include "common/chart_point.hpp"

#include <array>
#include <span>
#include <string>
#include <string_view>

namespace common {

// Lines of CSV text: a table's header line and rows, appended to a text one
// at a time. Fields are separated by ";" when the numbers' decimal separator
// is "," and by "," otherwise, the way a spreadsheet of the same language
// splits them; a field holding the field separator, a quote or a line break
// is quoted. Every line ends in CRLF.
class CsvWriter {
public:
    explicit CsvWriter(char decimalSeparator);

    void appendRow(std::string& text, std::span<const std::string_view> fields) const;

private:
    char fieldSeparator_;
    std::array<bool, 256> quoted_; // the characters that put a field in quotes
};

// The two column names of a chart's header line, as the user should read them.
struct CsvColumns {
    std::string_view x; // "Частота (Гц)"
    std::string_view y; // "K"
};

// How a point without a value (NaN) is written: as the number display shows
// it, "NAN", or as an empty field, which spreadsheets and pandas read as a
// missing number rather than turning the column into text.
enum class NoValue { nan, empty };

// A chart's points as CSV under that header line, in the given order, each
// number as the number display shows it with the given decimal separator.
std::string csvText(const CsvColumns& columns, std::span<const ChartPoint> points, char decimalSeparator,
                    NoValue noValue = NoValue::nan);

// One of a chart's curves, under the name its legend gives it.
struct CsvCurve {
    std::string_view name; // "TE10"
    std::span<const ChartPoint> points;
};

// A chart's curves as CSV, side by side. One curve is the file above. Curves
// on the same x, point by point, share the x column, each with a y column
// headed "name: y"; curves on different x have an x and a y column each,
// "name: x" and "name: y", a curve's fields left empty past its last point.
std::string curvesCsvText(const CsvColumns& columns, std::span<const CsvCurve> curves, char decimalSeparator,
                          NoValue noValue = NoValue::nan);

} // namespace common
