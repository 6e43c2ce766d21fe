#include "cli/report_writer.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <string_view>

namespace waveguide_sweep {

namespace {

// Room for any number's text: "-1.2345678901234567e-308" and long double's "-1.23457e+4932".
using Room = std::array<char, 32>;

// The text as it is made, handed on whenever a piece is full: a row never
// makes a string of its own.
class Pieces {
public:
    explicit Pieces(TextSink& sink) : sink_(sink) { text_.reserve(2 * pieceSize); }

    void put(std::string_view text) { text_.append(text); }
    void put(char c) { text_ += c; }
    void putSpaces(std::size_t count) { text_.append(count, ' '); }
    void rowDone()
    {
        if (text_.size() >= pieceSize) sink_.take(text_);
    }
    void finish() { sink_.take(text_); }

private:
    static constexpr std::size_t pieceSize = 1 << 16;

    TextSink& sink_;
    std::string text_;
};

template <typename... Ways>
struct Overloaded : Ways... {
    using Ways::operator()...;
};
template <typename... Ways>
Overloaded(Ways...) -> Overloaded<Ways...>; // clang deduces no aggregate's arguments

// Every digit a double needs to be read back, "." whatever the regional settings.
std::string_view exactNumber(double value, Room& room)
{
    return {room.data(), std::to_chars(room.data(), room.data() + room.size(), value).ptr};
}

// Six significant digits in the column's unit. A metre count near a double's
// end shown in millimetres is beyond a double, not beyond long double.
std::string_view shownNumber(double value, double unit, Room& room)
{
    constexpr auto general = std::chars_format::general;
    char* const first = room.data();
    char* const last = first + room.size();
    const double shown = value / unit;
    const char* const end = std::isfinite(shown) ? std::to_chars(first, last, shown, general, 6).ptr
                                                 : std::to_chars(first, last, value / (long double)unit, general, 6).ptr;
    return {first, end};
}

// As JSON says it: a number beyond a double is nothing.
std::string_view shownCell(const ReportCell& cell, const ReportColumn& column, Room& room)
{
    constexpr std::string_view nothing = "—";
    return std::visit(Overloaded{[nothing](std::monostate) { return nothing; },
                                 [&](double value) {
                                     return std::isfinite(value) ? shownNumber(value, column.shownUnit, room) : nothing;
                                 },
                                 [](bool yes) { return std::string_view(yes ? "yes" : "no"); },
                                 [](const std::string& name) { return std::string_view(name); }},
                      cell);
}

// A name in CSV: as it is, or quoted where it holds a comma ("TE12,1"), a
// quote doubled inside (RFC 4180).
void putCsvName(Pieces& out, const std::string& name)
{
    if (name.find_first_of(",\"\n") == std::string::npos) return out.put(name);
    out.put('"');
    for (const char c : name) out.put(c == '"' ? std::string_view("\"\"") : std::string_view(&c, 1));
    out.put('"');
}

// JSON has no infinity: a number beyond a double is null there, empty in CSV.
void putWrittenCell(Pieces& out, const ReportCell& cell, bool json, Room& room)
{
    const std::string_view nothing = json ? "null" : "";
    std::visit(Overloaded{[&](std::monostate) { out.put(nothing); },
                          [&](double value) { out.put(std::isfinite(value) ? exactNumber(value, room) : nothing); },
                          [&](bool yes) { out.put(yes ? "true" : "false"); },
                          [&](const std::string& name) {
                              if (!json) return putCsvName(out, name);
                              out.put('"');
                              out.put(name);
                              out.put('"');
                          }},
               cell);
}

// The width a terminal gives a UTF-8 text, one column a code point ("—" is one).
std::size_t widthOf(std::string_view text)
{
    const auto startsACodePoint = [](char byte) { return (static_cast<unsigned char>(byte) & 0xC0) != 0x80; };
    return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), startsACodePoint));
}

// Each column as wide as its widest heading or cell.
std::vector<std::size_t> tableWidths(const std::vector<ReportColumn>& columns, const RowMaker& makeRows)
{
    std::vector<std::size_t> widths;
    for (const ReportColumn& column : columns) widths.push_back(widthOf(column.heading));
    Room room;
    makeRows([&](std::span<const ReportCell> row) {
        for (std::size_t k = 0; k < row.size(); ++k)
            widths[k] = std::max(widths[k], widthOf(shownCell(row[k], columns[k], room)));
    });
    return widths;
}

// Two spaces between columns, none after the last.
template <typename TextOf>
void putTableLine(Pieces& out, const std::vector<std::size_t>& widths, TextOf textOf)
{
    for (std::size_t k = 0; k < widths.size(); ++k) {
        const std::string_view text = textOf(k);
        out.put(text);
        if (k + 1 < widths.size()) out.putSpaces(widths[k] - widthOf(text) + 2);
    }
    out.put('\n');
    out.rowDone();
}

void putTable(Pieces& out, const std::vector<std::string>& notes, const std::vector<ReportColumn>& columns,
              const std::vector<std::size_t>& widths, const RowMaker& makeRows)
{
    for (const std::string& note : notes) {
        out.put("# ");
        out.put(note);
        out.put('\n');
    }
    putTableLine(out, widths, [&columns](std::size_t k) { return std::string_view(columns[k].heading); });
    Room room;
    makeRows([&](std::span<const ReportCell> row) {
        putTableLine(out, widths, [&](std::size_t k) { return shownCell(row[k], columns[k], room); });
    });
}

void putCsv(Pieces& out, const std::vector<ReportColumn>& columns, const RowMaker& makeRows)
{
    for (std::size_t k = 0; k < columns.size(); ++k) {
        if (k > 0) out.put(',');
        out.put(columns[k].key);
    }
    out.put('\n');
    Room room;
    makeRows([&](std::span<const ReportCell> row) {
        for (std::size_t k = 0; k < row.size(); ++k) {
            if (k > 0) out.put(',');
            putWrittenCell(out, row[k], false, room);
        }
        out.put('\n');
        out.rowDone();
    });
}

void putJson(Pieces& out, const std::vector<ReportColumn>& columns, const RowMaker& makeRows)
{
    out.put('[');
    bool first = true;
    Room room;
    makeRows([&](std::span<const ReportCell> row) {
        out.put(first ? "\n  {" : ",\n  {");
        first = false;
        for (std::size_t k = 0; k < row.size(); ++k) {
            out.put(k == 0 ? "\"" : ", \"");
            out.put(columns[k].key);
            out.put("\": ");
            putWrittenCell(out, row[k], true, room);
        }
        out.put('}');
        out.rowDone();
    });
    out.put("\n]\n");
}

} // namespace

void writeReport(const std::vector<std::string>& notes, const std::vector<ReportColumn>& columns,
                 const RowMaker& makeRows, ReportFormat format, TextSink& sink)
{
    std::vector<std::size_t> widths;
    if (format == ReportFormat::table)
        widths = tableWidths(columns, makeRows);
    else
        makeRows([](std::span<const ReportCell>) {});
    sink.settled();
    Pieces out(sink);
    switch (format) {
    case ReportFormat::table: putTable(out, notes, columns, widths, makeRows); break;
    case ReportFormat::csv: putCsv(out, columns, makeRows); break;
    case ReportFormat::json: putJson(out, columns, makeRows); break;
    }
    out.finish();
}

void writeReport(const Report& report, ReportFormat format, TextSink& sink)
{
    writeReport(
        report.notes, report.columns,
        [&report](const RowTaker& take) {
            for (const std::vector<ReportCell>& row : report.rows) take(row);
        },
        format, sink);
}

} // namespace waveguide_sweep
