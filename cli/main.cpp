#include "cli/command_line.hpp"

int main(int argc, char** argv) { return waveguide_sweep::runCommandLine(argc, argv); }
