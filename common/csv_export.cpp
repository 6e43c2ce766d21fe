#include "common/csv_export.hpp"

#include "common/number_display.hpp"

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

void appendRecord(std::string& out, std::string_view x, std::string_view y, char fieldSeparator)
{
    appendField(out, x, fieldSeparator);
    out += fieldSeparator;
    appendField(out, y, fieldSeparator);
    out += lineEnd;
}

} // namespace

std::string csvText(const CsvColumns& columns, std::span<const ChartPoint> points, char decimalSeparator)
{
    const char fieldSeparator = fieldSeparatorFor(decimalSeparator);
    std::string out;
    appendRecord(out, columns.x, columns.y, fieldSeparator);
    for (const ChartPoint& point : points)
        appendRecord(out, formatNumber(point.x, decimalSeparator), formatNumber(point.y, decimalSeparator),
                     fieldSeparator);
    return out;
}

} // namespace common
