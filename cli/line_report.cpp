#include "cli/line_report.hpp"

#include "common/lines/quantity_entry.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstddef>

namespace waveguide_sweep {

namespace {

// Six significant digits, "." whatever the regional settings.
std::string shortNumber(double value)
{
    std::array<char, 32> digits{};
    const auto end =
        std::to_chars(digits.data(), digits.data() + digits.size(), value, std::chars_format::general, 6).ptr;
    return std::string(digits.data(), end);
}

template <typename... Ways>
struct Overloaded : Ways... {
    using Ways::operator()...;
};
template <typename... Ways>
Overloaded(Ways...) -> Overloaded<Ways...>; // clang deduces no aggregate's arguments

std::string shownCell(const ReportCell& cell, const ReportColumn& column)
{
    return std::visit(Overloaded{[](std::monostate) -> std::string { return "—"; },
                                 [&column](double value) { return shortNumber(value / column.shownUnit); },
                                 [](bool yes) -> std::string { return yes ? "yes" : "no"; },
                                 [](const std::string& name) { return name; }},
                      cell);
}

// A name in CSV: as it is, or quoted where it holds a comma ("TE12,1"), a
// quote doubled inside (RFC 4180).
std::string csvName(const std::string& name)
{
    if (name.find_first_of(",\"\n") == std::string::npos) return name;
    std::string quoted = "\"";
    for (const char c : name) quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
    return quoted + '"';
}

// JSON has no infinity: a number beyond a double is null there, empty in CSV.
std::string writtenCell(const ReportCell& cell, bool json)
{
    const std::string none = json ? "null" : "";
    return std::visit(Overloaded{[&none](std::monostate) { return none; },
                                 [&none](double value) {
                                     return std::isfinite(value) ? common::lines::exactText(value) : none;
                                 },
                                 [](bool yes) -> std::string { return yes ? "true" : "false"; },
                                 [json](const std::string& name) { return json ? '"' + name + '"' : csvName(name); }},
                      cell);
}

// The width a terminal gives a UTF-8 text, one column a code point ("—" is one).
std::size_t widthOf(const std::string& text)
{
    const auto startsACodePoint = [](char byte) { return (static_cast<unsigned char>(byte) & 0xC0) != 0x80; };
    return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), startsACodePoint));
}

std::string tableText(const Report& report)
{
    std::vector<std::vector<std::string>> lines(1);
    for (const ReportColumn& column : report.columns) lines[0].push_back(column.heading);
    for (const auto& row : report.rows) {
        lines.emplace_back();
        for (std::size_t k = 0; k < row.size(); ++k) lines.back().push_back(shownCell(row[k], report.columns[k]));
    }
    std::vector<std::size_t> widths(report.columns.size(), 0);
    for (const auto& line : lines)
        for (std::size_t k = 0; k < line.size(); ++k) widths[k] = std::max(widths[k], widthOf(line[k]));

    std::string text;
    for (const std::string& note : report.notes) text += "# " + note + '\n';
    for (const auto& line : lines) {
        std::string shown;
        for (std::size_t k = 0; k < line.size(); ++k) {
            shown += line[k];
            if (k + 1 < line.size()) shown += std::string(widths[k] - widthOf(line[k]) + 2, ' ');
        }
        text += shown + '\n';
    }
    return text;
}

std::string csvText(const Report& report)
{
    std::string text;
    for (const ReportColumn& column : report.columns) text += (text.empty() ? "" : ",") + column.key;
    text += '\n';
    for (const auto& row : report.rows) {
        for (std::size_t k = 0; k < row.size(); ++k) text += (k == 0 ? "" : ",") + writtenCell(row[k], false);
        text += '\n';
    }
    return text;
}

std::string jsonText(const Report& report)
{
    std::string text = "[";
    for (std::size_t r = 0; r < report.rows.size(); ++r) {
        text += r == 0 ? "\n  {" : ",\n  {";
        for (std::size_t k = 0; k < report.columns.size(); ++k)
            text += (k == 0 ? "\"" : ", \"") + report.columns[k].key + "\": " + writtenCell(report.rows[r][k], true);
        text += '}';
    }
    return text + "\n]\n";
}

} // namespace

void writeReport(const Report& report, ReportFormat format, TextSink& sink)
{
    std::string text;
    switch (format) {
    case ReportFormat::table: text = tableText(report); break;
    case ReportFormat::csv: text = csvText(report); break;
    case ReportFormat::json: text = jsonText(report); break;
    }
    sink.take(text);
}

} // namespace waveguide_sweep
