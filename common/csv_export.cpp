#include "common/csv_export.hpp"

#include "common/number_display.hpp"

#include <initializer_list>

namespace common {

namespace {

// RFC 4180 ends records in CRLF; spreadsheets read LF as well, but some
// strict importers do not read a lone LF.
constexpr std::string_view lineEnd = "\r\n";

char fieldSeparatorFor(char decimalSeparator) { return decimalSeparator == ',' ? ';' : ','; }

// The characters that put a field in quotes, looked up rather than compared:
// a long table has many fields to look at.
using QuoteSet = std::array<bool, 256>;

QuoteSet quoteSetFor(char fieldSeparator)
{
    QuoteSet set = {};
    for (const char c : {fieldSeparator, '"', '\r', '\n'}) set[static_cast<unsigned char>(c)] = true;
    return set;
}

bool mustQuote(std::string_view field, const QuoteSet& quoted)
{
    bool quote = false;
    for (const char c : field) quote |= quoted[static_cast<unsigned char>(c)];
    return quote;
}

void appendField(std::string& out, std::string_view field, const QuoteSet& quoted)
{
    if (!mustQuote(field, quoted)) {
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

CsvWriter::CsvWriter(char decimalSeparator)
    : fieldSeparator_(fieldSeparatorFor(decimalSeparator)), quoted_(quoteSetFor(fieldSeparator_))
{
}

void CsvWriter::appendRow(std::string& text, std::span<const std::string_view> fields) const
{
    for (std::size_t k = 0; k < fields.size(); ++k) {
        if (k > 0) text += fieldSeparator_;
        appendField(text, fields[k], quoted_);
    }
    text += lineEnd;
}

std::string csvText(const CsvColumns& columns, std::span<const ChartPoint> points, char decimalSeparator)
{
    const CsvWriter csv(decimalSeparator);
    std::string text;
    const std::string_view header[] = {columns.x, columns.y};
    csv.appendRow(text, header);
    for (const ChartPoint& point : points) {
        const std::string x = formatNumber(point.x, decimalSeparator), y = formatNumber(point.y, decimalSeparator);
        const std::string_view row[] = {x, y};
        csv.appendRow(text, row);
    }
    return text;
}

} // namespace common
