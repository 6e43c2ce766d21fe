#include "common/line_modes.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <string>
#include <vector>

namespace {

using common::ModeCutoff;
using common::ModeCutoffs;

constexpr double c = 3e8;
constexpr double inf = std::numeric_limits<double>::infinity();
constexpr double nan = std::numeric_limits<double>::quiet_NaN();

std::vector<std::string> namesOf(const ModeCutoffs& modes)
{
    std::vector<std::string> names;
    for (const ModeCutoff& mode : modes) names.push_back(mode.name);
    return names;
}

void expectCutoffs(const ModeCutoffs& modes, const std::vector<ModeCutoff>& expected, double tolerance)
{
    ASSERT_EQ(namesOf(modes), namesOf(expected));
    for (std::size_t i = 0; i < modes.size(); ++i)
        EXPECT_NEAR(modes[i].frequency, expected[i].frequency, tolerance * expected[i].frequency) << modes[i].name;
}

// circguide's worked example, radius 10 mm: the zeros of Abramowitz and
// Stegun's table 9.5 times c / (2 pi r). TE11 is the sweep's own mode.
TEST(CircularModes, AreTheBesselZerosInOrder)
{
    const double radius = 0.01;
    const double perZero = c / (2 * std::numbers::pi * radius);
    const std::vector<ModeCutoff> expected = {
        {"TM01", 2.4048255577 * perZero},      {"TE21", 3.0542369282 * perZero}, {"TE01/TM11", 3.8317059702 * perZero},
        {"TE31", 4.2011889412 * perZero},      {"TM21", 5.1356223018 * perZero}, {"TE41", 5.3175531261 * perZero},
        {"TE12", 5.3314427735 * perZero},      {"TM02", 5.5200781103 * perZero}, {"TM31", 6.3801618959 * perZero},
        {"TE51", 6.4156163757 * perZero},      {"TE22", 6.7061331942 * perZero}, {"TE02/TM12", 7.0155866698 * perZero},
    };
    expectCutoffs(common::circularModes(radius, 7.1 * perZero), expected, 1e-10);
}

TEST(CircularModes, OfTheWorkedExampleBandAreTm01AndTe21)
{
    const ModeCutoffs modes = common::circularModes(0.01, 1.5e10);
    ASSERT_THAT(namesOf(modes), testing::ElementsAre("TM01", "TE21"));
    EXPECT_NEAR(modes[0].frequency, 11.48e9, 0.01e9);
    EXPECT_NEAR(modes[1].frequency, 14.58e9, 0.01e9);
}

// WR-90, 22.86 mm x 10.16 mm: the textbook cutoffs at c = 299 792 458 m/s,
// scaled to the programs' 3e8. Turned on its side the guide's lowest mode is
// TE01, at the cutoff TE10 has upright.
TEST(RectangularModes, OfWr90AreTheTextbookCutoffs)
{
    const double toRoundC = 3e8 / 299792458.0;
    expectCutoffs(common::rectangularModes(22.86e-3, 10.16e-3, 15e9),
                  {{"TE20", 13.114e9 * toRoundC}, {"TE01", 14.754e9 * toRoundC}}, 1e-4);
    const ModeCutoffs onItsSide = common::rectangularModes(10.16e-3, 22.86e-3, 14e9);
    ASSERT_THAT(namesOf(onItsSide), testing::ElementsAre("TE01", "TE02"));
    EXPECT_NEAR(onItsSide[0].frequency, 6.557e9 * toRoundC, 1e-4 * 6.557e9);
}

TEST(RectangularModes, OfEqualCutoffAreNamedTogether)
{
    // Square: TE01 at TE10's own cutoff, 15 GHz for a side of 10 mm.
    expectCutoffs(common::rectangularModes(0.01, 0.01, 40e9),
                  {{"TE01", 15e9}, {"TE11/TM11", 15e9 * std::sqrt(2.0)}, {"TE02/TE20", 30e9},
                   {"TE12/TE21/TM12/TM21", 15e9 * std::sqrt(5.0)}},
                  1e-12);
    // a = 2b: TE01 and TE20 alike.
    EXPECT_THAT(namesOf(common::rectangularModes(0.02, 0.01, 17e9)), testing::ElementsAre("TE01/TE20", "TE11/TM11"));
}

// coaxrect's default line, a = 1.2 mm, b = 4.4 mm; the cutoffs computed apart
// (tests/common/coaxial_zeros.py).
TEST(CoaxialModes, OfTheDefaultLineAreTheCrossProductZeros)
{
    expectCutoffs(common::coaxialModes(1.2e-3, 4.4e-3, 60e9),
                  {{"TE11", 17537610798.6694}, {"TE21", 32475748550.8425}, {"TE31", 45453896318.3888},
                   {"TM01", 45967759889.1173}, {"TE01/TM11", 49469914876.4929}, {"TE12", 54845099351.7615},
                   {"TE41", 57678850137.9101}, {"TM21", 58393972630.3762}},
                  1e-12);
    // Its band, 10 MHz to 30 GHz, holds TE11 alone.
    EXPECT_THAT(namesOf(common::coaxialModes(1.2e-3, 4.4e-3, 30e9)), testing::ElementsAre("TE11"));
}

// A thin gap: the TE_n1 come one after the other at about n c / (pi (a + b)),
// long before the first mode with a radial variation.
TEST(CoaxialModes, OfAThinGapAreTheAzimuthalOnesFirst)
{
    const double a = 10e-3;
    const double b = 10.1e-3;
    const ModeCutoffs modes = common::coaxialModes(a, b, inf, 20);
    ASSERT_EQ(modes.size(), 20u);
    for (int n = 1; n <= 20; ++n) {
        EXPECT_EQ(modes[n - 1].name, "TE" + std::to_string(n) + (n >= 10 ? ",1" : "1"));
        EXPECT_NEAR(modes[n - 1].frequency, n * c / (std::numbers::pi * (a + b)), 1e-3 * modes[n - 1].frequency);
    }
}

// Where the band holds far more modes than the list: the lowest ones, in
// order, and no others.
TEST(LineModes, AreTheLowestWhenTooMany)
{
    const ModeCutoffs cases[] = {common::circularModes(1.0, 15e9), common::rectangularModes(1.0, 0.4, 15e9),
                                 common::coaxialModes(0.2, 1.0, 15e9)};
    for (const ModeCutoffs& modes : cases) {
        EXPECT_EQ(modes.size(), common::listedModesAtMost);
        for (std::size_t i = 1; i < modes.size(); ++i) EXPECT_LT(modes[i - 1].frequency, modes[i].frequency);
    }
    EXPECT_EQ(cases[0].front().name, "TM01");
    EXPECT_EQ(cases[0], common::circularModes(1.0, cases[0].back().frequency));
    EXPECT_EQ(cases[1].front(), (ModeCutoff{"TE20", 3e8}));
}

TEST(LineModes, EndAtTheUpperFrequencyIncludedOrAtTheLimit)
{
    const ModeCutoffs firstThree = common::circularModes(0.01, inf, 3);
    EXPECT_THAT(namesOf(firstThree), testing::ElementsAre("TM01", "TE21", "TE01/TM11"));
    EXPECT_TRUE(common::circularModes(0.01, std::nextafter(firstThree[0].frequency, 0.0)).empty());
    EXPECT_EQ(common::circularModes(0.01, firstThree[1].frequency), ModeCutoffs(firstThree.begin(), firstThree.begin() + 2));
    EXPECT_EQ(common::rectangularModes(0.02, 0.01, inf, 1), (ModeCutoffs{{"TE01/TE20", 15e9}}));
    EXPECT_TRUE(common::coaxialModes(1.2e-3, 4.4e-3, inf, 0).empty());
}

struct NoLineCase {
    std::string name;
    ModeCutoffs modes;
};

class NoLine : public testing::TestWithParam<NoLineCase> {};

TEST_P(NoLine, HasNoModes) { EXPECT_TRUE(GetParam().modes.empty()); }

INSTANTIATE_TEST_SUITE_P(
    Dimensions, NoLine,
    testing::Values(NoLineCase{"zeroRadius", common::circularModes(0, 1e12)},
                    NoLineCase{"negativeRadius", common::circularModes(-0.01, 1e12)},
                    NoLineCase{"infiniteRadius", common::circularModes(inf, 1e12)},
                    NoLineCase{"nanRadius", common::circularModes(nan, 1e12)},
                    NoLineCase{"nanTop", common::circularModes(0.01, nan)},
                    NoLineCase{"zeroNarrowWall", common::rectangularModes(0.02, 0, 1e12)},
                    NoLineCase{"negativeBroadWall", common::rectangularModes(-0.02, 0.01, 1e12)},
                    NoLineCase{"coaxZeroInner", common::coaxialModes(0, 4.4e-3, 1e12)},
                    NoLineCase{"coaxOuterEqualInner", common::coaxialModes(1e-3, 1e-3, 1e12)},
                    NoLineCase{"coaxOuterInsideInner", common::coaxialModes(4.4e-3, 1.2e-3, 1e12)},
                    NoLineCase{"coaxInfiniteOuter", common::coaxialModes(1.2e-3, inf, 1e12)}),
    [](const auto& info) { return info.param.name; });

} // namespace
