#include "common/lines/frequency_grid.hpp"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

namespace {

using common::lines::sweepPoints;
using common::lines::sweepPointsAtMost;
using common::lines::sweepSteps;

constexpr double inf = std::numeric_limits<double>::infinity();
constexpr double nan = std::numeric_limits<double>::quiet_NaN();
constexpr double tiny = std::numeric_limits<double>::denorm_min();

// The points, worked out by hand.
TEST(SweepPoints, SpaceTheBandEvenlyWithBothEnds)
{
    EXPECT_EQ(sweepPoints(1e9, 2e9, 5), (std::vector{1e9, 1.25e9, 1.5e9, 1.75e9, 2e9}));
    EXPECT_EQ(sweepPoints(8.2e9, 12.4e9, 1), std::vector{8.2e9});
    EXPECT_EQ(sweepPoints(10e9, 10e9, 1), std::vector{10e9});
}

// 0.1 added up a thousand times drifts; i times 0.1 does not, and the
// upper end is the one typed.
TEST(SweepPoints, KeepLongSweepsFromDrifting)
{
    const std::vector<double> frequencies = sweepPoints(1, 101, 1001);
    ASSERT_EQ(frequencies.size(), 1001u);
    EXPECT_EQ(frequencies[500], 51.0);
    EXPECT_EQ(frequencies.back(), 101.0);
}

TEST(SweepSteps, StepFromTheLowerEndAndKeepAWholeBandsUpperEnd)
{
    EXPECT_EQ(sweepSteps(1e9, 2e9, 0.25e9), (std::vector{1e9, 1.25e9, 1.5e9, 1.75e9, 2e9}));
    EXPECT_EQ(sweepSteps(1e9, 1.9e9, 0.5e9), (std::vector{1e9, 1.5e9}));
    // (12.4 - 8.2) / 0.1 is 41.99999999999999 in doubles: the 43rd point is still 12.4 GHz's.
    const std::vector<double> xBand = sweepSteps(8.2e9, 12.4e9, 0.1e9);
    ASSERT_EQ(xBand.size(), 43u);
    EXPECT_EQ(xBand.back(), 12.4e9);
    EXPECT_EQ(sweepSteps(5e9, 5e9, 1e9), std::vector{5e9});
}

struct NoSweep {
    const char* why;
    double from;
    double to;
};

class NoSweepTest : public testing::TestWithParam<NoSweep> {};

TEST_P(NoSweepTest, GivesNoPoints)
{
    const NoSweep& c = GetParam();
    EXPECT_TRUE(sweepPoints(c.from, c.to, 11).empty()) << c.why;
    EXPECT_TRUE(sweepSteps(c.from, c.to, 1e9).empty()) << c.why;
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Bands, NoSweepTest, testing::Values(
    NoSweep{"reversed", 2e9, 1e9},
    NoSweep{"zero", 0, 1e9},
    NoSweep{"negative", -1e9, 1e9},
    NoSweep{"NaN", nan, 1e9},
    NoSweep{"NaN end", 1e9, nan},
    NoSweep{"infinite end", 1e9, inf},
    NoSweep{"infinite start", inf, inf}));
// clang-format on

TEST(SweepPoints, GiveNoneWhereTheCountOrSpacingMakesNoSweep)
{
    EXPECT_TRUE(sweepPoints(1e9, 2e9, 0).empty());
    EXPECT_TRUE(sweepPoints(1e9, 2e9, sweepPointsAtMost + 1).empty());
    EXPECT_EQ(sweepPoints(1e9, 2e9, sweepPointsAtMost).size(), sweepPointsAtMost);
    // Two points of one double apart: no spacing between them to show.
    EXPECT_TRUE(sweepPoints(1e9, 1e9, 2).empty());
    EXPECT_TRUE(sweepPoints(1, 1 + 2e-16, 3).empty());
    // Subnormal spacings round to a few units of the last place: the points
    // would run past the band.
    EXPECT_TRUE(sweepPoints(2e-323, 2.1219957905e-314, 456836).empty());
    EXPECT_EQ(sweepPoints(tiny, 1e308, 3).size(), 3u);
}

TEST(SweepSteps, GiveNoneWhereTheStepMakesNoSweep)
{
    for (const double step : {0.0, -1e9, nan, inf, 1e-300}) EXPECT_TRUE(sweepSteps(1e9, 2e9, step).empty()) << step;
    EXPECT_TRUE(sweepSteps(1, 1e308, 1).empty()); // far more points than a sweep holds
    EXPECT_EQ(sweepSteps(1, 1e6, 1).size(), sweepPointsAtMost);
    EXPECT_EQ(sweepSteps(1, 1e308, 1e308), (std::vector{1.0, 1e308}));
    EXPECT_EQ(sweepSteps(1e300, 1.7e308, 1.7e308), (std::vector{1e300, 1.7e308})); // no step past the band
}

} // namespace
