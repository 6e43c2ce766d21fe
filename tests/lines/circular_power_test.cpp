#include "common/lines/circular_power.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace {

using namespace common::lines;

constexpr double breakdown = 3e6; // V/m, dry air

struct PowerCase {
    const char* name;
    double permittivity;
    double frequency; // Hz
    double power;     // W
};

class Te11PeakPower : public testing::TestWithParam<PowerCase> {};

// The power integral of TE11's fields scaled to put E_bd where |E| is
// largest, that found by a search over the cross-section (on the axis):
// mpmath, tests/lines/circular_losses.py.
TEST_P(Te11PeakPower, MatchesThePowerIntegral)
{
    const PowerCase& c = GetParam();
    EXPECT_NEAR(te11PeakPower({0.01, c.permittivity}, c.frequency, breakdown), c.power, 1e-9 * c.power);
}

INSTANTIATE_TEST_SUITE_P(Circular, Te11PeakPower,
                         testing::Values(PowerCase{"air_1_25fc", 1, 10981154152.956654422, 1074864.7127271019588},
                                         PowerCase{"air_1_9fc", 1, 16691354312.494114722, 1523243.0587917705528},
                                         PowerCase{"filled_1_5fc", 2.1, 9093259539.3415796125, 1934977.6358480563339}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Te11PeakPowerLimits, HoldAboveCutoffAndForAFieldOnly)
{
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    const CircularGuide guide{0.01, 1};
    const double cutoff = circularMode(guide, common::ModeKind::TE, 1, 1)->cutoff;
    EXPECT_TRUE(std::isnan(te11PeakPower(guide, cutoff, breakdown)));
    EXPECT_TRUE(std::isnan(te11PeakPower(guide, 2 * cutoff, -1)));
    EXPECT_TRUE(std::isnan(te11PeakPower(guide, 2 * cutoff, nan)));
    EXPECT_TRUE(std::isnan(te11PeakPower(guide, nan, breakdown)));
    EXPECT_TRUE(std::isnan(te11PeakPower({-0.01, 1}, 2 * cutoff, breakdown)));
    EXPECT_EQ(te11PeakPower(guide, 2 * cutoff, 0), 0);
}

// r^2 alone leaves a double's range at r = 1e200; r E_bd does not: the power
// scales as (r E_bd)^2 from the 10 mm guide's, mpmath's figure at 1.25 fc.
TEST(Te11PeakPowerLimits, KeepsAHugeGuideInRange)
{
    const double f = 10981154152.956654422 * 1e-202;
    EXPECT_NEAR(te11PeakPower({1e200, 1}, f, 3e-196), 1074864.7127271019588, 1e-9 * 1074864.7127271019588);
}

} // namespace
