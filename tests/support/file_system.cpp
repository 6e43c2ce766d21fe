#include "support/file_system.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <poll.h>
#include <sched.h>
#include <stdexcept>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

namespace testsupport {

namespace {

// Reads errno, so it has to come straight after the call that failed, before another call
// overwrites it.
std::string refusal(const std::string& what) { return what + ": " + std::strerror(errno); }

// The child's exit statuses; a child ended by a signal counts from 129 up and so matches none of
// them.
constexpr int passed = 0, failed = 1, refused = 3;

} // namespace

std::optional<std::string> fileBytes(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    if (!file) return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(file), {});
}

void writeBytes(const std::string& path, const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }

std::vector<std::string> folderContents(const std::string& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) names.push_back(entry.path().filename());
    // The directory iterator gives the names in no set order; sorting lets tests compare the list
    // as a whole.
    std::sort(names.begin(), names.end());
    return names;
}

TemporaryFolder::TemporaryFolder()
{
    // mkdtemp writes the name it chose over the six X's, so the pattern must be a string that can
    // be changed.
    std::string pattern = (std::filesystem::temp_directory_path() / "waveguides-test-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
    path_ = pattern;
}

TemporaryFolder::~TemporaryFolder()
{
    std::error_code ignored;
    // A test may have taken its own rights to the folder away, and without them the entries could
    // not be removed. Errors go to `ignored` because a destructor must not throw.
    std::filesystem::permissions(path_, std::filesystem::perms::owner_all, std::filesystem::perm_options::add, ignored);
    std::filesystem::remove_all(path_, ignored);
}

std::optional<std::string> inOwnMounts(const std::function<std::optional<std::string>()>& check)
{
    int channel[2];
    if (pipe(channel) != 0) return refusal("pipe");
    // fork copies the unwritten stdout buffer too; unflushed, the same text would come out of both
    // processes.
    std::fflush(stdout);
    const pid_t child = fork();
    if (child < 0) return refusal("fork");
    if (child == 0) {
        close(channel[0]);
        std::optional<std::string> why;
        // A new namespace can still share mount events with the old one, so all mounts are made
        // private before the check mounts anything.
        if (unshare(CLONE_NEWNS) != 0)
            why = refusal("unshare(CLONE_NEWNS)");
        else if (mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
            why = refusal("making the mounts private");
        else
            why = check();
        if (why && write(channel[1], why->data(), why->size()) < 0) _exit(failed);
        // _exit leaves out the stdio flush and the exit handlers copied from the parent, so the
        // check's reported failures are flushed by hand.
        std::fflush(stdout);
        _exit(why ? refused : ::testing::Test::HasFailure() ? failed : passed);
    }
    // The read below ends only when no write end is open, the parent's own included.
    close(channel[1]);
    std::string why;
    char chunk[256];
    for (ssize_t got; (got = read(channel[0], chunk, sizeof chunk)) > 0;) why.append(chunk, std::size_t(got));
    close(channel[0]);
    // Waiting comes after the pipe is drained: a child blocked on a full pipe would never exit.
    const int status = waitForExit(child);
    if (status == refused) return why;
    EXPECT_EQ(status, passed) << "the check failed in its child process, as reported above";
    return std::nullopt;
}

std::optional<std::string> mountSmallDisk(const std::string& folder, std::size_t bytes)
{
    const std::string size = "size=" + std::to_string(bytes);
    if (mount("small-disk", folder.c_str(), "tmpfs", 0, size.c_str()) != 0) return refusal("mounting a tmpfs");
    return std::nullopt;
}

std::optional<std::string> mountReadOnly(const std::string& folder)
{
    // The first bind mount does not take the read-only flag; only a remount of the bind applies
    // it.
    if (mount(folder.c_str(), folder.c_str(), nullptr, MS_BIND, nullptr) != 0 ||
        mount(nullptr, folder.c_str(), nullptr, MS_BIND | MS_REMOUNT | MS_RDONLY, nullptr) != 0)
        return refusal("mounting read-only");
    return std::nullopt;
}

std::optional<std::string> mountOwnDevices()
{
    if (mount("own-devices", "/dev", "tmpfs", 0, "mode=0755") != 0) return refusal("mounting a tmpfs on /dev");
    // The numbers the kernel gives null and full (Documentation/admin-guide/devices.txt).
    if (mknod("/dev/null", S_IFCHR | 0666, makedev(1, 3)) != 0 || mknod("/dev/full", S_IFCHR | 0666, makedev(1, 7)) != 0)
        return refusal("mknod");
    // /proc/self is resolved for the process that opens the link, so each one reaches its own
    // descriptor 1.
    if (symlink("/proc/self/fd/1", "/dev/stdout") != 0) return refusal("symlink");
    return std::nullopt;
}

int waitForExit(int child, rusage* usage)
{
    int status = 0;
    while (wait4(child, &status, 0, usage) < 0)
        if (errno != EINTR) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

bool readable(int descriptor, std::chrono::milliseconds patience)
{
    pollfd waiting{.fd = descriptor, .events = POLLIN, .revents = 0};
    return poll(&waiting, 1, int(patience.count())) == 1 && (waiting.revents & POLLIN);
}

} // namespace testsupport
