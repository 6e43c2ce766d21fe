#include "cli/command_line.hpp"

#include <csignal>

int main(int argc, char** argv)
{
    // A file-size limit refuses the write (EFBIG), reported as any failed
    // write is, instead of ending the program with a file half written.
    std::signal(SIGXFSZ, SIG_IGN);
    return waveguide_sweep::runCommandLine(argc, argv);
}
