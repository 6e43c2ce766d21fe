/*
 * Builds the `line` command and gives its three subcommands the same output option and the same
 * `analysis`, which the one the user names sets.
 */
#include "cli/line_command.hpp"

namespace waveguide_sweep {

void addLineCommand(CLI::App& app, const OutputOption& addOutput, LineAnalysis& analysis)
{
    CLI::App& line = *app.add_subcommand("line", "Real lines in SI units: exact constants, a filling, the walls' "
                                                 "metal; values with units, \".\" whatever the regional settings.");
    // Exactly one subcommand is required; a bare `line` would otherwise parse and leave `analysis`
    // untouched.
    line.require_subcommand(1);
    addRectLine(line, addOutput, analysis);
    addCoaxLine(line, addOutput, analysis);
    addCircLine(line, addOutput, analysis);
}

} // namespace waveguide_sweep
