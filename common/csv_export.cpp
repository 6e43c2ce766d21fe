#include "common/csv_export.hpp"

#include "common/number_display.hpp"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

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
    // The cast keeps bytes of 0x80 and above, such as those of Cyrillic names, from becoming
    // negative indexes where char is signed.
    for (const char c : {fieldSeparator, '"', '\r', '\n'}) set[static_cast<unsigned char>(c)] = true;
    return set;
}

bool mustQuote(std::string_view field, const QuoteSet& quoted)
{
    // The loop has no early exit, and an empty field leaves this false, so it is written as
    // nothing between its separators.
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
        // A quote inside a quoted field is doubled: a"b is written as "a""b".
        if (c == '"') out += '"';
        out += c;
    }
    out += '"';
}

// A number's field: as the number display writes it, or empty where there is none.
class Numbers {
public:
    Numbers(char decimalSeparator, NoValue noValue) : separator_(decimalSeparator), noValue_(noValue) {}

    std::string operator()(double value) const
    {
        return noValue_ == NoValue::empty && std::isnan(value) ? std::string() : formatNumber(value, separator_);
    }

private:
    char separator_;
    NoValue noValue_;
};

// Each curve is held against the first, length included, with exact equality. A NaN x equals
// nothing, not even itself, so it sends the curves to separate x columns.
bool shareTheirX(std::span<const CsvCurve> curves)
{
    const auto sameX = [](ChartPoint a, ChartPoint b) { return a.x == b.x; };
    return std::ranges::all_of(curves, [&](const CsvCurve& curve) {
        return std::ranges::equal(curve.points, curves.front().points, sameX);
    });
}

std::string namedColumn(std::string_view column, std::string_view curve)
{
    return std::string(curve) + ": " + std::string(column);
}

// A table made a field at a time, each row written out as it ends.
class CsvTable {
public:
    explicit CsvTable(char decimalSeparator) : csv_(decimalSeparator) {}

    void add(std::string field) { fields_.push_back(std::move(field)); }

    void endRow()
    {
        // The views point into the strings of fields_, so the fields may be cleared only after the
        // row is appended.
        const std::vector<std::string_view> row(fields_.begin(), fields_.end());
        csv_.appendRow(text_, row);
        fields_.clear();
    }

    const std::string& text() const { return text_; }

private:
    CsvWriter csv_;
    std::string text_;
    std::vector<std::string> fields_;
};

std::string sharedXText(const CsvColumns& columns, std::span<const CsvCurve> curves, char decimalSeparator,
                        const Numbers& number)
{
    CsvTable table(decimalSeparator);
    table.add(std::string(columns.x));
    for (const CsvCurve& curve : curves) table.add(namedColumn(columns.y, curve.name));
    table.endRow();
    for (std::size_t row = 0; row < curves.front().points.size(); ++row) {
        table.add(number(curves.front().points[row].x));
        for (const CsvCurve& curve : curves) table.add(number(curve.points[row].y));
        table.endRow();
    }
    return table.text();
}

std::string ownXText(const CsvColumns& columns, std::span<const CsvCurve> curves, char decimalSeparator,
                     const Numbers& number)
{
    CsvTable table(decimalSeparator);
    for (const CsvCurve& curve : curves) {
        table.add(namedColumn(columns.x, curve.name));
        table.add(namedColumn(columns.y, curve.name));
    }
    table.endRow();
    const std::size_t rows = std::ranges::max(curves, {}, [](const CsvCurve& curve) { return curve.points.size(); })
                                 .points.size();
    for (std::size_t row = 0; row < rows; ++row) {
        for (const CsvCurve& curve : curves) {
            const bool held = row < curve.points.size();
            table.add(held ? number(curve.points[row].x) : std::string());
            table.add(held ? number(curve.points[row].y) : std::string());
        }
        table.endRow();
    }
    return table.text();
}

} // namespace

// The quote set is built from fieldSeparator_, so that member must stay declared before quoted_.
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

std::string csvText(const CsvColumns& columns, std::span<const ChartPoint> points, char decimalSeparator,
                    NoValue noValue)
{
    const Numbers number(decimalSeparator, noValue);
    const CsvWriter csv(decimalSeparator);
    std::string text;
    const std::string_view header[] = {columns.x, columns.y};
    csv.appendRow(text, header);
    for (const ChartPoint& point : points) {
        const std::string x = number(point.x), y = number(point.y);
        const std::string_view row[] = {x, y};
        csv.appendRow(text, row);
    }
    return text;
}

std::string curvesCsvText(const CsvColumns& columns, std::span<const CsvCurve> curves, char decimalSeparator,
                          NoValue noValue)
{
    if (curves.size() <= 1)
        return csvText(columns, curves.empty() ? std::span<const ChartPoint>() : curves.front().points, decimalSeparator,
                       noValue);
    const Numbers number(decimalSeparator, noValue);
    return shareTheirX(curves) ? sharedXText(columns, curves, decimalSeparator, number)
                               : ownXText(columns, curves, decimalSeparator, number);
}

} // namespace common
