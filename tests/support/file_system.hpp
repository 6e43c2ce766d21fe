#pragma once

// What the tests of writing look at and set up in the real file system.

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <sys/resource.h>
#include <vector>

namespace testsupport {

// The file's bytes; nullopt when there is no such file.
std::optional<std::string> fileBytes(const std::string& path);

// Makes or replaces the file with the bytes.
void writeBytes(const std::string& path, const std::string& bytes);

// The names in the folder, hidden ones too, "." and ".." left out, sorted.
std::vector<std::string> folderContents(const std::string& folder);

// A new empty folder of its own under the system's temporary folder, removed with all it holds.
class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::string& path() const { return path_; }
    std::string file(const std::string& name) const { return path_ + "/" + name; }

private:
    std::string path_;
};

// Runs the check in a child process with a mount namespace of its own:
// what it mounts there (a small disk, a /dev of its own) is never seen by
// the machine. The check's own failures are reported from the child and
// fail the test here. Returns why the system refused, for a skip: the
// namespace here, or whatever the check returns (a mount it was refused).
std::optional<std::string> inOwnMounts(const std::function<std::optional<std::string>()>& check);

// Mounts a file system in memory of the size over the folder; why not, when refused.
std::optional<std::string> mountSmallDisk(const std::string& folder, std::size_t bytes);

// The folder again over itself, read-only; why not, when refused.
std::optional<std::string> mountReadOnly(const std::string& folder);

// A /dev of its own over the real one, holding null and full as the kernel
// makes them and the link stdout as udev makes it; why not, when refused.
std::optional<std::string> mountOwnDevices();

// The child's status as a shell gives it: the exit status, or 128 + the signal
// that ended it; `usage`, when given, gets what the child used.
int waitForExit(int child, rusage* usage = nullptr);

// Waits until the descriptor has something to read; false after the patience runs out.
bool readable(int descriptor, std::chrono::milliseconds patience);

} // namespace testsupport
