#include "cli/output_file.hpp"

#include <cerrno>
#include <unistd.h>
#include <utility>

namespace waveguide_sweep {

void WholeFile::take(std::string& piece)
{
    file_.write(piece);
    piece.clear();
}

void StandardOutput::take(std::string& piece)
{
    pieces_.push_back(std::move(piece));
    piece.clear();
}

void StandardOutput::finish()
{
    for (const std::string& piece : pieces_)
        if (!common::writeAll(STDOUT_FILENO, piece)) throw common::writeFailure("стандартный вывод", errno);
}

} // namespace waveguide_sweep
