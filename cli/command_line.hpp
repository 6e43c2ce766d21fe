#pragma once

namespace waveguide_sweep {

// The whole program: reads the command line, runs the sweep it names and
// writes it out. Returns the exit status: 0, 1 when the calculation or the
// writing fails, 2 for a command line it cannot read.
int runCommandLine(int argc, char** argv);

} // namespace waveguide_sweep
