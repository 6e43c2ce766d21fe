// Lines at the ends of what a double holds: each list of modes ends, soon,
// and holds only what a list may. Each is first worked out in a child process
// under a deadline, so that a list that never ends fails here instead of
// holding up the run; the deadline is loose, the time a list takes is
// measured in bench/line_modes_bench.cpp.

#include "common/line_modes.hpp"

#include <gtest/gtest.h>

#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <csignal>
#include <cstddef>
#include <functional>
#include <limits>
#include <string>
#include <thread>
#include <utility>

namespace {

using common::ModeCutoffs;

constexpr double inf = std::numeric_limits<double>::infinity();
constexpr auto deadline = std::chrono::seconds(10);

// Whether `work` ends, without an exception, within the deadline, run in a
// child of this process.
bool endsInTime(const std::function<void()>& work)
{
    const pid_t child = fork();
    if (child == 0) {
        try {
            work();
        } catch (...) {
            _exit(1);
        }
        _exit(0);
    }
    if (child < 0) return false;
    const auto start = std::chrono::steady_clock::now();
    int status = 0;
    while (waitpid(child, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() - start > deadline) {
            kill(child, SIGKILL);
            waitpid(child, &status, 0);
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

struct ExtremeLine {
    std::string name;
    std::function<ModeCutoffs(double upTo, std::size_t limit)> modes;
    double upTo;
    std::size_t limit;
};

class ExtremeLines : public testing::TestWithParam<ExtremeLine> {};

// Ascending, finite, within the band asked, no more than the limit.
TEST_P(ExtremeLines, EndInTimeWithCutoffsInOrderWithinTheBand)
{
    const ExtremeLine& line = GetParam();
    ASSERT_TRUE(endsInTime([&line] { line.modes(line.upTo, line.limit); }))
        << "no list within " << deadline.count() << " s, or an exception";
    const ModeCutoffs modes = line.modes(line.upTo, line.limit);
    EXPECT_LE(modes.size(), line.limit);
    for (std::size_t i = 0; i < modes.size(); ++i) {
        EXPECT_TRUE(std::isfinite(modes[i].frequency) && modes[i].frequency > 0) << modes[i].name;
        EXPECT_LE(modes[i].frequency, line.upTo) << modes[i].name;
        if (i > 0) {
            EXPECT_LT(modes[i - 1].frequency, modes[i].frequency) << modes[i].name;
        }
    }
}

ExtremeLine circular(std::string name, double radius, double upTo, std::size_t limit = common::listedModesAtMost)
{
    return {std::move(name), [radius](double top, std::size_t most) { return common::circularModes(radius, top, most); },
            upTo, limit};
}

ExtremeLine coaxial(std::string name, double a, double b, double upTo = inf)
{
    return {std::move(name), [a, b](double top, std::size_t most) { return common::coaxialModes(a, b, top, most); }, upTo,
            common::listedModesAtMost};
}

ExtremeLine rectangular(std::string name, double a, double b)
{
    return {std::move(name), [a, b](double top, std::size_t most) { return common::rectangularModes(a, b, top, most); }, inf,
            common::listedModesAtMost};
}

// circguide reads its radius in mm: 7.35e-298 mm, whose TE21 lies beyond the
// largest double, as its band of 1e10..1.5e10 Hz and its line of three modes
// ask for them. The coaxial lines: a gap of a per cent at the small end; 2 pi a
// beyond the largest double; gaps of 1e-9, 1e-10 and one step of a double
// from a = 1 mm; an outer radius where the library's Y_n throws.
INSTANTIATE_TEST_SUITE_P(
    Reported, ExtremeLines,
    testing::Values(circular("circguideBand", 7.35e-301, 1.5e10), circular("circguideLine", 7.35e-301, inf, 3),
                    circular("tinyRadius", 7.35e-301, inf), coaxial("tinyLine", 4.77e-300, 4.82e-300),
                    coaxial("hugeLine", 3e307, 6e307), coaxial("largestLine", 1e308, 1.7e308),
                    coaxial("gapOf1e9", 1e-3, 1.000000001e-3), coaxial("gapOf1e10", 1e-3, 1.0000000001e-3),
                    coaxial("gapOfOneStep", 1e-3, std::nextafter(1e-3, 1.0)),
                    coaxial("throwingOuterRadius", 1.2e-3, 1.3411003893893489e+305)),
    [](const auto& info) { return info.param.name; });

// Further ends: the smallest and largest doubles, ratios b / a beyond a
// double, walls so unequal that the rectangle's cutoffs are equal without end.
INSTANTIATE_TEST_SUITE_P(
    RangeOfADouble, ExtremeLines,
    testing::Values(circular("smallestRadius", std::numeric_limits<double>::denorm_min(), inf),
                    circular("largestRadius", std::numeric_limits<double>::max(), inf),
                    coaxial("smallestLine", std::numeric_limits<double>::denorm_min(), 2 * std::numeric_limits<double>::denorm_min()),
                    coaxial("ratioBeyondADouble", std::numeric_limits<double>::denorm_min(), 1),
                    coaxial("largestRatio", 1e-300, 1e8), coaxial("largestOuterRadius", 1, std::numeric_limits<double>::max()),
                    coaxial("smallestGapAtTheTop", std::nextafter(std::numeric_limits<double>::max(), 0.0),
                            std::numeric_limits<double>::max()),
                    rectangular("wallsAWorldApart", std::numeric_limits<double>::max(), 1e-300),
                    rectangular("smallestWalls", std::numeric_limits<double>::denorm_min(), std::numeric_limits<double>::denorm_min())),
    [](const auto& info) { return info.param.name; });

} // namespace
