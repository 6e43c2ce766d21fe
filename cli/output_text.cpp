#include "cli/output_text.hpp"

#include "common/chart_columns.hpp"
#include "common/csv_export.hpp"
#include "common/touchstone_export.hpp"

namespace waveguide_sweep {

namespace {

std::string tableText(const CapturedSweep& sweep)
{
    std::string out;
    for (const ShownValue& value : sweep.values) out += "# " + value.name + ' ' + value.text + '\n';
    for (std::size_t k = 0; k < sweep.frequencies.size(); ++k) {
        out += sweep.frequencies[k];
        out += '\t';
        out += sweep.amplitudes[k];
        out += '\t';
        out += sweep.phases[k];
        out += '\n';
    }
    return out;
}

// The lists' texts already carry ".", so the fields are split by ",".
std::string csvText(const CapturedSweep& sweep)
{
    const common::CsvColumn columns[] = {{common::chartColumns.frequency, sweep.frequencies},
                                         {common::chartColumns.amplitude, sweep.amplitudes},
                                         {common::chartColumns.phase, sweep.phases}};
    return common::csvText(columns, '.');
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
