#include "common/lines/circular_guide.hpp"

#include "common/lines/guide_modes.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <future>
#include <limits>
#include <numbers>
#include <string>
#include <vector>

namespace {

using namespace common::lines;
using common::ModeKind;

constexpr double nan = std::numeric_limits<double>::quiet_NaN();
constexpr double infinity = std::numeric_limits<double>::infinity();
constexpr CircularGuide tenMillimetres{0.01, 1};

struct ZeroCase {
    const char* name;
    ModeKind kind;
    int n;
    int m;
    double zero; // mpmath besseljzero, tests/lines/circular_losses.py
};

class Zeros : public testing::TestWithParam<ZeroCase> {};

// The zeros the cutoffs and losses stand on hold some 13 digits, far more
// than the 1e-9 the losses are held to.
TEST_P(Zeros, MatchMpmath)
{
    const ZeroCase& c = GetParam();
    const std::optional<CircularMode> mode = circularMode(tenMillimetres, c.kind, c.n, c.m);
    ASSERT_TRUE(mode);
    EXPECT_NEAR(mode->zero, c.zero, 1e-13 * c.zero);
}

INSTANTIATE_TEST_SUITE_P(
    Circular, Zeros,
    testing::Values(ZeroCase{"TE11", ModeKind::TE, 1, 1, 1.8411837813406593026},
                    ZeroCase{"TE01", ModeKind::TE, 0, 1, 3.8317059702075123156},
                    ZeroCase{"TE03", ModeKind::TE, 0, 3, 10.173468135062722077},
                    ZeroCase{"TE32", ModeKind::TE, 3, 2, 8.015236598375952213},
                    ZeroCase{"TE20_10", ModeKind::TE, 20, 10, 56.916347865130671566},
                    ZeroCase{"TE7_100", ModeKind::TE, 7, 100, 322.72156265688904412},
                    ZeroCase{"TM01", ModeKind::TM, 0, 1, 2.4048255576957727686},
                    ZeroCase{"TM23", ModeKind::TM, 2, 3, 11.619841172149059427},
                    ZeroCase{"TM20_10", ModeKind::TM, 20, 10, 58.602022073846720028},
                    ZeroCase{"TM7_100", ModeKind::TM, 7, 100, 324.29427572296701389}),
    [](const auto& info) { return std::string(info.param.name); });

// fc = p c / (2 pi r sqrt(eps_r)), c = 299792458 m/s, worked out with mpmath:
// c = 3e8 would be 7e-4 off, the empty guide's cutoff in the filled one 45 %.
TEST(CircularCutoff, TakesTheExactSpeedOfLightAndTheFilling)
{
    EXPECT_NEAR(circularMode(tenMillimetres, ModeKind::TE, 1, 1)->cutoff, 8784923322.3653235377, 1e-3);
    EXPECT_NEAR(circularMode(tenMillimetres, ModeKind::TM, 0, 1)->cutoff, 11474252783.521005394, 1e-3);
    const CircularGuide ptfe{0.01, 2.1};
    EXPECT_NEAR(circularMode(ptfe, ModeKind::TE, 1, 1)->cutoff, 6062173026.2277197417, 1e-3);
    EXPECT_NEAR(circularMode(ptfe, ModeKind::TM, 0, 1)->cutoff, 7917986665.0959874121, 1e-3);
}

std::vector<std::string> namesOf(const std::vector<CircularMode>& modes)
{
    std::vector<std::string> names;
    for (const CircularMode& mode : modes) names.push_back(modeName(mode));
    return names;
}

// The order of the first 22 zeros, sorted apart with mpmath; TE01 and TM11
// share a zero and stand as two entries, TE first.
TEST(LowestCircularModes, FollowTheZerosOfEveryOrder)
{
    const std::vector<CircularMode> modes = lowestCircularModes(tenMillimetres, 22);
    const std::vector<std::string> expected{"TE11", "TM01", "TE21", "TE01", "TM11", "TE31", "TM21", "TE41",
                                            "TE12", "TM02", "TM31", "TE51", "TE22", "TE02", "TM12", "TE61",
                                            "TM41", "TE32", "TM22", "TE13", "TE71", "TM03"};
    EXPECT_EQ(namesOf(modes), expected);
    for (const CircularMode& mode : modes) {
        const std::optional<CircularMode> alone = circularMode(tenMillimetres, mode.kind, mode.n, mode.m);
        ASSERT_TRUE(alone);
        EXPECT_DOUBLE_EQ(mode.cutoff, alone->cutoff) << modeName(mode);
    }
    EXPECT_DOUBLE_EQ(modes[3].cutoff, modes[4].cutoff);
}

TEST(LowestCircularModes, AreAsManyAsAskedUpToTheirBound)
{
    EXPECT_TRUE(lowestCircularModes(tenMillimetres, 0).empty());
    EXPECT_EQ(lowestCircularModes(tenMillimetres, 1).size(), 1u);
    const std::vector<CircularMode> all = lowestCircularModes(tenMillimetres, std::numeric_limits<std::size_t>::max());
    ASSERT_EQ(all.size(), listedCircularModesAtMost);
    for (std::size_t i = 1; i < all.size(); ++i) EXPECT_LE(all[i - 1].cutoff, all[i].cutoff) << i;
}

// The zeros are found once and shared: threads asking at once, before any
// is known, each get the same list, whatever the guide.
TEST(LowestCircularModes, AreTheSameInEveryThread)
{
    std::vector<std::future<std::vector<CircularMode>>> lists;
    for (const double radius : {0.01, 0.02, 0.01, 0.03})
        lists.push_back(std::async(std::launch::async, [radius] { return lowestCircularModes({radius, 1}, 300); }));
    const std::vector<CircularMode> first = lists.front().get();
    ASSERT_EQ(first.size(), 300u);
    for (std::size_t i = 1; i < lists.size(); ++i) {
        const std::vector<CircularMode> other = lists[i].get();
        EXPECT_EQ(namesOf(other), namesOf(first)) << i;
    }
}

// A guide of 2e-300 m has TE11 near 4.4e307 Hz: the list stops before the
// first cutoff beyond the largest double.
TEST(LowestCircularModes, EndBeforeACutoffBeyondADouble)
{
    const std::vector<CircularMode> modes = lowestCircularModes({2e-300, 1}, 20);
    ASSERT_FALSE(modes.empty());
    EXPECT_LT(modes.size(), 20u);
    EXPECT_EQ(modeName(modes.front()), "TE11");
    for (const CircularMode& mode : modes) EXPECT_TRUE(std::isfinite(mode.cutoff));
    const double nextZero = lowestCircularModes(tenMillimetres, modes.size() + 1).back().zero;
    EXPECT_GT(nextZero * 299792458.0L / (2 * std::numbers::pi_v<long double> * 2e-300),
              std::numeric_limits<double>::max());
}

TEST(EqualCutoffGroups, NameModesOfOneCutoffTogether)
{
    const common::ModeCutoffs groups =
        equalCutoffGroups(guideModes(CircularLine{tenMillimetres.radius, {1, 0}, {5.8e7, 0}}, 6));
    ASSERT_EQ(groups.size(), 5u);
    EXPECT_EQ(groups[3].name, "TE01/TM11");
    EXPECT_EQ(groups[4].name, "TE31");
    EXPECT_TRUE(equalCutoffGroups({}).empty());
}

TEST(CircularModeName, SetsTwoDigitIndicesApart)
{
    EXPECT_EQ(modeName({ModeKind::TE, 12, 1, 0, 0}), "TE12,1");
    EXPECT_EQ(modeName({ModeKind::TM, 0, 10, 0, 0}), "TM0,10");
}

struct NoGuideCase {
    const char* name;
    CircularGuide guide;
};

class NoGuide : public testing::TestWithParam<NoGuideCase> {};

TEST_P(NoGuide, HasNoModes)
{
    EXPECT_FALSE(isGuide(GetParam().guide));
    EXPECT_TRUE(lowestCircularModes(GetParam().guide, 20).empty());
    EXPECT_FALSE(circularMode(GetParam().guide, ModeKind::TE, 1, 1));
}

// 1e-305 m: c / (2 pi r) lies beyond the largest double.
INSTANTIATE_TEST_SUITE_P(Circular, NoGuide,
                         testing::Values(NoGuideCase{"zero", {0, 1}}, NoGuideCase{"negative", {-0.01, 1}},
                                         NoGuideCase{"nanRadius", {nan, 1}}, NoGuideCase{"infiniteRadius", {infinity, 1}},
                                         NoGuideCase{"tooSmall", {1e-305, 1}}, NoGuideCase{"belowVacuum", {0.01, 0.5}},
                                         NoGuideCase{"nanFilling", {0.01, nan}},
                                         NoGuideCase{"infiniteFilling", {0.01, infinity}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(CircularMode, RefusesIndicesOutOfReach)
{
    EXPECT_FALSE(circularMode(tenMillimetres, ModeKind::TE, -1, 1));
    EXPECT_FALSE(circularMode(tenMillimetres, ModeKind::TM, 0, 0));
    EXPECT_FALSE(circularMode(tenMillimetres, ModeKind::TM, std::numeric_limits<int>::max(), 1));
    EXPECT_FALSE(circularMode(tenMillimetres, ModeKind::TE, 1, std::numeric_limits<int>::max()));
}

// Beyond kc r = 1000 the library's J_n of order some hundreds is wrong in
// every digit: TM_300,300 (mpmath 1380.0) would come out near 1060.
TEST(CircularMode, StopsWhereTheBesselFunctionsLoseTheirDigits)
{
    EXPECT_FALSE(circularMode(tenMillimetres, ModeKind::TM, 300, 300));
    EXPECT_FALSE(circularMode(tenMillimetres, ModeKind::TE, 995, 1)); // p'_995,1 near 1003
}

} // namespace
