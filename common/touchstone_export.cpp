#include "common/touchstone_export.hpp"

#include "common/checked.hpp"
#include "common/constants.hpp"
#include "common/errors.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <string_view>
#include <vector>

namespace common {

namespace {

// The format prescribes no line end; readers on every platform take LF.
constexpr std::string_view lineEnd = "\n";
constexpr std::string_view options = "# HZ S MA R 50";
// The angle written is minus the phase (see angleInDegrees), which a reader
// of the file alone could not guess. Operators in ASCII, as a reader that
// falls back to Latin-1 keeps them; no " = ", which scikit-rf takes for a
// variable's assignment.
constexpr std::string_view transmission = "S21=K*exp(-j*фаза)";

const char* const twoValuesMessage =
    "В файле Touchstone на одну частоту приходится одно значение: на графике их несколько";
const char* const unpairedMessage =
    "В файле Touchstone на каждую частоту приходятся и АЧХ, и ФЧХ: на одном из графиков есть частота, "
    "которой нет на другом";
const char* const nonFiniteMessage = "В файле Touchstone могут быть только конечные числа: на графике есть INF или NAN";

struct Row {
    double freq;
    double magnitude;
    double angle; // degrees
};

bool isFinite(const ChartPoint& p) { return std::isfinite(p.x) && std::isfinite(p.y); }

// One point per frequency, ascending. Sorting by value as well brings exact
// copies side by side, so that after dropping them any frequency left twice
// has two different values.
std::vector<ChartPoint> onePointPerFrequency(std::span<const ChartPoint> points)
{
    if (!std::all_of(points.begin(), points.end(), isFinite)) throw CommandError(nonFiniteMessage);
    std::vector<ChartPoint> sorted(points.begin(), points.end());
    const auto byFrequencyThenValue = [](const ChartPoint& a, const ChartPoint& b) {
        return a.x < b.x || (a.x == b.x && a.y < b.y);
    };
    std::sort(sorted.begin(), sorted.end(), byFrequencyThenValue);
    const auto sameFrequency = [](const ChartPoint& a, const ChartPoint& b) { return a.x == b.x; };
    const auto samePoint = [&](const ChartPoint& a, const ChartPoint& b) { return sameFrequency(a, b) && a.y == b.y; };
    sorted.erase(std::unique(sorted.begin(), sorted.end(), samePoint), sorted.end());
    if (std::adjacent_find(sorted.begin(), sorted.end(), sameFrequency) != sorted.end())
        throw CommandError(twoValuesMessage);
    return sorted;
}

// The transmission angle: a section delays the wave, so its phase shows as a
// negative angle. In extended precision the degrees come out as the double
// nearest the exact value, bar a rare double rounding; a phase whose degrees
// leave the double range overflows.
double angleInDegrees(double phase)
{
    const Ext degrees = Ext(phase) * 180 / pi;
    // + 0.0 turns the -0 of a zero phase into 0.
    return (-degrees).toDouble() + 0.0;
}

std::vector<Row> rowsOf(const SectionCharts& charts)
{
    const std::vector<ChartPoint> amplitude = onePointPerFrequency(charts.amplitude);
    const std::vector<ChartPoint> phase = onePointPerFrequency(charts.phase);
    const bool paired = std::equal(amplitude.begin(), amplitude.end(), phase.begin(), phase.end(),
                                   [](const ChartPoint& a, const ChartPoint& p) { return a.x == p.x; });
    if (!paired) throw CommandError(unpairedMessage);
    std::vector<Row> rows;
    rows.reserve(amplitude.size());
    for (std::size_t i = 0; i < amplitude.size(); ++i)
        rows.push_back({amplitude[i].x, amplitude[i].y, angleInDegrees(phase[i].y)});
    return rows;
}

// "%.17g" without printf: the C locale of the window library would write a
// decimal comma.
void appendNumber(std::string& out, double value)
{
    std::array<char, 32> text; // at most "-d.dddddddddddddddde-308"
    char* const end = std::to_chars(text.data(), text.data() + text.size(), value, std::chars_format::general, 17).ptr;
    out.append(text.data(), end);
}

// A line break inside a comment would end it early and turn the rest into a
// data line, so each line of the text gets its own "!".
void appendComment(std::string& out, std::string_view text)
{
    while (true) {
        const std::size_t breakAt = text.find_first_of("\r\n");
        const std::string_view line = text.substr(0, breakAt);
        out += '!';
        if (!line.empty()) {
            out += ' ';
            out += line;
        }
        out += lineEnd;
        if (breakAt == std::string_view::npos) return;
        const bool crlf = text.substr(breakAt, 2) == "\r\n";
        text.remove_prefix(breakAt + (crlf ? 2 : 1));
    }
}

void appendRow(std::string& out, const Row& row)
{
    // Two-port order S11 S21 S12 S22; the section is matched and reciprocal.
    const std::array<double, 9> numbers = {row.freq, 0, 0, row.magnitude, row.angle, row.magnitude, row.angle, 0, 0};
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        if (i > 0) out += ' ';
        appendNumber(out, numbers[i]);
    }
    out += lineEnd;
}

} // namespace

std::string touchstoneText(const SectionCharts& charts, std::span<const std::string> comments)
{
    const std::vector<Row> rows = rowsOf(charts);
    std::string out;
    for (const std::string& comment : comments) appendComment(out, comment);
    appendComment(out, transmission);
    out += options;
    out += lineEnd;
    for (const Row& row : rows) appendRow(out, row);
    return out;
}

} // namespace common
