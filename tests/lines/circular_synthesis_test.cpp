#include "common/lines/circular_synthesis.hpp"

#include "common/lines/line_error.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using namespace common::lines;

constexpr SingleModeMargins nearTe11{1.1, 0.95};

// r from 1.1 p'11 c / (2 pi fmin sqrt(eps_r)) to 0.95 p01 c / (2 pi fmax
// sqrt(eps_r)), p'11 and p01 and the radii from mpmath.
TEST(SingleModeRadii, SpanTheRadiiBetweenBothCutoffs)
{
    const std::optional<RadiusRange> air = singleModeRadii(9e9, 10e9, 1, nearTe11);
    ASSERT_TRUE(air);
    EXPECT_NEAR(air->smallest, 0.010737128505113173213, 1e-15);
    EXPECT_NEAR(air->largest, 0.010900540144344955124, 1e-15);
    const std::optional<RadiusRange> ptfe = singleModeRadii(6e9, 6.5e9, 2.1, nearTe11);
    ASSERT_TRUE(ptfe);
    EXPECT_NEAR(ptfe->smallest, 0.011113983881417486193, 1e-15);
    EXPECT_NEAR(ptfe->largest, 0.011572442048986443141, 1e-15);
}

// TE11 alone spans fc(TM01) / fc(TE11) = p01 / p'11 = 1.306: 9 to 12 GHz is
// too wide. The rectangular guide's margins would leave no band at all:
// 1.25 p'11 = 2.3015 lies above 0.95 p01 = 2.2846; the guide's own defaults
// leave 2.2846 / (1.1 p'11) = 1.128.
TEST(SingleModeRadii, AreNoneForABandTooWide)
{
    EXPECT_FALSE(singleModeRadii(9e9, 12e9, 1, nearTe11));
    EXPECT_FALSE(singleModeRadii(10e9, 10e9, 1, {1.25, 0.95}));
    EXPECT_TRUE(singleModeRadii(10e9, 11.2e9, 1));
    EXPECT_FALSE(singleModeRadii(10e9, 11.3e9, 1));
}

// What is no band, filling or margin is refused naming it, never answered "none".
TEST(SingleModeRadii, RefuseWhatIsNoBandFillingOrMargin)
{
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    constexpr double infinity = std::numeric_limits<double>::infinity();
    const struct {
        double low, high, permittivity;
        SingleModeMargins margins;
        LineParameter parameter;
        LineFault fault;
    } refusals[] = {
        {10e9, 9e9, 1, nearTe11, LineParameter::bandHigh, LineFault::belowBandLow},
        {0, 9e9, 1, nearTe11, LineParameter::bandLow, LineFault::notPositive},
        {nan, 9e9, 1, nearTe11, LineParameter::bandLow, LineFault::notPositive},
        {9e9, infinity, 1, nearTe11, LineParameter::bandHigh, LineFault::notPositive},
        {9e9, 10e9, 0.5, nearTe11, LineParameter::permittivity, LineFault::belowOne},
        {9e9, 10e9, nan, nearTe11, LineParameter::permittivity, LineFault::belowOne},
        {9e9, 10e9, 1, {0.9, 0.95}, LineParameter::marginAboveCutoff, LineFault::belowOne},
        {9e9, 10e9, 1, {1.1, 1.05}, LineParameter::marginBelowNext, LineFault::notFraction},
        {9e9, 10e9, 1, {1.1, nan}, LineParameter::marginBelowNext, LineFault::notFraction},
    };
    for (const auto& r : refusals) {
        try {
            singleModeRadii(r.low, r.high, r.permittivity, r.margins);
            ADD_FAILURE() << r.low << " " << r.high;
        } catch (const LineError& error) {
            EXPECT_EQ(error.parameter(), r.parameter) << r.low << " " << r.high;
            EXPECT_EQ(error.fault(), r.fault) << r.low << " " << r.high;
        }
    }
    // A band of some 1e-320 Hz asks for radii beyond the largest double: no radius, not a refusal.
    EXPECT_FALSE(singleModeRadii(1e-320, 1.01e-320, 1, nearTe11));
}

// p01 / p'11 and the margins' share of it, from mpmath: 1.306 bare, 1.128
// with 1.1 and 0.95, below 1 (no band) with 1.2 and 0.9; the zeros are
// found to some 1e-14.
TEST(WidestSingleModeSpan, IsTm01OverTe11WithinTheMargins)
{
    EXPECT_NEAR(widestSingleModeSpan({1, 1}), 1.30613010068158285572, 1e-13);
    EXPECT_NEAR(widestSingleModeSpan(), 1.12802145058863973903, 1e-13);
    EXPECT_NEAR(widestSingleModeSpan({1.2, 0.9}), 0.97959757551118714179, 1e-13);
    // The radii's refusal and the span agree on either side of the widest band.
    EXPECT_TRUE(singleModeRadii(10e9, 11.2802e9, 1));
    EXPECT_FALSE(singleModeRadii(10e9, 11.2803e9, 1));
    EXPECT_THROW(widestSingleModeSpan({0.9, 0.95}), LineError);
    EXPECT_THROW(widestSingleModeSpan({1.1, 0}), LineError);
    EXPECT_THROW(widestSingleModeSpan({std::numeric_limits<double>::infinity(), 0.95}), LineError);
}

} // namespace
