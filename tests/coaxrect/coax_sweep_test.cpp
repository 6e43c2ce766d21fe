#include "coaxrect/calc/coax_sweep.hpp"

#include "calc_state_fields.hpp"
#include "column_checks.hpp"
#include "journal_display.hpp"
#include "common/decimal_separator.hpp"
#include "common/errors.hpp"
#include "common/number_display.hpp"
#include "support/recording_display.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ostream>
#include <string>
#include <vector>

namespace coaxrect {
namespace {

using namespace testing_fields;
using namespace testing_journal;

constexpr long double pi = 3.1415926535897932385L;
const std::string refusal = "Слишком много точек расчета (больше 100000): проверьте рабочий диапазон";

// What the user types in the left column; the defaults are the window's.
struct Entries {
    std::string length = "15";
    std::string a = "1.2e-3";
    std::string b = "4.4e-3";
    std::string lambdaMin = "10e-3";
    std::string lambdaMax = "30";
};

class CoaxSweep : public testing::Test {
protected:
    void SetUp() override { common::setDecimalSeparator('.'); }

    // Types the entries and presses "Расчитать"; the error message, empty when none.
    std::string run(const Entries& entries)
    {
        edit2.type(entries.length);
        edit3.type(entries.a);
        edit4.type(entries.b);
        edit5.type(entries.lambdaMin);
        edit6.type(entries.lambdaMax);
        journal.clear();
        try {
            Button1Click(controls, state);
        } catch (const common::CommandError& error) {
            return error.what();
        }
        return "";
    }

    testing::AssertionResult displaysHold(std::size_t points) const
    {
        return testing_columns::allHold({amplitudes.points.size(), phases.points.size(), amplitudeList.lines.size(),
                                         phaseList.lines.size(), frequencyList.lines.size()},
                                        points);
    }

    // The labels in the order a press sets them.
    std::vector<fakes::Caption*> labelsInOrder() { return {&label15, &label16, &label29, &label28, &label27}; }

    CalcState state;
    Journal journal;
    fakes::Entry edit2, edit3, edit4, edit5, edit6;
    fakes::Caption label15{"Label15"}, label16{"Label16"}, label27{"Label27"}, label28{"Label28"},
        label29{"Label29"};
    JournalLines frequencyList{journal, "Form1.Memo1"};
    JournalSeries amplitudes{journal, "Form2.Series1", state};
    JournalLines amplitudeList{journal, "Form2.Memo1"};
    JournalSeries phases{journal, "Form3.Series1", state};
    JournalLines phaseList{journal, "Form3.Memo1"};
    CoaxControls controls{.Edit2 = edit2, .Edit3 = edit3, .Edit4 = edit4, .Edit5 = edit5, .Edit6 = edit6,
                          .Label15 = label15, .Label16 = label16, .Label27 = label27, .Label28 = label28,
                          .Label29 = label29, .Memo1 = frequencyList,
                          .Form2 = {.Series1 = amplitudes, .Memo1 = amplitudeList},
                          .Form3 = {.Series1 = phases, .Memo1 = phaseList}};
};

class DefaultPress : public CoaxSweep {
protected:
    void SetUp() override
    {
        CoaxSweep::SetUp();
        ASSERT_EQ(run(Entries{}), "");
    }
};

// Expected digits below were worked out apart, at 40 significant digits.
TEST_F(DefaultPress, ShowsTheBandAndBothEdges)
{
    EXPECT_EQ(label15.text, "10000000");
    EXPECT_EQ(label16.text, "30000000000");
    EXPECT_EQ(label27.text, "0");                // 1500 wavelengths along the line at 3E10 Hz
    EXPECT_EQ(label29.text, "3.14159265358979"); // half a wavelength at 1E7 Hz
    EXPECT_NEAR(std::stod(label28.text), 0.48014676948809, 1e-14);
}

TEST_F(DefaultPress, SweepsTwoHundredSeventyPoints)
{
    ASSERT_TRUE(displaysHold(270));
    EXPECT_EQ(amplitudes.points.front().x, 1e7);
    EXPECT_NEAR(amplitudes.points.front().y, 0.98669786093784, 1e-14);
    EXPECT_NEAR(phases.points.front().y, static_cast<double>(pi), 1e-14);
    // The running sum drifts from 1E7 + 269 steps by no more than rounding.
    EXPECT_NEAR(amplitudes.points.back().x, 29898891043.011, 1e-3);
    EXPECT_NEAR(amplitudes.points.back().y, 0.48083053059162, 1e-13);
    EXPECT_NEAR(phases.points.back().y, 5.9347961942006, 1e-9);
}

TEST_F(DefaultPress, EachPointGoesToBothChartsAndThreeListsInOrder)
{
    ASSERT_TRUE(displaysHold(270));
    const Journal onePoint = {"Form2.Series1", "Form3.Series1", "Form2.Memo1", "Form3.Memo1", "Form1.Memo1"};
    ASSERT_EQ(journal.size(), 270 * onePoint.size());
    for (std::size_t k = 0; k < 270; ++k) {
        const Journal written(journal.begin() + k * onePoint.size(), journal.begin() + (k + 1) * onePoint.size());
        ASSERT_EQ(written, onePoint) << "point " << k;
        const CalcState& s = amplitudes.records[k];
        EXPECT_EQ(amplitudes.points[k].x, s.coaxFreq.value()) << "point " << k;
        EXPECT_EQ(amplitudes.points[k].y, s.coaxK.value()) << "point " << k;
        EXPECT_EQ(phases.points[k].x, s.coaxFreq.value()) << "point " << k;
        EXPECT_EQ(phases.points[k].y, s.coaxPhase.value()) << "point " << k;
        EXPECT_EQ(amplitudeList.lines[k], common::formatNumber(s.coaxK.value())) << "point " << k;
        EXPECT_EQ(phaseList.lines[k], common::formatNumber(s.coaxPhase.value())) << "point " << k;
        EXPECT_EQ(frequencyList.lines[k], common::formatNumber(s.coaxFreq.value())) << "point " << k;
    }
}

TEST_F(DefaultPress, LeavesTheRunningFrequencyAtTheFirstStepPastTheBand)
{
    EXPECT_GE(state.coaxFreq.value(), 3e10);
    EXPECT_NEAR(state.coaxFreq.value(), amplitudes.points.back().x + 111111119.119, 1e-3);
    EXPECT_EQ(state.coaxK.value(), amplitudes.points.back().y);
    EXPECT_EQ(state.coaxSigma.value(), 5.8e7);
    EXPECT_EQ(state.coaxMu0.value(), 1.256e-6);
    EXPECT_EQ(state.coaxC.value(), 3e8);
}

TEST_F(DefaultPress, SecondPressAddsASecondCopyOfEverything)
{
    const auto firstAmplitudes = amplitudeList.lines;
    const auto firstFrequencies = frequencyList.lines;
    ASSERT_EQ(run(Entries{}), "");
    ASSERT_TRUE(displaysHold(540));
    for (std::size_t k = 0; k < 270; ++k) {
        EXPECT_EQ(amplitudes.points[270 + k].x, amplitudes.points[k].x) << "point " << k;
        EXPECT_EQ(amplitudes.points[270 + k].y, amplitudes.points[k].y) << "point " << k;
        EXPECT_EQ(amplitudeList.lines[270 + k], firstAmplitudes[k]) << "line " << k;
        EXPECT_EQ(frequencyList.lines[270 + k], firstFrequencies[k]) << "line " << k;
    }
}

// With the full pi, S * G is the conductor loss of a coaxial line of radii a and
// b: alpha = Rs / (2 eta ln(b/a)) (1/a + 1/b), Rs = sqrt(pi f mu0 / sigma),
// eta = 120 pi; the line's mu0 of 1.256e-6 against 4 pi 1e-7 explains 0.025 %.
TEST_F(DefaultPress, UpperEdgeLossIsTheTextbookConductorLoss)
{
    const long double f = 3e10L, a = 1.2e-3L, b = 4.4e-3L, sigma = 5.8e7L, mu0 = 4e-7L * pi;
    const long double Rs = std::sqrt(pi * f * mu0 / sigma);
    const long double alpha = Rs / (2 * 120 * pi * std::log(b / a)) * (1 / a + 1 / b);
    const double loss = std::log(std::stod(label28.text)) / -15;
    EXPECT_NEAR(loss / static_cast<double>(alpha), 1.0, 3e-4);
    EXPECT_NEAR(loss / static_cast<double>(alpha), std::sqrt(1.256e-6 / (4e-7 * std::acos(-1.0))), 1e-12);
}

TEST_F(CoaxSweep, SweepTakesThreePointFourteenWhereTheUpperEdgeTakesPi)
{
    // The upper edge of one band is the first sweep point of the next.
    ASSERT_EQ(run(Entries{.lambdaMin = "0.3"}), "");
    ASSERT_EQ(state.coaxFmax.value(), 1e9);
    const double edgeK = std::stod(label28.text);
    const std::size_t before = amplitudes.points.size();
    ASSERT_EQ(run(Entries{.lambdaMin = "0.1", .lambdaMax = "0.3"}), "");
    const fakes::Point first = amplitudes.points.at(before);
    ASSERT_EQ(first.x, 1e9);
    // The surface term goes with the square root of the multiplier.
    EXPECT_NEAR(std::log(first.y) / std::log(edgeK), std::sqrt(3.14 / std::acos(-1.0)), 1e-12);
}

struct EdgeCase {
    const char* name;
    Entries entries;
    std::size_t points;
    testing::Matcher<double> everyK;
};
void PrintTo(const EdgeCase& param, std::ostream* out) { *out << param.name; }

class CoaxEdgeCase : public CoaxSweep, public testing::WithParamInterface<EdgeCase> {};

TEST_P(CoaxEdgeCase, SetsAllLabelsWithoutError)
{
    ASSERT_EQ(run(GetParam().entries), "");
    for (const fakes::Caption* label : labelsInOrder()) EXPECT_EQ(label->text.rfind("Label", 0), std::string::npos) << label->text;
    ASSERT_TRUE(displaysHold(GetParam().points));
    for (const fakes::Point& point : amplitudes.points) EXPECT_THAT(point.y, GetParam().everyK) << "at " << point.x;
}

INSTANTIATE_TEST_SUITE_P(Entries, CoaxEdgeCase,
    testing::Values(
        EdgeCase{"ReversedWavelengthsGiveNoPoint", {.lambdaMin = "30", .lambdaMax = "10e-3"}, 0, testing::_},
        // G turns negative, so the section amplifies.
        EdgeCase{"OuterSmallerThanInnerAmplifies", {.a = "4.4e-3", .b = "1.2e-3"}, 270, testing::Gt(1.0)},
        EdgeCase{"ZeroLengthPassesEverything", {.length = "0"}, 270, testing::Eq(1.0)},
        // e^-4890 is far below the smallest double: it is stored as 0.
        EdgeCase{"StrongAttenuationGivesZero", {.length = "1e5", .lambdaMin = "0.03", .lambdaMax = "0.1"}, 63,
                 testing::Eq(0.0)}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CoaxSweep, AttenuationJustBeyondTheNormalRangeGivesASubnormal)
{
    // About e^-720 at the upper edge.
    ASSERT_EQ(run(Entries{.length = "14720"}), "");
    EXPECT_GT(state.coaxFmax.value(), 0);
    const double edgeK = std::strtod(label28.text.c_str(), nullptr); // stod refuses subnormals
    EXPECT_GT(edgeK, 0.0);
    EXPECT_LT(edgeK, 2.2250738585072014e-308);
}

TEST_F(CoaxSweep, NegativeLongerWavelengthPassesBothEdgesThenFailsAtTheFirstPoint)
{
    EXPECT_EQ(run(Entries{.lambdaMax = "-30"}), "Invalid floating point operation");
    EXPECT_EQ(label15.text, "-10000000");
    EXPECT_EQ(label29.text, "-3.14159265358979");
    ASSERT_TRUE(displaysHold(0));
}

struct FailureCase {
    const char* name;
    Entries entries;
    std::string message;
    std::string firstUnwritten; // it and all later coaxial fields keep their values; empty: none
    std::size_t labelsSet;      // how many labels the press sets first, in the order 15, 16, 29, 28, 27
};
void PrintTo(const FailureCase& param, std::ostream* out) { *out << param.name; }

class CoaxFailure : public CoaxSweep, public testing::WithParamInterface<FailureCase> {
protected:
    // A good press leaves points, lines and labels; the record is then filled
    // with sentinels and the labels marked, to see what the failing press changes.
    void SetUp() override
    {
        CoaxSweep::SetUp();
        ASSERT_EQ(run(Entries{}), "");
        state = filledWithSentinels();
        testing_columns::markUnchanged(labelsInOrder());
    }
};

TEST_P(CoaxFailure, StopsAtTheFailingStep)
{
    const CalcState before = state;
    EXPECT_EQ(run(GetParam().entries), GetParam().message);
    EXPECT_TRUE(displaysHold(270)) << "the good press's points only";
    EXPECT_EQ(changedFields(coaxWriteOrder, before, state), fieldsBefore(coaxWriteOrder, GetParam().firstUnwritten));
    EXPECT_EQ(changedFields(rectFields, before, state), std::vector<std::string>{});
    EXPECT_TRUE(testing_columns::firstSet(labelsInOrder(), GetParam().labelsSet));
}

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

// The wavelength whose frequency is `freq` to the last bit.
std::string wavelengthFor(double freq)
{
    char text[48];
    std::snprintf(text, sizeof text, "%.25Lg", 3e8L / freq);
    return text;
}

struct PointLimitCase {
    const char* name;
    double bandAbovePoints; // Hz from 2^53 + 100000 steps to the upper edge
    bool refused;
};
void PrintTo(const PointLimitCase& param, std::ostream* out) { *out << param.name; }

// From 2^53 Hz the doubles are 2 Hz apart, so every step adds exactly
// 111111120 Hz and the number of points is known beforehand.
class CoaxPointLimit : public CoaxSweep, public testing::WithParamInterface<PointLimitCase> {};

TEST_P(CoaxPointLimit, RefusesMoreThanOneHundredThousandPoints)
{
    const double fmin = std::ldexp(1.0, 53);
    const double fmax = fmin + 100000 * 111111120.0 + GetParam().bandAbovePoints;
    const std::string message = run(Entries{.lambdaMin = wavelengthFor(fmax), .lambdaMax = wavelengthFor(fmin)});
    ASSERT_EQ(state.coaxFmax.value(), fmax);
    EXPECT_EQ(label15.text, common::formatNumber(fmin));
    if (GetParam().refused) {
        EXPECT_EQ(message, refusal);
        EXPECT_TRUE(displaysHold(0));
        EXPECT_EQ(state.coaxFreq.value(), fmin);
        return;
    }
    EXPECT_EQ(message, "");
    ASSERT_TRUE(displaysHold(100000));
    EXPECT_EQ(amplitudes.points.back().x, fmin + 99999 * 111111120.0);
}

INSTANTIATE_TEST_SUITE_P(Bands, CoaxPointLimit,
    testing::Values(PointLimitCase{"AtTheLimit", 0, false}, PointLimitCase{"OneDoubleOver", 2, true}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace coaxrect
