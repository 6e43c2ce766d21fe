#include "coaxrect/calc/coax_sweep.hpp"

#include "column_suite.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

namespace coaxrect {
namespace {

using testing_columns::CoaxColumn;
using testing_columns::refusal;
using Entries = testing_columns::CoaxEntries;
using CoaxSweep = testing_columns::ColumnTest<CoaxColumn>;

constexpr long double pi = std::numbers::pi_v<long double>;

class DefaultPress : public CoaxSweep {
protected:
    void SetUp() override
    {
        CoaxSweep::SetUp();
        ASSERT_EQ(run(Entries{}), "");
    }
};

// Expected figures below were worked out apart, at 80 significant digits with
// every operation rounded to the extended format and every stored field to a double.
TEST_F(DefaultPress, ShowsTheBandAndBothEdges)
{
    // 1500 wavelengths along the line at 3E10 Hz, half a wavelength at 1E7 Hz.
    EXPECT_EQ(labelTexts(),
              (std::vector<std::string>{"10000000", "30000000000", "3.14159265358979", "0.480146769488092", "0"}));
}

TEST_F(DefaultPress, SweepsTwoHundredSeventyPoints)
{
    ASSERT_TRUE(displaysHold(270));
    EXPECT_EQ(amplitudes.front(), (fakes::Point{1e7, 0.98669786093784129}));
    EXPECT_EQ(phases.front().y, 3.1415926535897931);
    // The running sum drifts from 1E7 + 269 steps by no more than rounding.
    EXPECT_EQ(amplitudes.back(), (fakes::Point{29898891043.010918, 0.48083053059162273}));
    EXPECT_EQ(phases.back().y, 5.9347961941747736);
}

TEST_F(DefaultPress, LeavesTheRunningFrequencyAtTheFirstStepPastTheBand)
{
    EXPECT_GE(state.coaxFreq.value(), 3e10);
    EXPECT_NEAR(state.coaxFreq.value(), amplitudes.back().x + 111111119.119, 1e-3);
    EXPECT_EQ(state.coaxK.value(), amplitudes.back().y);
    EXPECT_EQ(state.coaxSigma.value(), 5.8e7);
    EXPECT_EQ(state.coaxMu0.value(), 1.256e-6);
    EXPECT_EQ(state.coaxC.value(), 3e8);
}

// With the full pi, S * G is the conductor loss of a coaxial line of radii a and
// b: alpha = Rs / (2 eta ln(b/a)) (1/a + 1/b), Rs = sqrt(pi f mu0 / sigma),
// eta = 120 pi; the line's mu0 of 1.256e-6 against 4 pi 1e-7 explains 0.025 %.
TEST_F(DefaultPress, UpperEdgeLossIsTheTextbookConductorLoss)
{
    const long double f = 3e10L, a = 1.2e-3L, b = 4.4e-3L, sigma = 5.8e7L, mu0 = 4e-7L * pi;
    const long double Rs = std::sqrt(pi * f * mu0 / sigma);
    const long double alpha = Rs / (2 * 120 * pi * std::log(b / a)) * (1 / a + 1 / b);
    const double loss = std::log(std::stod(column.Label28.text)) / -15;
    EXPECT_NEAR(loss / static_cast<double>(alpha), 1.0, 3e-4);
    EXPECT_NEAR(loss / static_cast<double>(alpha), std::sqrt(1.256e-6 / (4e-7 * std::numbers::pi)), 1e-12);
}

TEST_F(CoaxSweep, SweepTakesThreePointFourteenWhereTheUpperEdgeTakesPi)
{
    // The upper edge of one band is the first sweep point of the next.
    ASSERT_EQ(run(Entries{.lambdaMin = "0.3"}), "");
    ASSERT_EQ(state.coaxFmax.value(), 1e9);
    const double edgeK = std::stod(column.Label28.text);
    const std::size_t before = amplitudes.size();
    ASSERT_EQ(run(Entries{.lambdaMin = "0.1", .lambdaMax = "0.3"}), "");
    const fakes::Point first = amplitudes.at(before);
    ASSERT_EQ(first.x, 1e9);
    // The surface term goes with the square root of the multiplier.
    EXPECT_NEAR(std::log(first.y) / std::log(edgeK), std::sqrt(3.14 / std::numbers::pi), 1e-12);
}

TEST_F(CoaxSweep, NegativeLongerWavelengthPassesBothEdgesThenFailsAtTheFirstPoint)
{
    EXPECT_EQ(run(Entries{.lambdaMax = "-30"}), "Invalid floating point operation");
    EXPECT_EQ(column.Label15.text, "-10000000");
    EXPECT_EQ(column.Label29.text, "-3.14159265358979");
    ASSERT_TRUE(displaysHold(0));
}

using CoaxEdgeCase = testing_columns::EdgePress<CoaxColumn>;

TEST_P(CoaxEdgeCase, ShowsItsEdgesAndEveryPoint) { showsItsEdgesAndEveryPoint(); }

const auto withinOnePeriod = testing::AllOf(testing::Ge(0.0), testing::Lt(2 * std::numbers::pi));

// Labels in the order 15, 16, 29, 28, 27.
INSTANTIATE_TEST_SUITE_P(Entries, CoaxEdgeCase,
    testing::Values(
        // G turns negative, so the section amplifies.
        testing_columns::EdgeCase<Entries>{"OuterSmallerThanInnerAmplifies", {.a = "4.4e-3", .b = "1.2e-3"},
            {"10000000", "30000000000", "3.14159265358979", "2.08269650770773", "0"}, 270, testing::Gt(1.0),
            withinOnePeriod},
        testing_columns::EdgeCase<Entries>{"ZeroLengthPassesEverything", {.length = "0"},
            {"10000000", "30000000000", "0", "1", "0"}, 270, testing::Eq(1.0), testing::Eq(0.0)},
        // e^-4890 is far below the smallest double: it is stored as 0.
        testing_columns::EdgeCase<Entries>{"StrongAttenuationGivesZero",
            {.length = "1e5", .lambdaMin = "0.03", .lambdaMax = "0.1"},
            {"3000000000", "10000000000", "0", "0", "2.09439510239272"}, 63, testing::Eq(0.0), withinOnePeriod}),
    [](const auto& info) { return std::string(info.param.name); });

using CoaxFailure = testing_columns::FailingPress<CoaxColumn>;
using FailureCase = testing_columns::FailureCase<Entries>;

TEST_P(CoaxFailure, StopsAtTheFailingStep) { stopsAtTheFailingStep(); }

// Labels set in the order 15, 16, 29, 28, 27.
INSTANTIATE_TEST_SUITE_P(Causes, CoaxFailure,
    testing::Values(
        FailureCase{"MalformedLength", {.length = "15m"}, "'15m' is not a valid floating point value", "coaxLength", 0},
        FailureCase{"InnerWithComma", {.a = "1,2e-3"}, "'1,2e-3' is not a valid floating point value", "coaxA", 0},
        FailureCase{"EmptyOuter", {.b = ""}, "'' is not a valid floating point value", "coaxB", 0},
        FailureCase{"TrailingBlank", {.lambdaMin = "10e-3 "}, "'10e-3 ' is not a valid floating point value",
                    "coaxLambdaMin", 0},
        FailureCase{"ExponentWithoutDigits", {.lambdaMax = "3e"}, "'3e' is not a valid floating point value",
                    "coaxLambdaMax", 0},
        FailureCase{"LengthBeyondDoubleRange", {.length = "1e400"}, "Floating point overflow", "coaxLength", 0},
        FailureCase{"ZeroLongerWavelength", {.lambdaMax = "0"}, "Floating point division by zero", "coaxFreq", 0},
        FailureCase{"ZeroShorterWavelength", {.lambdaMin = "0"}, "Floating point division by zero", "coaxFmax", 0},
        FailureCase{"NegativeShorterWavelength", {.lambdaMin = "-10e-3"}, "Invalid floating point operation",
                    "coaxSurfaceTerm", 2},
        // The square root is taken before the division by the zero b.
        FailureCase{"NegativeFrequencyBeforeZeroOuter", {.b = "0", .lambdaMin = "-10e-3"},
                    "Invalid floating point operation", "coaxSurfaceTerm", 2},
        FailureCase{"ZeroOuter", {.b = "0"}, "Floating point division by zero", "coaxSurfaceTerm", 2},
        FailureCase{"ZeroInner", {.a = "0"}, "Floating point division by zero", "coaxGeometryFactor", 2},
        FailureCase{"EqualConductors", {.a = "4.4e-3"}, "Floating point division by zero", "coaxGeometryFactor", 2},
        FailureCase{"NegativeInner", {.a = "-1.2e-3"}, "Invalid floating point operation", "coaxGeometryFactor", 2},
        // e^4890 fits the extended range but no double; e^48900 fits neither.
        FailureCase{"GainBeyondDoubleRange", {.length = "-1e5"}, "Floating point overflow", "coaxK", 2},
        FailureCase{"GainBeyondExtendedRange", {.length = "-1e6"}, "Floating point overflow", "coaxK", 2},
        // 1E22 wavelengths at the upper edge: no 64-bit whole number.
        FailureCase{"TooManyWavelengthsAtTheUpperEdge", {.length = "1e20"}, "Invalid floating point operation",
                    "coaxPhase", 2},
        // -1E19 at the lower edge, 1E18 at the upper one.
        FailureCase{"TooManyWavelengthsAtTheLowerEdge", {.length = "1e16", .lambdaMax = "-1e-3"},
                    "Invalid floating point operation", "coaxPhaseAtFmin", 2},
        FailureCase{"NegativeLongerWavelength", {.lambdaMax = "-30"}, "Invalid floating point operation", "", 5},
        // From 2^80 Hz on, a step no longer changes the stored frequency.
        FailureCase{"EndlessBand", {.lambdaMin = "1e-16", .lambdaMax = "2e-16"}, refusal, "", 5}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace coaxrect
