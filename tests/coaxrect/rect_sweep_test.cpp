#include "coaxrect/calc/rect_sweep.hpp"

#include "column_suite.hpp"
#include "common/number_display.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

namespace coaxrect {
namespace {

using namespace testing_fields;
using testing_columns::RectColumn;
using testing_columns::refusal;
using Entries = testing_columns::RectEntries;
using RectSweep = testing_columns::ColumnTest<RectColumn>;

constexpr double stepHz = 11111111.15429;

class DefaultRectPress : public RectSweep {
protected:
    void SetUp() override
    {
        RectSweep::SetUp();
        ASSERT_EQ(run(Entries{}), "");
    }
};

// Expected figures below were worked out apart, at 80 significant digits with
// every operation rounded to the extended format and every stored field to a double.
TEST_F(DefaultRectPress, ShowsTheBandThenTheUpperEdge)
{
    EXPECT_EQ(labelTexts(), (std::vector<std::string>{"6666666666.66667", "13043478260.8696", "2.08471278942944",
                                                      "0.665548908831195"}));
}

struct FieldFigure {
    Field field;
    double value;
};

TEST_F(DefaultRectPress, StoresTheEntriesAndTheModeQuantities)
{
#define FIELD(name) RECORD_FIELD(CalcState, name)
    const std::vector<FieldFigure> figures = {
        {FIELD(rectLength), 25},
        {FIELD(rectA), 23e-3},
        {FIELD(rectB), 10e-3},
        {FIELD(rectLambdaMin), 23e-3},
        {FIELD(rectLambdaMax), 45e-3},
        {FIELD(rectSigma), 2.7e7},
        {FIELD(rectFmin), 6666666666.666667},
        {FIELD(rectFmax), 13043478260.869566},
        {FIELD(rectLambdaCr), 0.045999999999999999},
        {FIELD(rectFcr), 6521739130.434783},
        {FIELD(rectFcut), 6666666666.666667},
        {FIELD(rectLambdaCut), 0.044999999999999998},
        {FIELD(rectWaveNumber), 139.55555555555557},
        {FIELD(rectG), 136.52173913043478},
        // From the difference of two close squares: the stored k and g carry
        // their rounding into its 15th digit, and so into the guide wavelength's.
        {FIELD(rectH), 28.940764178253314},
        {FIELD(rectLambdaG), 0.21699496120143646},
    };
#undef FIELD
    for (const FieldFigure& figure : figures)
        EXPECT_EQ(valueOf(state, figure.field), figure.value) << figure.field.name;
}

TEST_F(DefaultRectPress, SweepsFiveHundredSeventyFourPoints)
{
    ASSERT_TRUE(displaysHold(574));
    EXPECT_EQ(amplitudes.front(), (fakes::Point{6666666666.666667, 0.16051037278153441}));
    EXPECT_EQ(phases.front().y, 1.3191044563312884);
    // At 6.7E9 Hz the doubles lie 1E-6 Hz apart.
    EXPECT_NEAR(amplitudes[1].x - amplitudes[0].x, stepHz, 2e-6);
    EXPECT_EQ(amplitudes.back(), (fakes::Point{13033333358.07457, 0.66550862616896811}));
    EXPECT_EQ(phases.back().y, 2.2334206692898344);
}

TEST_F(DefaultRectPress, EndsOneStepAboveTheLastPointWithThatPointsValuesKept)
{
    EXPECT_GE(state.rectFreq.value(), state.rectFmax.value());
    EXPECT_NEAR(state.rectFreq.value() - amplitudes.back().x, stepHz, 4e-6);
    EXPECT_EQ(state.rectPointFreq.value(), amplitudes.back().x);
    EXPECT_EQ(state.rectTransfer.value(), amplitudes.back().y);
    EXPECT_EQ(state.rectPhase.value(), phases.back().y);
}

// The textbook TE10 wall loss, 8.686 Rs / (eta b sqrt(1 - (fc/f)^2)) (1 + (2b/a)(fc/f)^2)
// with Rs = sqrt(pi f mu0 / sigma) and eta = 120 pi, of a WR-90 copper guide at 10 GHz.
// The calculation's 0.793 stands for 8.686 sqrt(pi mu0 c) / eta = 8.686 / sqrt(120)
// with c = 3e8, which it matches to 1E-4.
TEST_F(RectSweep, LossIsTheTextbookWallLossOfTheFundamentalMode)
{
    const long double pi = std::numbers::pi_v<long double>, a = 22.86e-3L, b = 10.16e-3L, sigma = 5.8e7L, f = 1e10L;
    // Both edges at 10 GHz: no sweep point follows, the record keeps the edge's K.
    ASSERT_EQ(run(Entries{.length = "1", .a = "22.86e-3", .b = "10.16e-3", .lambdaMin = "0.03", .lambdaMax = "0.03",
                          .sigma = "5.8e7"}),
              "");
    ASSERT_EQ(state.rectPointFreq.value(), 1e10);
    const long double cutoffRatio = 0.03L / (2 * a); // fc / f
    const long double Rs = std::sqrt(pi * f * 4e-7L * pi / sigma);
    const long double textbook = 8.686L * Rs / (120 * pi * b * std::sqrt(1 - cutoffRatio * cutoffRatio)) *
                                 (1 + (2 * b / a) * cutoffRatio * cutoffRatio);
    const double alpha = -8.686 * std::log(state.rectTransfer.value()) / 1;
    EXPECT_NEAR(alpha, 0.108, 0.0005);
    EXPECT_NEAR(alpha / static_cast<double>(textbook), 0.793 * std::sqrt(120.0) / 8.686, 1e-12);
}

using RectEdgeCase = testing_columns::EdgePress<RectColumn>;

TEST_P(RectEdgeCase, ShowsItsEdgesAndEveryPoint) { showsItsEdgesAndEveryPoint(); }

// Labels in the order 19, 20, 23, 24. The phase takes 3.14 for pi.
INSTANTIATE_TEST_SUITE_P(Entries, RectEdgeCase,
    testing::Values(
        testing_columns::EdgeCase<Entries>{"ZeroLengthPassesEverythingInPhase", {.length = "0"},
            {"6666666666.66667", "13043478260.8696", "0", "1"}, 574, testing::Eq(1.0), testing::Eq(0.0)},
        // e^-1628 at the upper edge: beyond the doubles, stored as 0.
        testing_columns::EdgeCase<Entries>{"StrongAttenuationGivesZero", {.length = "1e5"},
            {"6666666666.66667", "13043478260.8696", "5.29115771776635", "0"}, 574, testing::Eq(0.0),
            testing::AllOf(testing::Ge(0.0), testing::Lt(6.28))}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RectSweep, ReversedWavelengthsLeaveTheUpperEdgeInTheRecord)
{
    ASSERT_EQ(run(Entries{.lambdaMin = "45e-3", .lambdaMax = "23e-3"}), "");
    EXPECT_EQ(state.rectFreq.value(), state.rectFmin.value());
    EXPECT_EQ(state.rectPointFreq.value(), state.rectFmax.value());
    EXPECT_EQ(state.rectTransfer.value(), 0.16051037278153441); // the default band's lower edge
}

TEST_F(RectSweep, AmplitudeAndPulseTimeChangeNoResult)
{
    ASSERT_EQ(run(Entries{}), "");
    const CalcState firstState = state;
    const std::vector<std::string> firstLabels = labelTexts();
    testing_columns::markUnchanged(column.labels());
    ASSERT_EQ(run(Entries{.amplitude = "-1e300", .pulseTime = "0"}), "");
    EXPECT_EQ(changedFields(rectWriteOrder, firstState, state), std::vector<std::string>{});
    EXPECT_EQ(labelTexts(), firstLabels);
    for (const fakes::Lines* list : column.shown.lists()) {
        ASSERT_EQ(list->lines.size(), 2 * 574u);
        EXPECT_TRUE(std::equal(list->lines.begin(), list->lines.begin() + 574, list->lines.begin() + 574));
    }
}

using RectFailure = testing_columns::FailingPress<RectColumn>;
using FailureCase = testing_columns::FailureCase<Entries>;

TEST_P(RectFailure, StopsAtTheFailingStep) { stopsAtTheFailingStep(); }

// Labels set in the order 19, 20, 23, 24.
INSTANTIATE_TEST_SUITE_P(Causes, RectFailure,
    testing::Values(
        // Every entry read, in its order; Edit7 and Edit16 are converted though nothing uses them.
        FailureCase{"MalformedAmplitude", {.amplitude = "30V"}, "'30V' is not a valid floating point value",
                    "rectLength", 0},
        FailureCase{"LengthWithTrailingBlank", {.length = "25 "}, "'25 ' is not a valid floating point value",
                    "rectLength", 0},
        FailureCase{"BroadWallWithComma", {.a = "2,3e-2"}, "'2,3e-2' is not a valid floating point value", "rectA", 0},
        FailureCase{"EmptyNarrowWall", {.b = ""}, "'' is not a valid floating point value", "rectB", 0},
        FailureCase{"ExponentWithoutDigits", {.lambdaMin = "23e"}, "'23e' is not a valid floating point value",
                    "rectLambdaMin", 0},
        FailureCase{"LoneSign", {.lambdaMax = "-"}, "'-' is not a valid floating point value", "rectLambdaMax", 0},
        FailureCase{"ConductivityWithUnit", {.sigma = "2.7e+7S"}, "'2.7e+7S' is not a valid floating point value",
                    "rectSigma", 0},
        FailureCase{"MalformedPulseTime", {.pulseTime = "1.2 ns"}, "'1.2 ns' is not a valid floating point value",
                    "rectFmin", 0},
        FailureCase{"AmplitudeBeyondDoubleRange", {.amplitude = "1e400"}, "Floating point overflow", "rectLength", 0},
        FailureCase{"LengthBeyondDoubleRange", {.length = "1e400"}, "Floating point overflow", "rectLength", 0},
        FailureCase{"PulseTimeBeyondDoubleRange", {.pulseTime = "1e400"}, "Floating point overflow", "rectFmin", 0},
        FailureCase{"ZeroLongerWavelength", {.lambdaMax = "0"}, "Floating point division by zero", "rectFmin", 0},
        FailureCase{"ZeroShorterWavelength", {.lambdaMin = "0"}, "Floating point division by zero", "rectFmax", 0},
        FailureCase{"ZeroBroadWall", {.a = "0"}, "Floating point division by zero", "rectLambdaCr", 0},
        FailureCase{"ZeroNarrowWall", {.b = "0"}, "Invalid floating point operation", "rectLambdaCr", 0},
        FailureCase{"BothWallsZero", {.a = "0", .b = "0"}, "Floating point division by zero", "rectLambdaCr", 0},
        FailureCase{"LowerEdgeBelowCutoff", {.lambdaMax = "50e-3"}, "Invalid floating point operation", "rectH", 0},
        FailureCase{"UpperEdgeBelowCutoff", {.lambdaMin = "50e-3", .lambdaMax = "23e-3"},
                    "Invalid floating point operation", "rectTransfer", 2},
        FailureCase{"ZeroConductivity", {.sigma = "0"}, "Floating point division by zero", "rectTransfer", 2},
        FailureCase{"NegativeConductivity", {.sigma = "-2.7e7"}, "Invalid floating point operation", "rectTransfer",
                    2},
        // e^162857 at the upper edge fits no extended number, e^1628 no double.
        FailureCase{"GainBeyondExtendedRange", {.length = "-1e7"}, "Floating point overflow", "rectTransfer", 2},
        FailureCase{"GainBeyondDoubleRange", {.length = "-1e5"}, "Floating point overflow", "rectTransfer", 2},
        // e^204 at the upper edge, e^915 at the first point.
        FailureCase{"GainBeyondDoubleRangeAtTheFirstPoint", {.length = "-12500"}, "Floating point overflow", "", 4},
        // From 2^77 Hz on, a step no longer changes the stored frequency.
        FailureCase{"EndlessBand", {.lambdaMin = "1e-15", .lambdaMax = "1.9e-15"}, refusal, "", 4}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RectSweep, FailureAtTheFirstPointLeavesTheUpperEdgeInTheRecord)
{
    EXPECT_EQ(run(Entries{.length = "-12500"}), "Floating point overflow");
    EXPECT_EQ(state.rectPointFreq.value(), state.rectFmax.value());
    EXPECT_EQ(column.Label24.text, common::formatNumber(state.rectTransfer.value()));
    EXPECT_EQ(column.Label23.text, common::formatNumber(state.rectPhase.value()));
}

} // namespace
} // namespace coaxrect
