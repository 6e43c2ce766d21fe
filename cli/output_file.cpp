#include "cli/output_file.hpp"

#include "cli/system_reason.hpp"
#include "common/errors.hpp"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace waveguide_sweep {

namespace {

[[noreturn]] void cannotWrite(std::string_view where, int error)
{
    throw common::CommandError("Не удалось записать " + std::string(where) + ": " + systemReason(error));
}

// Every byte, however many writes it takes; false with errno set when one fails.
bool writeAll(int descriptor, std::string_view text)
{
    while (!text.empty()) {
        const ssize_t written = ::write(descriptor, text.data(), text.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        text.remove_prefix(std::size_t(written));
    }
    return true;
}

// A file that is there keeps its permissions; a new one gets those the umask leaves.
mode_t permissionsFor(const std::string& path)
{
    struct stat existing;
    if (::stat(path.c_str(), &existing) == 0) return existing.st_mode & 07777;
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

} // namespace

WholeFile::WholeFile(const std::string& path) : path_(path), temporary_(path + ".XXXXXX")
{
    descriptor_ = ::mkostemp(temporary_.data(), O_CLOEXEC);
    if (descriptor_ < 0) fail(errno);
}

WholeFile::~WholeFile()
{
    if (named_) return;
    if (descriptor_ >= 0) ::close(descriptor_);
    ::unlink(temporary_.c_str());
}

void WholeFile::take(std::string& piece)
{
    if (!writeAll(descriptor_, piece)) fail(errno);
    piece.clear();
}

// The new file flushed to the disk and closed before it takes the name.
void WholeFile::finish()
{
    const bool written = ::fchmod(descriptor_, permissionsFor(path_)) == 0 && ::fsync(descriptor_) == 0;
    const int error = errno;
    const bool closed = ::close(descriptor_) == 0;
    descriptor_ = -1;
    if (!written) fail(error);
    if (!closed || ::rename(temporary_.c_str(), path_.c_str()) != 0) fail(errno);
    named_ = true;
}

void WholeFile::fail(int error) const { cannotWrite("файл «" + path_ + "»", error); }

void StandardOutput::take(std::string& piece)
{
    pieces_.push_back(std::move(piece));
    piece.clear();
}

void StandardOutput::finish()
{
    for (const std::string& piece : pieces_)
        if (!writeAll(STDOUT_FILENO, piece)) cannotWrite("стандартный вывод", errno);
}

} // namespace waveguide_sweep
