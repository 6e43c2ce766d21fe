#pragma once

#include "linecalc/calc/line_sweep.hpp"

#include <string>

// The sweep of a tab as the files it saves.
namespace linecalc {

// A line a frequency: the frequency (Hz), then each curve's loss (dB/m) and
// wave impedance (ohm), named by the wave, empty where it does not
// propagate; the columns named as the charts' saved data names them, the
// quantity and its unit in brackets, after the wave: "TE10: Затухание (дБ/м)"; numbers as the number display writes them with the decimal
// separator, the fields split as common::CsvWriter splits them.
std::string sweepCsv(const LineSweep& sweep, char decimalSeparator);

// The same as one JSON object, exact SI values, null where a wave does not
// propagate: {"frequency_hz": [...], "waves": [{"mode": "TE10",
// "loss_db_per_m": [...], "impedance_ohm": [...]}]}.
std::string sweepJson(const LineSweep& sweep);

// The sweep's section of the fundamental (the first curve) as a matched
// two-port in Touchstone: S21 = S12 = exp(-gamma L), S11 = S22 = 0, its
// comments naming the program, the line and the length. Throws
// common::CommandError as common::touchstoneText does.
std::string sectionTouchstone(const LineSweep& sweep, const std::string& line);

} // namespace linecalc
