#include "cli/output_file.hpp"

#include "common/errors.hpp"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace waveguide_sweep {

namespace {

[[noreturn]] void cannotWrite(std::string_view where, int error)
{
    throw common::CommandError("Не удалось записать " + std::string(where) + ": " + std::strerror(error));
}

std::string fileNamed(const std::string& path) { return "файл «" + path + "»"; }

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

// The text in a file of its own, flushed to the disk and closed; false with
// errno set at the first step that fails.
bool writeClosed(int descriptor, std::string_view text, mode_t permissions)
{
    const bool written = writeAll(descriptor, text) && ::fchmod(descriptor, permissions) == 0 && ::fsync(descriptor) == 0;
    const int error = errno;
    const bool closed = ::close(descriptor) == 0;
    if (!written) errno = error;
    return written && closed;
}

} // namespace

void writeWholeFile(const std::string& path, std::string_view text)
{
    std::string temporary = path + ".XXXXXX";
    const int descriptor = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (descriptor < 0) cannotWrite(fileNamed(path), errno);
    if (writeClosed(descriptor, text, permissionsFor(path)) && ::rename(temporary.c_str(), path.c_str()) == 0)
        return;
    const int error = errno;
    ::unlink(temporary.c_str());
    cannotWrite(fileNamed(path), error);
}

void writeStandardOutput(std::string_view text)
{
    if (!writeAll(STDOUT_FILENO, text)) cannotWrite("стандартный вывод", errno);
}

} // namespace waveguide_sweep
