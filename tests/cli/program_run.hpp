#pragma once

// Runs waveguide-sweep in a child process, as a shell or a Makefile does.

#include <optional>
#include <string>
#include <sys/resource.h>
#include <vector>

namespace cli_tests {

struct ProgramRun {
    int status; // the exit status; 128 + the signal when a signal ended it
    std::string out;
    std::string err;
};

struct RunSettings {
    // NAME=value pairs set over the test's own environment; LC_ALL is C and
    // LANGUAGE en unless given.
    std::vector<std::string> environment = {};
    // The child cannot write files beyond this size; SIGXFSZ is ignored, so a write fails instead.
    std::optional<rlim_t> fileSizeLimit = {};
    // Standard output goes there instead of being kept.
    std::optional<std::string> outputPath = {};
};

ProgramRun runProgram(const std::vector<std::string>& arguments, const RunSettings& settings = {});

// The file's bytes; nullopt when there is no such file.
std::optional<std::string> fileBytes(const std::string& path);

// The names in the folder, "." and ".." left out, sorted.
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

} // namespace cli_tests
