#pragma once

#include "cli/line_report.hpp"
#include "cli/output_file.hpp"

#include <functional>
#include <span>

// A report written as its rows are made, from the numbers into one buffer
// handed to the sink a piece at a time: what it holds does not grow with the
// rows. A number beyond a double (an overflow, a 0 / 0) is nothing, as JSON
// can say no more of it.
namespace waveguide_sweep {

using RowTaker = std::function<void(std::span<const ReportCell>)>;
// Hands each row, a cell a column, to `take` in order; made again, the rows
// are the same. Throws common::CommandError for a row it refuses.
using RowMaker = std::function<void(const RowTaker& take)>;

// Every row is made twice: once before a byte goes out, so that a refusal on
// the way leaves nothing written and the table learns its columns' widths,
// then as it is written, once the sink is told nothing but the writing can
// fail any more.
void writeReport(const std::vector<std::string>& notes, const std::vector<ReportColumn>& columns,
                 const RowMaker& makeRows, ReportFormat format, TextSink& sink);

void writeReport(const Report& report, ReportFormat format, TextSink& sink);

} // namespace waveguide_sweep
