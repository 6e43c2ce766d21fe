// Any doubles, whatever their bits (infinities, NaNs, subnormals, 1e308), in
// the cells of a report, with yes or no, names and empty cells between them,
// written in every format: the table never says nan or inf and has a line a
// row; CSV has a line a row, and its number reads back as the double it was,
// or is empty where the double is no number JSON could write.

#include "fuzz_checks.hpp"
#include "cli/report_writer.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

using fuzz_checks::check;

using namespace waveguide_sweep;

class Kept : public TextSink {
public:
    void take(std::string& piece) override
    {
        text += piece;
        piece.clear();
    }
    void finish() override {}

    std::string text;
};

// In the millimetres of a metre count, and in GHz, as the reports show them.
const std::vector<ReportColumn> columns = {
    {"exact", "exact"}, {"length (mm)", "length_m", 1e-3}, {"f (GHz)", "frequency_hz", 1e9}, {"any", "any"}};

const char* const names[] = {"TE10", "TE12,1", "TE01/TM11", "say \"TEM\""};

// A row from 3 x 8 bytes of doubles and one that picks the last cell.
Report reportOf(const std::uint8_t* data, std::size_t size)
{
    Report report{.notes = {"fuzzed"}, .columns = columns, .rows = {}};
    constexpr std::size_t rowBytes = 3 * sizeof(double) + 1;
    for (; size >= rowBytes; data += rowBytes, size -= rowBytes) {
        double values[3];
        std::memcpy(values, data, sizeof values);
        const std::uint8_t pick = data[sizeof values];
        ReportCell last;
        if (pick % 4 == 1) last = bool(pick & 4);
        if (pick % 4 == 2) last = std::string(names[(pick >> 2) % 4]);
        if (pick % 4 == 3) last = values[0];
        report.rows.push_back({values[0], values[1], values[2], last});
    }
    return report;
}

std::string written(const Report& report, ReportFormat format)
{
    Kept sink;
    writeReport(report, format, sink);
    return sink.text;
}

std::size_t linesIn(const std::string& text) { return std::size_t(std::count(text.begin(), text.end(), '\n')); }

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const Report report = reportOf(data, size);

    const std::string table = written(report, ReportFormat::table);
    check(table.find("nan") == std::string::npos && table.find("inf") == std::string::npos);
    check(linesIn(table) == report.notes.size() + 1 + report.rows.size());

    const std::string json = written(report, ReportFormat::json);
    check(json.find("nan") == std::string::npos && json.find("inf") == std::string::npos);

    const std::string csv = written(report, ReportFormat::csv);
    check(linesIn(csv) == 1 + report.rows.size());
    std::size_t line = csv.find('\n') + 1;
    for (const std::vector<ReportCell>& row : report.rows) {
        const double value = std::get<double>(row[0]);
        const std::size_t comma = csv.find(',', line);
        double read = 0;
        const auto [end, fault] = std::from_chars(csv.data() + line, csv.data() + comma, read);
        if (std::isfinite(value))
            check(fault == std::errc() && end == csv.data() + comma && std::memcmp(&read, &value, sizeof read) == 0);
        else
            check(comma == line);
        line = csv.find('\n', line) + 1;
    }
    return 0;
}
