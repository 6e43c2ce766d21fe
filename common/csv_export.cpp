#include "common/csv_export.hpp"

#include "common/number_display.hpp"

namespace common {

namespace {

// RFC 4180 ends records in CRLF; spreadsheets read LF as well, but some
// strict importers do not read a lone LF.
constexpr std::string_view lineEnd = "\r\n";

char fieldSeparatorFor(char decimalSeparator) { return decimalSeparator == ',' ? ';' : ','; }

bool mustQuote(std::string_view field, char fieldSeparator)
{
    for (const char c : field)
        if (c == fieldSeparator || c == '"' || c == '\r' || c == '\n') return true;
    return false;
}

void appendField(std::string& out, std::string_view field, char fieldSeparator)
{
    if (!mustQuote(field, fieldSeparator)) {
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

} // namespace

CsvTable::CsvTable(std::span<const std::string_view> header, char decimalSeparator)
    : fieldSeparator_(fieldSeparatorFor(decimalSeparator))
{
    addRow(header);
}

void CsvTable::addRow(std::span<const std::string_view> fields)
{
    for (std::size_t k = 0; k < fields.size(); ++k) {
        if (k > 0) text_ += fieldSeparator_;
        appendField(text_, fields[k], fieldSeparator_);
    }
    text_ += lineEnd;
}

std::string csvText(const CsvColumns& columns, std::span<const ChartPoint> points, char decimalSeparator)
{
    const std::string_view header[] = {columns.x, columns.y};
    CsvTable table(header, decimalSeparator);
    for (const ChartPoint& point : points) {
        const std::string x = formatNumber(point.x, decimalSeparator), y = formatNumber(point.y, decimalSeparator);
        const std::string_view row[] = {x, y};
        table.addRow(row);
    }
    return table.takeText();
}

} // namespace common
