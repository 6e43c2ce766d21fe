#pragma once

#include <string>
#include <variant>
#include <vector>

namespace waveguide_sweep {

// What a line's analysis found, a row a mode or a guide, for a person to read
// or a script to take.
struct ReportColumn {
    std::string heading; // the table's, with its unit: "cutoff (GHz)"
    std::string key;     // CSV's and JSON's, with the SI unit: "cutoff_hz"
    double shownUnit = 1; // the table shows a number in this many SI units (1e9 for GHz)
};

// Nothing (not met, as a loss below cutoff), a number in SI units, a yes or no, a name.
using ReportCell = std::variant<std::monostate, double, bool, std::string>;

// A report of a few rows, kept whole until it is written (report_writer.hpp).
struct Report {
    std::vector<std::string> notes; // the table's "# " lines above it: what was analysed
    std::vector<ReportColumn> columns;
    std::vector<std::vector<ReportCell>> rows;
};

enum class ReportFormat {
    table, // the notes, then aligned columns, six significant digits in the headings' units; "—" for nothing
    csv,   // the keys, then a line a row, every number exact in SI units; empty for nothing
    json,  // an array of one object a row, keyed as CSV is, null for nothing
};

} // namespace waveguide_sweep
