#include "common/csv_export.hpp"

#include "common/number_display.hpp"

#include <vector>

namespace common {

namespace {

// RFC 4180 ends records in CRLF; spreadsheets read LF as well, but some
// strict importers do not read a lone LF.
constexpr std::string_view lineEnd = "\r\n";

char fieldSeparatorFor(char decimalSeparator) { return decimalSeparator == ',' ? ';' : ','; }

void appendField(std::string& out, std::string_view field, char fieldSeparator)
{
    const char mustQuote[] = {fieldSeparator, '"', '\r', '\n', '\0'};
    if (field.find_first_of(mustQuote) == std::string_view::npos) {
        out += field;
        return;
    }
    out += '"';
    for (const char c : field) {
        if (c == '"') out += '"';
        out += c;
    }
    out += '"';
}

template <typename FieldOf>
void appendRecord(std::string& out, std::span<const CsvColumn> columns, char fieldSeparator, FieldOf fieldOf)
{
    for (std::size_t k = 0; k < columns.size(); ++k) {
        if (k > 0) out += fieldSeparator;
        appendField(out, fieldOf(columns[k]), fieldSeparator);
    }
    out += lineEnd;
}

} // namespace

std::string csvText(std::span<const CsvColumn> columns, char decimalSeparator)
{
    const char fieldSeparator = fieldSeparatorFor(decimalSeparator);
    const std::size_t rows = columns.empty() ? 0 : columns.front().fields.size();
    std::string out;
    appendRecord(out, columns, fieldSeparator, [](const CsvColumn& column) { return column.name; });
    for (std::size_t row = 0; row < rows; ++row)
        appendRecord(out, columns, fieldSeparator,
                     [row](const CsvColumn& column) -> std::string_view { return column.fields[row]; });
    return out;
}

std::string csvText(const CsvColumns& columns, std::span<const ChartPoint> points, char decimalSeparator)
{
    std::vector<std::string> xs, ys;
    xs.reserve(points.size());
    ys.reserve(points.size());
    for (const ChartPoint& point : points) {
        xs.push_back(formatNumber(point.x, decimalSeparator));
        ys.push_back(formatNumber(point.y, decimalSeparator));
    }
    const CsvColumn table[] = {{columns.x, xs}, {columns.y, ys}};
    return csvText(table, decimalSeparator);
}

} // namespace common
