#include "common/lines/rectangular_guide.hpp"

#include "common/lines/guide_modes.hpp"

#include "common/lines/wall_surface.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

namespace {

using namespace common::lines;
using common::ModeKind;

constexpr RectangularGuide wr90{22.86e-3, 10.16e-3};
constexpr RectangularGuide wr90Filled{22.86e-3, 10.16e-3, 2.1};
constexpr double copper = 5.8e7; // S/m
constexpr double nepersToDecibels = 8.68588963806503655; // 20 log10(e)
constexpr double nan = std::numeric_limits<double>::quiet_NaN();
constexpr double inf = std::numeric_limits<double>::infinity();

constexpr RectangularMode te(int m, int n) { return {ModeKind::TE, m, n}; }
constexpr RectangularMode tm(int m, int n) { return {ModeKind::TM, m, n}; }

struct LossCase {
    const char* name;
    RectangularGuide guide;
    RectangularMode mode;
    double frequency; // Hz
    double cutoff;    // Hz
    double loss;      // Np/m

    friend void PrintTo(const LossCase& c, std::ostream* os) { *os << c.name; }
};

class ConductorLoss : public testing::TestWithParam<LossCase> {};

// Every figure from tests/lines/rectangular_losses.py: the quadrature of each
// mode's wall currents and carried power at 30 digits, copper walls. Each
// guards one of the closed forms against the mistakes that come near it
// (worked out apart with those wrong forms): the TE_mn form makes TE10 and
// TE20 72 % too lossy, TE01 29 %; TE10's cutoff in TE10's form makes TE20
// 37 % and TE30 89 % too little; the empty guide's cutoff makes the filled
// TE10 38 % too lossy, eta0 31 % too little.
TEST_P(ConductorLoss, MatchesTheWallCurrentIntegral)
{
    const LossCase& c = GetParam();
    EXPECT_NEAR(cutoffFrequency(c.guide, c.mode), c.cutoff, 1e-12 * c.cutoff);
    const double loss = conductorLoss(c.guide, c.mode, c.frequency, surfaceResistance(c.frequency, copper));
    EXPECT_NEAR(loss, c.loss, 1e-9 * c.loss);
}

INSTANTIATE_TEST_SUITE_P(
    Wr90, ConductorLoss,
    testing::Values(LossCase{"TE10_10GHz", wr90, te(1, 0), 10e9, 6557140376.2029746282, 0.012478323017108666933},
                    LossCase{"TE10_15GHz", wr90, te(1, 0), 15e9, 6557140376.2029746282, 0.010858564730997779928},
                    LossCase{"TE20", wr90, te(2, 0), 20e9, 13114280752.405949256, 0.017647013646467435339},
                    LossCase{"TE30", wr90, te(3, 0), 20e9, 19671421128.608923885, 0.099316768086200233927},
                    LossCase{"TE01", wr90, te(0, 1), 20e9, 14753565846.456692913, 0.021884440995113694532},
                    LossCase{"TE02", wr90, te(0, 2), 32e9, 29507131692.913385827, 0.067589007256836763519},
                    LossCase{"TE11", wr90, te(1, 1), 20e9, 16145085787.90972796, 0.036847106317557407},
                    LossCase{"TM11", wr90, tm(1, 1), 20e9, 16145085787.90972796, 0.029671775922104619383},
                    LossCase{"TE21", wr90, te(2, 1), 20e9, 19739606501.616453048, 0.17079677272370679421},
                    LossCase{"TM21", wr90, tm(2, 1), 20e9, 19739606501.616453048, 0.090472263330586909273},
                    LossCase{"TE12", wr90, te(1, 2), 32e9, 30226923605.556766323, 0.099515560677336226938},
                    LossCase{"filled_TE10", wr90Filled, te(1, 0), 10e9, 4524856741.3908406487, 0.013092206752767161218},
                    LossCase{"filled_TE20", wr90Filled, te(2, 0), 12e9, 9049713482.7816812975, 0.024806181929319900217},
                    LossCase{"filled_TE01", wr90Filled, te(0, 1), 12e9, 10180927668.12939146, 0.038512321810751445644},
                    LossCase{"filled_TE11", wr90Filled, te(1, 1), 12e9, 11141167654.864220083, 0.07683797634404989221},
                    LossCase{"filled_TM11", wr90Filled, tm(1, 1), 12e9, 11141167654.864220083, 0.052913345573450318575},
                    LossCase{"filled_TE21", wr90Filled, te(2, 1), 15e9, 13621622601.73592962, 0.075814779942209304339},
                    LossCase{"filled_TM21", wr90Filled, tm(2, 1), 15e9, 13621622601.73592962, 0.043612667450744012409}),
    [](const auto& info) { return std::string(info.param.name); });

// The handbook figures of WR-90 in copper: TE10 cuts off at 6.55714 GHz and
// loses 0.1083853 dB/m at 10 GHz, 0.094 dB/m at 15 GHz (0.345 dB/m there
// would be TE10's and another mode's together).
TEST(RectangularGuide, Wr90CopperInDecibels)
{
    EXPECT_NEAR(cutoffFrequency(wr90, te(1, 0)), 6.55714e9, 0.000005e9);
    EXPECT_NEAR(conductorLoss(wr90, te(1, 0), 10e9, surfaceResistance(10e9, copper)) * nepersToDecibels, 0.1083853, 5e-8);
    EXPECT_NEAR(conductorLoss(wr90, te(1, 0), 15e9, surfaceResistance(15e9, copper)) * nepersToDecibels, 0.094, 5e-4);
}

TEST(RectangularGuide, LosesNothingAtAndBelowCutoff)
{
    const double cutoff = cutoffFrequency(wr90, te(2, 0));
    EXPECT_EQ(conductorLoss(wr90, te(2, 0), cutoff, 0.03), 0);
    EXPECT_EQ(conductorLoss(wr90, te(2, 0), 10e9, 0.03), 0);
    EXPECT_EQ(conductorLoss(wr90, te(2, 0), 0, 0.03), 0);
    EXPECT_GT(conductorLoss(wr90, te(2, 0), std::nextafter(cutoff, inf), 0.03), 0);
    EXPECT_TRUE(std::isfinite(conductorLoss(wr90, te(2, 0), std::nextafter(cutoff, inf), 0.03)));
}

// mpmath: the power of TE10 with its largest field, at the centre of the
// broad wall, at 3 MV/m (tests/lines/rectangular_losses.py); a b E^2 / (4 Z_TE)
// with Z_TE = 498.974 ohm.
TEST(RectangularGuide, Te10BreakdownPower)
{
    EXPECT_NEAR(te10BreakdownPower(wr90, 10e9, 3e6), 1047307.4867445118633, 1e-9 * 1047307.4867445118633);
    EXPECT_NEAR(te10BreakdownPower(wr90Filled, 10e9, 3e6), 1792607.4816389392611, 1e-9 * 1792607.4816389392611);
    EXPECT_EQ(te10BreakdownPower(wr90, 6e9, 3e6), 0);
}

struct Refusal {
    const char* name;
    RectangularGuide guide;
    RectangularMode mode;
    double frequency;
    double surfaceResistance;

    friend void PrintTo(const Refusal& r, std::ostream* os) { *os << r.name; }
};

class NoAnswer : public testing::TestWithParam<Refusal> {};

TEST_P(NoAnswer, IsNaN)
{
    const Refusal& r = GetParam();
    EXPECT_TRUE(std::isnan(conductorLoss(r.guide, r.mode, r.frequency, r.surfaceResistance)));
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, NoAnswer,
    testing::Values(Refusal{"TE00", wr90, te(0, 0), 20e9, 0.03}, Refusal{"TM10", wr90, tm(1, 0), 20e9, 0.03},
                    Refusal{"TM01", wr90, tm(0, 1), 20e9, 0.03}, Refusal{"negativeIndex", wr90, te(-1, 1), 20e9, 0.03},
                    Refusal{"zeroWall", {0, 1e-2}, te(1, 0), 20e9, 0.03},
                    Refusal{"infiniteWall", {inf, 1e-2}, te(1, 0), 20e9, 0.03},
                    Refusal{"nanFilling", {2e-2, 1e-2, nan}, te(1, 0), 20e9, 0.03},
                    Refusal{"negativeFilling", {2e-2, 1e-2, -2}, te(1, 0), 20e9, 0.03},
                    Refusal{"nanFrequency", wr90, te(1, 0), nan, 0.03},
                    Refusal{"negativeFrequency", wr90, te(1, 0), -1e10, 0.03},
                    Refusal{"negativeResistance", wr90, te(1, 0), 1e10, -0.03}),
    [](const auto& info) { return std::string(info.param.name); });

// Walls at the ends of a double: the cutoff is a number or beyond the largest
// double, the loss a number, never a NaN from an overflow on the way.
TEST(RectangularGuide, ExtremeWalls)
{
    const RectangularGuide sliver{1e308, 5e-324};
    EXPECT_EQ(cutoffFrequency(sliver, te(0, 1)), inf);
    EXPECT_GT(cutoffFrequency(sliver, te(1, 0)), 0);
    EXPECT_FALSE(std::isnan(conductorLoss(sliver, tm(1, 1), 1e308, 1)));
    EXPECT_FALSE(std::isnan(conductorLoss({5e-324, 1e308}, te(3, 7), inf, 1)));
    EXPECT_FALSE(std::isnan(conductorLoss(wr90, te(2147483647, 2147483647), 1e308, 1e300)));
}

std::vector<std::string> namesOf(const common::ModeCutoffs& groups)
{
    std::vector<std::string> names;
    for (const common::ModeCutoff& group : groups) names.push_back(group.name);
    return names;
}

std::vector<GuideMode> modesOf(double a, double b, std::size_t count)
{
    return guideModes(RectangularLine{a, b, {1, 0}, {5.8e7, 0}}, count);
}

// WR-90 at 20 GHz carries these, TE11 and TM11 (TE21 and TM21) at one cutoff.
TEST(LowestModes, Wr90At20Gigahertz)
{
    std::vector<GuideMode> below;
    for (const GuideMode& mode : modesOf(wr90.a, wr90.b, 20)) {
        if (mode.cutoff < 20e9) below.push_back(mode);
    }
    EXPECT_EQ(namesOf(equalCutoffGroups(below)),
              (std::vector<std::string>{"TE10", "TE20", "TE01", "TE11/TM11", "TE30", "TE21/TM21"}));
    ASSERT_EQ(below.size(), 8u);
    EXPECT_EQ(below[3].name, "TE11");
    EXPECT_EQ(below[4].name, "TM11");
    EXPECT_EQ(below[3].cutoff, below[4].cutoff);
}

TEST(LowestModes, AscendingAndComplete)
{
    // A square guide: TE_mn and TM_mn of every m, n at c / (2 a) sqrt(m^2 + n^2);
    // the 14 lowest are TE10/TE01, TE11/TM11, TE20/TE02, TE21/TE12/TM21/TM12,
    // TE22/TM22, TE30/TE03 (sqrt 1, 2, 4, 5, 8, 9).
    EXPECT_EQ(namesOf(equalCutoffGroups(modesOf(1, 1, 14))),
              (std::vector<std::string>{"TE01/TE10", "TE11/TM11", "TE02/TE20", "TE12/TE21/TM12/TM21", "TE22/TM22",
                                        "TE03/TE30"}));
    // A tall guide: TE01 below TE10.
    EXPECT_EQ(lowestModes({1e-2, 2.5e-2}, 1).front().mode, te(0, 1));
}

TEST(LowestModes, Bounded)
{
    EXPECT_EQ(lowestModes(wr90, 1000000).size(), rectangularModesAtMost);
    EXPECT_TRUE(lowestModes(wr90, 0).empty());
    EXPECT_TRUE(lowestModes({nan, 1}, 10).empty());
    // Walls so far apart in size that all but the broad wall's modes lie
    // beyond the largest double.
    const std::vector<RectangularModeCutoff> modes = lowestModes({1, 1e-301}, 10);
    ASSERT_FALSE(modes.empty());
    for (const RectangularModeCutoff& mode : modes) EXPECT_TRUE(std::isfinite(mode.cutoff));
}

} // namespace
