#include "cli/output_file.hpp"

#include <cerrno>
#include <unistd.h>
#include <utility>

namespace waveguide_sweep {

namespace {

void writeOut(std::string_view text)
{
    if (!common::writeAll(STDOUT_FILENO, text)) throw common::writeFailure("стандартный вывод", errno);
}

} // namespace

void WholeFile::take(std::string& piece)
{
    file_.write(piece);
    piece.clear();
}

void StandardOutput::take(std::string& piece)
{
    if (settled_)
        writeOut(piece);
    else
        pieces_.push_back(std::move(piece));
    piece.clear();
}

void StandardOutput::settled()
{
    settled_ = true;
    for (const std::string& piece : pieces_) writeOut(piece);
    pieces_.clear();
}

void StandardOutput::finish() { settled(); }

} // namespace waveguide_sweep
