#include "common/whole_file.hpp"

#include "common/system_reason.hpp"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace common {

namespace {

// Linux's limit on the links followed in one name.
constexpr int linksAtMost = 40;

// The folder part of a name, its last "/" included; empty for a name in the current folder.
std::string folderOf(const std::string& name) { return name.substr(0, name.rfind('/') + 1); }

// The name of the file a name stands for once its links are followed, as the
// system follows them, the last one possibly naming no file yet; nullopt past
// the system's limit on links. What cannot be looked at is left to the
// writing to report.
std::optional<std::string> followLinks(std::string name)
{
    for (int followed = 0; followed <= linksAtMost; ++followed) {
        struct stat status;
        char link[PATH_MAX];
        if (::lstat(name.c_str(), &status) != 0 || !S_ISLNK(status.st_mode)) return name;
        const ssize_t length = ::readlink(name.c_str(), link, sizeof link);
        if (length < 0 || std::size_t(length) == sizeof link) return name;
        const std::string pointsTo(link, std::size_t(length));
        name = pointsTo.starts_with('/') ? pointsTo : folderOf(name) + pointsTo;
    }
    return std::nullopt;
}

// A new file with a short hidden name in the folder, made as open makes any
// file (the umask and the folder's default permissions applied); -1 with
// errno set when the folder takes none.
int createBeside(const std::string& folder, mode_t mode, std::string& name)
{
    constexpr char letters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    for (int attempt = 0; attempt < 100; ++attempt) {
        name = folder + ".waveguides-";
        for (int i = 0; i < 6; ++i) name += letters[arc4random_uniform(sizeof letters - 1)];
        const int descriptor = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        if (descriptor >= 0 || errno != EEXIST) return descriptor;
    }
    return -1;
}

} // namespace

bool writeAll(int descriptor, std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t written = ::write(descriptor, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        bytes.remove_prefix(std::size_t(written));
    }
    return true;
}

CommandError writeFailure(std::string_view what, int errorNumber)
{
    return CommandError("Не удалось записать " + std::string(what) + ": " + systemReason(errorNumber));
}

WholeFile::WholeFile(const std::string& name, PipeWithoutReader pipe) : name_(name)
{
    struct stat status;
    const bool exists = ::stat(name.c_str(), &status) == 0;
    if (exists && !S_ISREG(status.st_mode)) {
        // Without a reader a pipe opened without waiting refuses with ENXIO;
        // with one, it is written as any pipe, waiting while the reader is slow.
        const bool refuseWithoutReader = pipe == PipeWithoutReader::refuse && S_ISFIFO(status.st_mode);
        // The system follows the links itself, those under /proc (/dev/stdout) too.
        descriptor_ =
            ::open(name.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | (refuseWithoutReader ? O_NONBLOCK : 0), 0666);
        if (descriptor_ < 0) fail(errno);
        if (refuseWithoutReader && ::fcntl(descriptor_, F_SETFL, ::fcntl(descriptor_, F_GETFL) & ~O_NONBLOCK) != 0)
            fail(errno);
        return;
    }
    const std::optional<std::string> target = followLinks(name);
    if (!target) fail(ELOOP);
    target_ = *target;
    // A file there keeps its permissions; the new file is closed to others until it has them.
    int error = 0;
    {
        const InterruptsHeld held;
        descriptor_ = createBeside(folderOf(target_), exists ? 0600 : 0666, temporary_);
        error = errno;
        if (descriptor_ >= 0) removal_.emplace(temporary_);
    }
    if (descriptor_ < 0) fail(error);
    if (exists && ::fchmod(descriptor_, status.st_mode & 07777) != 0) {
        // No destructor runs for an object not yet made.
        error = errno;
        discard();
        fail(error);
    }
}

WholeFile::~WholeFile() { discard(); }

void WholeFile::discard()
{
    if (descriptor_ >= 0) ::close(descriptor_);
    descriptor_ = -1;
    if (!done_ && !temporary_.empty()) ::unlink(temporary_.c_str());
}

void WholeFile::write(std::string_view bytes)
{
    if (temporary_.empty() && !writesThrough_)
        held_.append(bytes);
    else if (!writeAll(descriptor_, bytes))
        fail(errno);
}

void WholeFile::writeThrough()
{
    writesThrough_ = true;
    const std::string held = std::exchange(held_, {});
    write(held);
}

void WholeFile::finish()
{
    if (temporary_.empty())
        writeTarget();
    else
        replaceTarget();
    done_ = true;
}

// The new file flushed to the disk and closed before it takes the name.
void WholeFile::replaceTarget()
{
    const bool flushed = ::fsync(descriptor_) == 0;
    const int error = errno;
    const bool closed = ::close(descriptor_) == 0;
    descriptor_ = -1;
    if (!flushed) fail(error);
    if (!closed || ::rename(temporary_.c_str(), target_.c_str()) != 0) fail(errno);
}

void WholeFile::writeTarget()
{
    const bool written = writeAll(descriptor_, held_);
    const int error = errno;
    const bool closed = ::close(descriptor_) == 0;
    descriptor_ = -1;
    if (!written) fail(error);
    if (!closed) fail(errno);
}

void WholeFile::fail(int errorNumber) const { throw writeFailure("файл «" + name_ + "»", errorNumber); }

void writeWholeFile(const std::string& name, std::string_view bytes, PipeWithoutReader pipe)
{
    WholeFile file(name, pipe);
    file.write(bytes);
    file.finish();
}

} // namespace common
