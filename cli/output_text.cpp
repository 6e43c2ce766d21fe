#include "cli/output_text.hpp"

#include "common/chart_columns.hpp"
#include "common/csv_export.hpp"
#include "common/touchstone_export.hpp"

#include <span>
#include <string_view>

namespace waveguide_sweep {

namespace {

// Calls the function with each point's three list lines: frequency, K, phase.
template <typename TakeRow>
void forEachRow(const CapturedSweep& sweep, TakeRow takeRow)
{
    LineReader frequencies(sweep.frequencies), amplitudes(sweep.amplitudes), phases(sweep.phases);
    for (std::size_t k = 0; k < sweep.frequencies.size(); ++k) {
        const std::string_view row[] = {frequencies.next(), amplitudes.next(), phases.next()};
        takeRow(row);
    }
}

// The rows' characters: the lists' lines, each line feed standing for the
// separator or line end after each field.
std::size_t rowsSize(const CapturedSweep& sweep)
{
    return sweep.frequencies.characters() + sweep.amplitudes.characters() + sweep.phases.characters();
}

std::string tableText(const CapturedSweep& sweep)
{
    std::string out;
    for (const ShownValue& value : sweep.values) out += "# " + value.name + ' ' + value.text + '\n';
    out.reserve(out.size() + rowsSize(sweep));
    forEachRow(sweep, [&out](std::span<const std::string_view, 3> row) {
        out += row[0];
        out += '\t';
        out += row[1];
        out += '\t';
        out += row[2];
        out += '\n';
    });
    return out;
}

// The lists' texts already carry ".", so the fields are split by ",".
std::string csvText(const CapturedSweep& sweep)
{
    const std::string_view header[] = {common::chartColumns.frequency, common::chartColumns.amplitude,
                                       common::chartColumns.phase};
    common::CsvTable table(header, '.');
    // One more byte a line for the CRLF.
    table.reserve(rowsSize(sweep) + sweep.frequencies.size());
    forEachRow(sweep, [&table](std::span<const std::string_view, 3> row) { table.addRow(row); });
    return table.takeText();
}

std::string touchstoneText(const CapturedSweep& sweep)
{
    return common::touchstoneText({.amplitude = sweep.amplitudeChart, .phase = sweep.phaseChart},
                                  sweep.touchstoneComments);
}

} // namespace

std::string outputText(const CapturedSweep& sweep, OutputFormat format)
{
    switch (format) {
    case OutputFormat::table: return tableText(sweep);
    case OutputFormat::csv: return csvText(sweep);
    case OutputFormat::s2p: return touchstoneText(sweep);
    }
    return {};
}

} // namespace waveguide_sweep
