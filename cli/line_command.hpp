#pragma once

#include "cli/output_file.hpp"

#include <CLI/CLI.hpp>

#include <functional>

namespace waveguide_sweep {

// What a `line` command writes once read: its analysis into the sink. Throws
// common::CommandError, its message naming the option, for values the
// analysis refuses.
using LineAnalysis = std::function<void(TextSink&)>;

// Adds the program's -o to a command.
using OutputOption = std::function<void(CLI::App&)>;

// `line rect`: a real rectangular guide's modes, their cutoffs and conductor
// losses, at one frequency; or the standard guides that carry a band.
// `line coax`: a coaxial line's TEM (impedance, losses, peak power) and its
// higher modes' cutoffs; or, from an impedance and one radius, the other.
// `line circ`: a circular guide's modes and their losses; or the radii that
// carry a band in TE11 alone. Each, with --fmin and --fmax, sweeps its
// fundamental (or a guide's --mode) over a band instead, a row a frequency
// (line_frequency_sweep.hpp). Fillings and metals by value or by their
// handbook name. Values take units ("22.86mm", "10GHz"); each line has the
// program's -o; once read, the command sets `analysis`.
void addLineCommand(CLI::App& app, const OutputOption& addOutput, LineAnalysis& analysis);

// Each line's subcommand, in a file of its own.
void addRectLine(CLI::App& line, const OutputOption& addOutput, LineAnalysis& analysis);
void addCoaxLine(CLI::App& line, const OutputOption& addOutput, LineAnalysis& analysis);
void addCircLine(CLI::App& line, const OutputOption& addOutput, LineAnalysis& analysis);

} // namespace waveguide_sweep
