#pragma once

// Runs waveguide-sweep in a child process, as a shell or a Makefile does.

#include "support/file_system.hpp"

#include <optional>
#include <string>
#include <sys/resource.h>
#include <sys/types.h>
#include <vector>

namespace cli_tests {

using testsupport::fileBytes;
using testsupport::folderContents;
using testsupport::TemporaryFolder;

struct ProgramRun {
    int status; // the exit status; 128 + the signal when a signal ended it
    std::string out;
    std::string err;
    long peakMemoryKiB = 0; // the most resident memory the program held
};

struct RunSettings {
    // NAME=value pairs set over the test's own environment; LC_ALL is C and
    // LANGUAGE en unless given.
    std::vector<std::string> environment = {};
    // The child cannot write files beyond this size. Its signals are left as
    // they are by default: what a write beyond the limit meets is the
    // program's own doing.
    std::optional<rlim_t> fileSizeLimit = {};
    // The child runs as this user, when the test runs as root.
    std::optional<uid_t> user = {};
    // Standard output goes there instead of being kept.
    std::optional<std::string> outputPath = {};
};

// The program started and left running, for a test to act on it meanwhile.
class RunningProgram {
public:
    RunningProgram(const std::vector<std::string>& arguments, const RunSettings& settings = {});
    RunningProgram(const RunningProgram&) = delete;
    RunningProgram& operator=(const RunningProgram&) = delete;

    pid_t id() const { return child_; }
    // Waits until it ends.
    ProgramRun finished();

private:
    TemporaryFolder streams_;
    bool keepsOutput_;
    std::string outPath_;
    pid_t child_;
};

ProgramRun runProgram(const std::vector<std::string>& arguments, const RunSettings& settings = {});

} // namespace cli_tests
