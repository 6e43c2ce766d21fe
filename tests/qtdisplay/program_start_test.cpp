// The window programs, started as a user starts them, never end by a write:
// a file-size limit or a pipe without a reader fails the save instead.

#include "support/file_system.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>
#include <unistd.h>

namespace {

// The signals the process ignores, as the kernel shows them (proc(5), SigIgn).
unsigned long long ignoredSignals(pid_t process)
{
    std::ifstream status("/proc/" + std::to_string(process) + "/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with("SigIgn:")) return std::stoull(line.substr(7), nullptr, 16);
    return 0;
}

bool ignores(unsigned long long mask, int signal) { return mask >> (signal - 1) & 1; }

class ProgramStartTest : public testing::TestWithParam<const char*> {};

TEST_P(ProgramStartTest, IgnoresTheSignalsOfAFailedWrite)
{
    const testsupport::TemporaryFolder home;
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The defaults, whatever this process was given: what is ignored then is the program's doing.
        std::signal(SIGXFSZ, SIG_DFL);
        std::signal(SIGPIPE, SIG_DFL);
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
        setenv("XDG_CONFIG_HOME", home.path().c_str(), 1);
        execl(GetParam(), GetParam(), nullptr);
        _exit(127);
    }
    // Until the program has prepared its start, or gives up.
    const auto patience = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    unsigned long long ignored = 0;
    while (!ignores(ignored, SIGXFSZ) && std::chrono::steady_clock::now() < patience) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        ignored = ignoredSignals(child);
    }
    kill(child, SIGKILL);
    testsupport::waitForExit(child);
    EXPECT_TRUE(ignores(ignored, SIGXFSZ));
    EXPECT_TRUE(ignores(ignored, SIGPIPE));
}

INSTANTIATE_TEST_SUITE_P(Programs, ProgramStartTest, testing::Values(CIRCGUIDE_PROGRAM, COAXRECT_PROGRAM),
                         [](const auto& info) { return info.index == 0 ? "circguide" : "coaxrect"; });

} // namespace
