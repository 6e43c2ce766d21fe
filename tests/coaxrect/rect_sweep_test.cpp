#include "coaxrect/calc/rect_sweep.hpp"

#include "calc_state_fields.hpp"
#include "column_checks.hpp"
#include "common/decimal_separator.hpp"
#include "common/number_display.hpp"
#include "rect_column.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace coaxrect {
namespace {

using namespace testing_fields;
using testing_rect::Journal;
using testing_rect::RectColumn;
using testing_rect::RectEntries;

const std::string refusal = "Слишком много точек расчета (больше 100000): проверьте рабочий диапазон";
constexpr double stepHz = 11111111.15429;

class RectSweep : public testing::Test {
protected:
    void SetUp() override { common::setDecimalSeparator('.'); }

    std::string run(const RectEntries& entries)
    {
        journal.clear();
        return column.press(entries, state);
    }

    testing::AssertionResult displaysHold(std::size_t points) const
    {
        return testing_columns::allHold({column.phases.points.size(), column.amplitudes.points.size(),
                                         column.frequencyList.lines.size(), column.amplitudeList.lines.size(),
                                         column.phaseList.lines.size()},
                                        points);
    }

    // The labels in the order a press sets them.
    std::vector<fakes::Caption*> labels() { return {&column.label19, &column.label20, &column.label23, &column.label24}; }

    CalcState state;
    Journal journal;
    RectColumn column{journal, state};
    const std::vector<fakes::Point>& amplitudes = column.amplitudes.points;
    const std::vector<fakes::Point>& phases = column.phases.points;
};

class DefaultRectPress : public RectSweep {
protected:
    void SetUp() override
    {
        RectSweep::SetUp();
        ASSERT_EQ(run(RectEntries{}), "");
    }
};

// Expected digits below were worked out apart, at 50 significant digits.
TEST_F(DefaultRectPress, ShowsTheBandThenTheUpperEdge)
{
    EXPECT_EQ(column.label19.text, "6666666666.66667");
    EXPECT_EQ(column.label20.text, "13043478260.8696");
    EXPECT_NEAR(std::stod(column.label23.text), 2.08471278942902, 1e-11);
    EXPECT_NEAR(std::stod(column.label24.text), 0.665548908831195, 1e-14);
    ASSERT_GE(journal.size(), 4u);
    EXPECT_EQ(Journal(journal.begin(), journal.begin() + 4), (Journal{"Label19", "Label20", "Label23", "Label24"}));
}

struct FieldFigure {
    Field field;
    double value;
};

TEST_F(DefaultRectPress, StoresTheEntriesAndTheModeQuantities)
{
    const std::vector<FieldFigure> figures = {
        {{"rectLength", &CalcState::rectLength}, 25},
        {{"rectA", &CalcState::rectA}, 23e-3},
        {{"rectB", &CalcState::rectB}, 10e-3},
        {{"rectLambdaMin", &CalcState::rectLambdaMin}, 23e-3},
        {{"rectLambdaMax", &CalcState::rectLambdaMax}, 45e-3},
        {{"rectSigma", &CalcState::rectSigma}, 2.7e7},
        {{"rectFmin", &CalcState::rectFmin}, 6666666666.6666667},
        {{"rectFmax", &CalcState::rectFmax}, 13043478260.869565},
        {{"rectLambdaCr", &CalcState::rectLambdaCr}, 0.046},
        {{"rectFcr", &CalcState::rectFcr}, 6521739130.4347826},
        {{"rectFcut", &CalcState::rectFcut}, 6666666666.6666667},
        {{"rectLambdaCut", &CalcState::rectLambdaCut}, 0.045},
        {{"rectWaveNumber", &CalcState::rectWaveNumber}, 139.55555555555556},
        {{"rectG", &CalcState::rectG}, 136.52173913043478},
        {{"rectH", &CalcState::rectH}, 28.940764178253230},
        {{"rectLambdaG", &CalcState::rectLambdaG}, 0.21699496120143709},
    };
    for (const FieldFigure& figure : figures)
        EXPECT_NEAR(valueOf(state, figure.field), figure.value, 1e-14 * figure.value) << figure.field.name;
    EXPECT_EQ(state.rectFcut.value(), state.rectFmin.value());
}

TEST_F(DefaultRectPress, SweepsFiveHundredSeventyFourPoints)
{
    ASSERT_TRUE(displaysHold(574));
    EXPECT_EQ(amplitudes.front().x, state.rectFmin.value());
    EXPECT_NEAR(amplitudes.front().y, 0.160510372781535, 1e-14);
    EXPECT_NEAR(phases.front().y, 1.31910445633156, 1e-11);
    // At 6.7E9 Hz the doubles lie 1E-6 Hz apart.
    EXPECT_NEAR(amplitudes[1].x - amplitudes[0].x, stepHz, 2e-6);
    EXPECT_NEAR(amplitudes.back().x, 13033333358.07457, 1e-3);
    EXPECT_NEAR(amplitudes.back().y, 0.665508626168968, 1e-14);
    EXPECT_NEAR(phases.back().y, 2.23342066928987, 1e-10);
}

TEST_F(DefaultRectPress, EachPointGoesToBothChartsAndThreeListsInOrder)
{
    ASSERT_TRUE(displaysHold(574));
    const Journal onePoint = {"Form5.Series1", "Form4.Series1", "Form1.Memo2", "Form4.Memo1", "Form5.Memo1"};
    ASSERT_EQ(journal.size(), 4 + 574 * onePoint.size());
    for (std::size_t k = 0; k < 574; ++k) {
        const auto start = journal.begin() + 4 + k * onePoint.size();
        ASSERT_EQ(Journal(start, start + onePoint.size()), onePoint) << "point " << k;
        const CalcState& s = column.phases.records[k];
        EXPECT_EQ(phases[k].x, s.rectFreq.value()) << "point " << k;
        EXPECT_EQ(phases[k].y, s.rectPhase.value()) << "point " << k;
        EXPECT_EQ(amplitudes[k].x, s.rectFreq.value()) << "point " << k;
        EXPECT_EQ(amplitudes[k].y, s.rectTransfer.value()) << "point " << k;
        EXPECT_EQ(s.rectPointFreq.value(), s.rectFreq.value()) << "point " << k;
        EXPECT_EQ(column.frequencyList.lines[k], common::formatNumber(s.rectFreq.value())) << "point " << k;
        EXPECT_EQ(column.amplitudeList.lines[k], common::formatNumber(s.rectTransfer.value())) << "point " << k;
        EXPECT_EQ(column.phaseList.lines[k], common::formatNumber(s.rectPhase.value())) << "point " << k;
    }
}

TEST_F(DefaultRectPress, EndsOneStepAboveTheLastPointWithThatPointsValuesKept)
{
    ASSERT_TRUE(displaysHold(574));
    EXPECT_GE(state.rectFreq.value(), state.rectFmax.value());
    EXPECT_NEAR(state.rectFreq.value() - amplitudes.back().x, stepHz, 4e-6);
    EXPECT_EQ(state.rectPointFreq.value(), amplitudes.back().x);
    EXPECT_EQ(state.rectTransfer.value(), amplitudes.back().y);
    EXPECT_EQ(state.rectPhase.value(), phases.back().y);
}

TEST_F(DefaultRectPress, SecondPressAddsASecondCopyOfEverything)
{
    const std::vector<fakes::Point> firstAmplitudes = amplitudes, firstPhases = phases;
    ASSERT_EQ(run(RectEntries{}), "");
    ASSERT_TRUE(displaysHold(2 * 574));
    for (std::size_t k = 0; k < 574; ++k) {
        EXPECT_EQ(amplitudes[574 + k].x, firstAmplitudes[k].x) << "point " << k;
        EXPECT_EQ(amplitudes[574 + k].y, firstAmplitudes[k].y) << "point " << k;
        EXPECT_EQ(phases[574 + k].y, firstPhases[k].y) << "point " << k;
    }
    for (const auto* list : {&column.frequencyList, &column.amplitudeList, &column.phaseList}) {
        const std::vector<std::string> firstRun(list->lines.begin(), list->lines.begin() + 574);
        EXPECT_EQ(std::vector<std::string>(list->lines.begin() + 574, list->lines.end()), firstRun);
    }
}

TEST_F(RectSweep, LeavesTheCoaxialFieldsAlone)
{
    state = filledWithSentinels();
    const CalcState before = state;
    ASSERT_EQ(run(RectEntries{}), "");
    EXPECT_EQ(changedFields(coaxWriteOrder, before, state), std::vector<std::string>{});
    EXPECT_EQ(changedFields(rectFields, before, state).size(), rectFields.size());
}

// The textbook TE10 wall loss, 8.686 Rs / (eta b sqrt(1 - (fc/f)^2)) (1 + (2b/a)(fc/f)^2)
// with Rs = sqrt(pi f mu0 / sigma) and eta = 120 pi, of a WR-90 copper guide at 10 GHz.
// The calculation's 0.793 stands for 8.686 eta / (2 pi sqrt(30)) with c = 3e8,
// which it matches to 1E-4.
TEST_F(RectSweep, LossIsTheTextbookWallLossOfTheFundamentalMode)
{
    const long double pi = 3.1415926535897932385L, a = 22.86e-3L, b = 10.16e-3L, sigma = 5.8e7L, f = 1e10L;
    // Both edges at 10 GHz: no sweep point follows, the record keeps the edge's K.
    ASSERT_EQ(run(RectEntries{.length = "1", .a = "22.86e-3", .b = "10.16e-3", .lambdaMin = "0.03",
                              .lambdaMax = "0.03", .sigma = "5.8e7"}),
              "");
    ASSERT_EQ(state.rectPointFreq.value(), 1e10);
    const long double cutoffRatio = 0.03L / (2 * a); // fc / f
    const long double Rs = std::sqrt(pi * f * 4e-7L * pi / sigma);
    const long double textbook = 8.686L * Rs / (120 * pi * b * std::sqrt(1 - cutoffRatio * cutoffRatio)) *
                                 (1 + (2 * b / a) * cutoffRatio * cutoffRatio);
    const double alpha = -8.686 * std::log(state.rectTransfer.value()) / 1;
    EXPECT_NEAR(alpha, 0.108, 0.0005);
    EXPECT_NEAR(alpha / static_cast<double>(textbook), 0.793 * 60 / (8.686 * std::sqrt(30.0)), 1e-12);
}

struct EdgeCase {
    const char* name;
    RectEntries entries;
    std::size_t points;
    testing::Matcher<double> everyK;
    testing::Matcher<double> everyPhase;
};
void PrintTo(const EdgeCase& param, std::ostream* out) { *out << param.name; }

class RectEdgeCase : public RectSweep, public testing::WithParamInterface<EdgeCase> {};

TEST_P(RectEdgeCase, SetsAllLabelsWithoutError)
{
    ASSERT_EQ(run(GetParam().entries), "");
    for (const fakes::Caption* label : labels()) EXPECT_EQ(label->text.rfind("Label", 0), std::string::npos);
    ASSERT_TRUE(displaysHold(GetParam().points));
    EXPECT_THAT(column.label24.text, testing::ResultOf([](const std::string& t) { return std::stod(t); },
                                                        GetParam().everyK));
    for (const fakes::Point& point : amplitudes) EXPECT_THAT(point.y, GetParam().everyK) << "at " << point.x;
    for (const fakes::Point& point : phases) EXPECT_THAT(point.y, GetParam().everyPhase) << "at " << point.x;
}

INSTANTIATE_TEST_SUITE_P(Entries, RectEdgeCase,
    testing::Values(
        EdgeCase{"ReversedWavelengthsGiveNoPoint", {.lambdaMin = "45e-3", .lambdaMax = "23e-3"}, 0,
                 testing::Gt(0.0), testing::_},
        EdgeCase{"ZeroLengthPassesEverythingInPhase", {.length = "0"}, 574, testing::Eq(1.0), testing::Eq(0.0)},
        // e^-1628 at the upper edge: beyond the doubles, stored as 0.
        EdgeCase{"StrongAttenuationGivesZero", {.length = "1e5"}, 574, testing::Eq(0.0), testing::Ge(0.0)}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RectSweep, ReversedWavelengthsLeaveTheUpperEdgeInTheRecord)
{
    ASSERT_EQ(run(RectEntries{.lambdaMin = "45e-3", .lambdaMax = "23e-3"}), "");
    EXPECT_EQ(state.rectFreq.value(), state.rectFmin.value());
    EXPECT_EQ(state.rectPointFreq.value(), state.rectFmax.value());
    EXPECT_NEAR(state.rectTransfer.value(), 0.160510372781535, 1e-14); // the default band's lower edge
}

TEST_F(RectSweep, AttenuationJustBeyondTheNormalRangeGivesASubnormal)
{
    // About e^-730 at the upper edge, e^-3278 at the first point.
    ASSERT_EQ(run(RectEntries{.length = "44800"}), "");
    const double edgeK = std::strtod(column.label24.text.c_str(), nullptr); // stod refuses subnormals
    EXPECT_GT(edgeK, 0.0);
    EXPECT_LT(edgeK, 2.2250738585072014e-308);
    ASSERT_TRUE(displaysHold(574));
    EXPECT_EQ(amplitudes.front().y, 0.0);
}

TEST_F(RectSweep, AmplitudeAndPulseTimeChangeNoResult)
{
    ASSERT_EQ(run(RectEntries{}), "");
    const CalcState firstState = state;
    std::vector<std::string> firstLabels;
    for (fakes::Caption* label : {&column.label19, &column.label20, &column.label23, &column.label24})
        firstLabels.push_back(std::exchange(label->text, "unchanged"));
    ASSERT_EQ(run(RectEntries{.amplitude = "-1e300", .pulseTime = "0"}), "");
    EXPECT_EQ(changedFields(rectFields, firstState, state), std::vector<std::string>{});
    EXPECT_EQ((std::vector<std::string>{column.label19.text, column.label20.text, column.label23.text,
                                        column.label24.text}),
              firstLabels);
    for (const auto* list : {&column.frequencyList, &column.amplitudeList, &column.phaseList}) {
        ASSERT_EQ(list->lines.size(), 2 * 574u);
        EXPECT_TRUE(std::equal(list->lines.begin(), list->lines.begin() + 574, list->lines.begin() + 574));
    }
}

struct FailureCase {
    const char* name;
    RectEntries entries;
    std::string message;
    std::string firstUnwritten; // it and all later rectangular fields keep their values; empty: none
    std::size_t labelsSet;      // how many labels the press sets first, in the order 19, 20, 23, 24
};
void PrintTo(const FailureCase& param, std::ostream* out) { *out << param.name; }

class RectFailure : public RectSweep, public testing::WithParamInterface<FailureCase> {
protected:
    // A good press leaves points, lines and labels; the record is then filled
    // with sentinels and the labels marked, to see what the failing press changes.
    void SetUp() override
    {
        RectSweep::SetUp();
        ASSERT_EQ(run(RectEntries{}), "");
        state = filledWithSentinels();
        testing_columns::markUnchanged(labels());
    }
};

TEST_P(RectFailure, StopsAtTheFailingStep)
{
    const CalcState before = state;
    EXPECT_EQ(run(GetParam().entries), GetParam().message);
    EXPECT_TRUE(displaysHold(574)) << "the good press's points only";
    EXPECT_EQ(changedFields(rectWriteOrder, before, state), fieldsBefore(rectWriteOrder, GetParam().firstUnwritten));
    EXPECT_EQ(changedFields(coaxWriteOrder, before, state), std::vector<std::string>{});
    EXPECT_TRUE(testing_columns::firstSet(labels(), GetParam().labelsSet));
}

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
    EXPECT_EQ(run(RectEntries{.length = "-12500"}), "Floating point overflow");
    EXPECT_EQ(state.rectPointFreq.value(), state.rectFmax.value());
    EXPECT_EQ(column.label24.text, common::formatNumber(state.rectTransfer.value()));
    EXPECT_EQ(column.label23.text, common::formatNumber(state.rectPhase.value()));
}

// A wavelength whose frequency is `freq` to the last bit.
std::optional<std::string> wavelengthFor(double freq)
{
    double lambda = static_cast<double>(3e8L / freq);
    for (int k = 0; k < 16 && static_cast<double>(3e8L / lambda) != freq; ++k)
        lambda = std::nextafter(lambda, static_cast<double>(3e8L / lambda) < freq ? 0.0 : 1.0);
    if (static_cast<double>(3e8L / lambda) != freq) return std::nullopt;
    char text[48];
    std::snprintf(text, sizeof text, "%.25Lg", static_cast<long double>(lambda));
    return text;
}

struct PointLimitCase {
    const char* name;
    double bandAbovePoints; // Hz from the lower edge + 100000 steps to the upper edge
    bool refused;
};
void PrintTo(const PointLimitCase& param, std::ostream* out) { *out << param.name; }

// Between 2^53 and 2^54 Hz the doubles are 2 Hz apart, so every step adds
// exactly 11111112 Hz and the number of points is known beforehand.
class RectPointLimit : public RectSweep, public testing::WithParamInterface<PointLimitCase> {};

TEST_P(RectPointLimit, RefusesMoreThanOneHundredThousandPoints)
{
    const double fmin = 1.04e16;
    const double fmax = fmin + 100000 * 11111112.0 + GetParam().bandAbovePoints;
    const auto lambdaMin = wavelengthFor(fmax), lambdaMax = wavelengthFor(fmin);
    ASSERT_TRUE(lambdaMin && lambdaMax);
    const std::string message = run(RectEntries{.lambdaMin = *lambdaMin, .lambdaMax = *lambdaMax});
    ASSERT_EQ(state.rectFmin.value(), fmin);
    ASSERT_EQ(state.rectFmax.value(), fmax);
    if (GetParam().refused) {
        EXPECT_EQ(message, refusal);
        EXPECT_TRUE(displaysHold(0));
        EXPECT_EQ(state.rectFreq.value(), fmin);
        return;
    }
    EXPECT_EQ(message, "");
    ASSERT_TRUE(displaysHold(100000));
    EXPECT_EQ(amplitudes.back().x, fmin + 99999 * 11111112.0);
    EXPECT_EQ(state.rectFreq.value(), fmax);
}

INSTANTIATE_TEST_SUITE_P(Bands, RectPointLimit,
    testing::Values(PointLimitCase{"AtTheLimit", 0, false}, PointLimitCase{"OneDoubleOver", 2, true}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace coaxrect
