/*
 * Checks the lookups on a list of mode cutoffs sorted by frequency: the part within a range, the
 * lowest mode, the first few to name and the mode nearest a frequency. Most tests share one
 * three-mode list whose gaps are wide enough to place frequencies clearly between cutoffs. Empty
 * lists are tried too and give an empty range or nullopt.
 */
#include "common/mode_cutoffs.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

using common::ModeCutoff;
using common::ModeCutoffs;

const ModeCutoffs circularExample = {{"TM01", 11.48e9}, {"TE21", 14.58e9}, {"TE01/TM11", 18.29e9}};

// Cutoffs rise by 0.1 GHz from 1 GHz, and the names depend on the index alone, so manyModes(5)
// equals the first five of manyModes(100).
ModeCutoffs manyModes(int count)
{
    ModeCutoffs modes;
    for (int i = 0; i < count; ++i) modes.push_back({"M" + std::to_string(i), 1e9 + i * 1e8});
    return modes;
}

// Copies into a vector because std::span has no equality operator.
ModeCutoffs listOf(std::span<const ModeCutoff> modes) { return {modes.begin(), modes.end()}; }

TEST(ModesWithin, TakesTheCutoffsInTheRangeEndsIncluded)
{
    EXPECT_EQ(listOf(common::modesWithin(circularExample, 10e9, 15e9)), ModeCutoffs(circularExample.begin(), circularExample.begin() + 2));
    EXPECT_EQ(listOf(common::modesWithin(circularExample, 14.58e9, 18.29e9)), ModeCutoffs(circularExample.begin() + 1, circularExample.end()));
    EXPECT_TRUE(common::modesWithin(circularExample, 11.5e9, 14.5e9).empty());
    EXPECT_TRUE(common::modesWithin(circularExample, 19e9, 30e9).empty());
    EXPECT_TRUE(common::modesWithin({}, 0, 1e12).empty());
}

TEST(FirstHigherMode, IsTheLowestOrNone)
{
    EXPECT_EQ(common::firstHigherMode(circularExample), circularExample.front());
    EXPECT_EQ(common::firstHigherMode({}), std::nullopt);
}

TEST(FirstNamed, AreAtMostFive)
{
    EXPECT_EQ(listOf(common::firstNamed(manyModes(100))), manyModes(5));
    EXPECT_EQ(listOf(common::firstNamed(circularExample)), circularExample);
}

// A mode of nullopt means that no cutoff lies within reach of the frequency.
struct NearCase {
    std::string name;
    double frequency;
    double reach;
    std::optional<std::string> mode;
};

class ModeNear : public testing::TestWithParam<NearCase> {};

TEST_P(ModeNear, NamesTheNearestWithinReach)
{
    const auto near = common::modeNear(circularExample, GetParam().frequency, GetParam().reach);
    EXPECT_EQ(near ? std::optional(near->name) : std::nullopt, GetParam().mode);
}

INSTANTIATE_TEST_SUITE_P(
    CircularExample, ModeNear,
    testing::Values(NearCase{"onALine", 14.58e9, 1e6, "TE21"},
                    NearCase{"justBelowALine", 14.57e9, 0.02e9, "TE21"},
                    NearCase{"justAboveALine", 14.59e9, 0.02e9, "TE21"},
                    NearCase{"atTheReach", 14.6e9, 0.02e9, "TE21"},
                    NearCase{"beyondTheReach", 14.61e9, 0.02e9, std::nullopt},
                    NearCase{"nearerTheLowerOfTwo", 12.9e9, 2e9, "TM01"},
                    NearCase{"nearerTheUpperOfTwo", 13.1e9, 2e9, "TE21"},
                    NearCase{"belowTheFirst", 11e9, 0.5e9, "TM01"},
                    NearCase{"aboveTheLast", 18.5e9, 0.5e9, "TE01/TM11"},
                    NearCase{"farFromAll", 25e9, 0.5e9, std::nullopt}),
    [](const auto& info) { return info.param.name; });

TEST(ModeNear, IsNoneInAnEmptyList) { EXPECT_EQ(common::modeNear({}, 1e10, 1e12), std::nullopt); }

} // namespace
