#include "circguide/calc/circ_sweep.hpp"

#include "common/decimal_separator.hpp"
#include "common/number_display.hpp"
#include "support/command_error.hpp"
#include "support/display_sizes.hpp"
#include "support/record_fields.hpp"
#include "support/recording_display.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <numbers>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace circguide {
namespace {

using common::Stored;

constexpr long double pi = std::numbers::pi_v<long double>;
const std::string refusal = "Слишком много точек расчета (больше 100000): проверьте рабочий диапазон";

// What the user types on the data tab; the defaults are the worked example:
// 1 m of 10 mm copper guide over 0.03 .. 0.02 m.
struct Entries {
    std::string length = "1";
    std::string radius = "10";
    std::string lambdaMax = "0.03";
    std::string lambdaMin = "0.02";
    std::string amplitude = "5";
    int material = 0;
};

using Fields = testsupport::Fields<CircState>;
using testsupport::valueOf;

#define FIELD(name) RECORD_FIELD(CircState, name)

// The fields in the order a run writes them.
const Fields writeOrder = {
    FIELD(fieldAmplitude), FIELD(radius),     FIELD(sigma),      FIELD(lambdaMax),   FIELD(lambdaMin),
    FIELD(freqMin),        FIELD(freqMax),    FIELD(lambdaCrit), FIELD(freqCrit),    FIELD(freq),
    FIELD(freqStep),       FIELD(lossFactor), FIELD(dispFactor), FIELD(skinFactor),  FIELD(alphaDb),
    FIELD(alphaNp),        FIELD(ampK),       FIELD(lambda),     FIELD(lambdaGuide), FIELD(beta),
    FIELD(phase),
};

// The quantities of one point, in the order a run writes them.
const Fields pointQuantities = {
    FIELD(lossFactor), FIELD(dispFactor), FIELD(skinFactor),  FIELD(alphaDb), FIELD(alphaNp),
    FIELD(ampK),       FIELD(lambda),     FIELD(lambdaGuide), FIELD(beta),    FIELD(phase),
};

#undef FIELD

class CircSweep : public testing::Test {
protected:
    void SetUp() override { common::setDecimalSeparator('.'); }

    // Types the entries and presses "Расчет"; the error message, empty when none.
    std::string run(const Entries& entries)
    {
        Edit1.type(entries.length);
        Edit2.type(entries.radius);
        Edit3.type(entries.lambdaMax);
        Edit4.type(entries.lambdaMin);
        Edit5.type(entries.amplitude);
        ComboBox1.select(entries.material);
        return testsupport::errorOf([this] { Button1Click(controls, state); });
    }

    testing::AssertionResult displaysHold(std::size_t points) const
    {
        return testsupport::allHold({Series1.points.size(), Series2.points.size(), Memo1.lines.size(),
                                     Memo2.lines.size(), Memo4.lines.size()},
                                    points);
    }

    CircState state;

public: // the window's controls, named as the record takes them
    fakes::Entry Edit1, Edit2, Edit3, Edit4, Edit5;
    fakes::Choice ComboBox1;
    fakes::RecordingSeries<CircState> Series1{state};
    fakes::Series Series2;
    fakes::Lines Memo1{std::vector<std::string>{"Memo1"}};
    fakes::Lines Memo2{std::vector<std::string>{"Memo2"}};
    fakes::Lines Memo4{std::vector<std::string>{"Memo4"}};
    fakes::ModeMarks Marks1, Marks2;
    fakes::Caption ModesLine{"—"};
    CircControls controls = circControlsOf(*this);
};

class WorkedExample : public CircSweep {
protected:
    void SetUp() override
    {
        CircSweep::SetUp();
        ASSERT_EQ(run(Entries{}), "");
    }
};

TEST_F(WorkedExample, SweepsTheBandInTwentyOnePointsOfEqualStep)
{
    ASSERT_TRUE(displaysHold(21));
    // 1e10 and 2.5e8 are whole numbers, so the repeated additions are exact.
    for (std::size_t k = 0; k < Series1.points.size(); ++k) {
        EXPECT_EQ(Series1.points[k].x, 1e10 + static_cast<double>(k) * 2.5e8) << "point " << k;
        EXPECT_EQ(Series2.points[k].x, Series1.points[k].x) << "point " << k;
    }
}

// The figures below were worked out apart, at 80 significant digits with
// every operation rounded to the extended format and every stored field to a
// double; each of the constants 1.841, 0.418, 0.793 and 8.686 moves some of them.
TEST_F(WorkedExample, BandQuantitiesAsWorkedOut)
{
    EXPECT_EQ(state.radius.value(), 0.01); // typed in millimetres
    EXPECT_EQ(state.lambdaCrit.value(), 0.034129197757629473);
    EXPECT_EQ(state.freqCrit.value(), 8790127506.9653797);
    EXPECT_EQ(state.freqMin.value(), 1e10);
    EXPECT_EQ(state.freqMax.value(), 1.5e10);
    EXPECT_EQ(state.freqStep.value(), 2.5e8);
}

struct PointFigures {
    std::size_t point;
    std::vector<double> values; // in the order of pointQuantities
};

TEST_F(WorkedExample, PointQuantitiesAsWorkedOut)
{
    const PointFigures figures[] = {
        // lossFactor, dispFactor, skinFactor, alphaDb, alphaNp, ampK, lambda, lambdaGuide, beta, phase
        {0, {1.1906634158870941, 0.47679826353805649, 1319.090595827292, 0.15012496110230422, 0.017283555273118145,
             0.9828649485793054, 0.029999999999999999, 0.062919692235006416, 99.860394798368574, 5.6126151906747772}},
        {1, {1.1534321626527961, 0.51436158230101492, 1302.9048221607579, 0.13648471885078181, 0.015713184302415591,
             0.98440962370172203, 0.029268292682926831, 0.0569021748319423, 110.42082883012218, 3.6066786080692057}},
        {20, {0.76140596261648619, 0.81030490396116561, 1077.0329614269008, 0.069185008545758819,
              0.0079651172629241103, 0.99206652022907871, 0.02, 0.024682067086389637, 254.56479334521808,
              3.237381058034619}},
    };
    ASSERT_EQ(Series1.records.size(), 21u);
    for (const PointFigures& figure : figures)
        for (std::size_t q = 0; q < pointQuantities.size(); ++q)
            EXPECT_EQ(valueOf(Series1.records[figure.point], pointQuantities[q]), figure.values[q])
                << pointQuantities[q].name << " at point " << figure.point;
    EXPECT_EQ(Series1.records[20].freq.value(), 1.5e10);
}

// The TE11 wall loss as the textbook has it (Pozar, "Microwave Engineering",
// sec. 3.4), with the first zero of J1' to eleven digits, mu0 = 4 pi 1e-7 and
// eta = 120 pi: the rounded constants of the calculation keep within 0.1 % of it.
TEST_F(WorkedExample, FirstPointLossIsTheTextbookWallLossOfTheFundamentalMode)
{
    const long double p11 = 1.8411837813L, a = 0.01L, f = 1e10L, sigma = 5.8e7L, c = 3e8L;
    const long double fc = c * p11 / (2 * pi * a);
    const long double ratio2 = (fc / f) * (fc / f);
    const long double Rs = std::sqrt(pi * f * 4e-7L * pi / sigma);
    const long double alpha = Rs / (a * 120 * pi * std::sqrt(1 - ratio2)) * (ratio2 + 1 / (p11 * p11 - 1));
    EXPECT_NEAR(Series1.records.at(0).alphaNp.value() / static_cast<double>(alpha), 1.0, 1e-3);
}

TEST_F(WorkedExample, ListsShowTheChartedValuesOfTheSamePoint)
{
    ASSERT_TRUE(displaysHold(21));
    for (std::size_t k = 0; k < 21; ++k) {
        EXPECT_EQ(Series1.points[k].y, Series1.records[k].ampK.value()) << "point " << k;
        EXPECT_EQ(Series2.points[k].y, Series1.records[k].phase.value()) << "point " << k;
        EXPECT_EQ(Memo1.lines[k], common::formatNumber(Series1.points[k].x)) << "point " << k;
        EXPECT_EQ(Memo2.lines[k], common::formatNumber(Series1.points[k].y)) << "point " << k;
        EXPECT_EQ(Memo4.lines[k], common::formatNumber(Series2.points[k].y)) << "point " << k;
    }
}

TEST_F(WorkedExample, NextRunWithSwappedWavelengthsShowsOnlyItsPointAtTheMaximumWavelength)
{
    ASSERT_EQ(run(Entries{.lambdaMax = "0.02", .lambdaMin = "0.03"}), "");
    ASSERT_TRUE(displaysHold(1));
    EXPECT_EQ(Series1.points[0].x, 1.5e10);
}

std::vector<std::string> namesOf(const common::ModeCutoffs& modes)
{
    std::vector<std::string> names;
    for (const common::ModeCutoff& mode : modes) names.push_back(mode.name);
    return names;
}

// fc = x c / (2 pi r) with the zeros of A&S tables 9.5 and 9.6: TM01 2.40483
// (11.482 GHz), TE21 3.05424 (14.583 GHz), TE01/TM11 3.83171 (18.295 GHz);
// the fundamental's own 1.841 gives 8.790 GHz.
TEST_F(WorkedExample, MarksBothChartsAndNamesTheFirstModesBelowThem)
{
    EXPECT_EQ(namesOf(Marks1.upTo(1.5e10)), (std::vector<std::string>{"TM01", "TE21"}));
    EXPECT_EQ(Marks1.upTo(2e10), Marks2.upTo(2e10));
    EXPECT_EQ(ModesLine.text, "Fкр TE11: 8.790 ГГц; высшие типы: TM01 11.48, TE21 14.58, TE01/TM11 18.30 ГГц");
}

// A press empties the charts of the marks too, and marks them anew only
// once the sweep is known to fit; the line below keeps the last good one.
TEST_F(CircSweep, APressClearsTheMarksAndARefusedOneLeavesThemCleared)
{
    ASSERT_EQ(run(Entries{}), "");
    const std::string line = ModesLine.text;
    EXPECT_EQ(run(Entries{.lambdaMin = "0.03"}), refusal);
    EXPECT_EQ(Marks1.source, nullptr);
    EXPECT_EQ(Marks2.source, nullptr);
    EXPECT_EQ(ModesLine.text, line);
    ASSERT_EQ(run(Entries{.radius = "20"}), "");
    // Twice the radius, half the cutoffs: TM01 at 5.741 GHz.
    EXPECT_NEAR(Marks1.upTo(1e10).front().frequency, 5.7411e9, 1e6);
    EXPECT_TRUE(ModesLine.text.starts_with("Fкр TE11: 4.395 ГГц; высшие типы: TM01 5.741, ")) << ModesLine.text;
}

TEST_F(CircSweep, TheLineBelowTheChartsShowsADashBeforeAnyCalculation)
{
    EXPECT_EQ(run(Entries{.radius = "ten"}), "'ten' is not a valid floating point value");
    EXPECT_EQ(ModesLine.text, "—");
    EXPECT_EQ(Marks1.source, nullptr);
}

TEST_F(CircSweep, NegativeLengthAmplifiesAndTurnsThePhaseBack)
{
    ASSERT_EQ(run(Entries{.length = "-1"}), "");
    ASSERT_TRUE(displaysHold(21));
    for (std::size_t k = 0; k < 21; ++k) {
        EXPECT_GT(Series1.points[k].y, 1.0) << "point " << k;
        EXPECT_GT(Series2.points[k].y, static_cast<double>(-2 * pi)) << "point " << k;
        EXPECT_LE(Series2.points[k].y, 0.0) << "point " << k;
    }
    EXPECT_EQ(Series2.points.at(0).y, -5.6126151906747772); // the worked example's first phase, mirrored
}

// Runs past the top of the band until the step no longer fits in a double:
// the points before the overflow are shown, the band is not refused.
TEST_F(CircSweep, StepOverflowingPastTheTopEndsTheSweepThere)
{
    // Band 2^1023 .. 2^1023 + 20*n*2^971 Hz: every addition is exact, the 21st point
    // lies at the top, and one more step passes 2^1024.
    const double n = static_cast<double>((std::int64_t{1} << 52) / 20 - 1000);
    const Entries entries{.lambdaMax = "3.33761078776080207464e-300", .lambdaMin = "1.66880539388410955652e-300"};
    EXPECT_EQ(run(entries), "Floating point overflow");
    ASSERT_EQ(state.freqMin.value(), std::ldexp(1.0, 1023));
    ASSERT_EQ(state.freqStep.value(), std::ldexp(n, 971));
    ASSERT_TRUE(displaysHold(21));
    EXPECT_EQ(Series1.points.back().x, state.freqMax.value());
}

struct ExactBand {
    const char* name;
    std::int64_t stepUnits; // step in units of 2^-33 Hz, the spacing of doubles at 2^19 Hz
    std::string lambdaMin;  // wavelength whose frequency is 2^19 Hz + 20 steps to the last bit
};
void PrintTo(const ExactBand& param, std::ostream* out) { *out << param.name; }

// From 2^19 Hz up, a step of whole units adds exactly, so the number of points is
// that of the rule itself: 21 + floor(1 Hz / step).
class ExactBandSweep : public CircSweep, public testing::WithParamInterface<ExactBand> {};

TEST_P(ExactBandSweep, VisitsEveryStepUpToOneHertzPastTheTop)
{
    const double step = std::ldexp(static_cast<double>(GetParam().stepUnits), -33);
    const std::int64_t points = 21 + (std::int64_t{1} << 33) / GetParam().stepUnits;
    // A radius of 1 km keeps the cutoff well below 2^19 Hz.
    const std::string message = run(Entries{.radius = "1e6", .lambdaMax = "572.20458984375", .lambdaMin = GetParam().lambdaMin});
    ASSERT_EQ(state.freqMin.value(), std::ldexp(1.0, 19));
    ASSERT_EQ(state.freqMax.value(), std::ldexp(1.0, 19) + 20 * step);

    if (points > 100000) {
        EXPECT_EQ(message, refusal);
        ASSERT_TRUE(displaysHold(0));
        EXPECT_EQ(state.freq.value(), state.freqMin.value());
        return;
    }
    EXPECT_EQ(message, "");
    ASSERT_TRUE(displaysHold(static_cast<std::size_t>(points)));
    for (std::size_t k = 0; k < Series1.points.size(); ++k)
        ASSERT_EQ(Series1.points[k].x, std::ldexp(1.0, 19) + static_cast<double>(k) * step) << "point " << k;
    EXPECT_LE(Series1.points.back().x, state.freqMax.value() + 1);
}

INSTANTIATE_TEST_SUITE_P(Bands, ExactBandSweep,
    testing::Values(
        // 0.5 Hz steps: 23 points, the last exactly at freqMax + 1 Hz.
        ExactBand{"TwentyHertz", std::int64_t{1} << 32, "572.193676115491598466"},
        ExactBand{"AtThePointLimit", 85917, "572.204589625426365274"},
        ExactBand{"OneOverThePointLimit", 85916, "572.204589625428980071"}),
    [](const auto& info) { return std::string(info.param.name); });

struct MaterialCase {
    const char* name;
    int index;
    double sigma;
};
void PrintTo(const MaterialCase& param, std::ostream* out) { *out << param.name; }

class MaterialSelection : public CircSweep, public testing::WithParamInterface<MaterialCase> {};

TEST_P(MaterialSelection, SetsTheWallConductivity)
{
    state.sigma = Stored(1.0e7); // left by an earlier run
    ASSERT_EQ(run(Entries{.material = GetParam().index}), "");
    EXPECT_EQ(state.sigma.value(), GetParam().sigma);
}

INSTANTIATE_TEST_SUITE_P(Table, MaterialSelection,
    testing::Values(
        MaterialCase{"Copper", 0, 5.8e7},
        MaterialCase{"Brass", 1, 2.0e7},
        MaterialCase{"Silver", 2, 6.1e7},
        MaterialCase{"NoneKeepsTheEarlierMetal", -1, 1.0e7},
        MaterialCase{"UnknownIndexKeepsTheEarlierMetal", 3, 1.0e7}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CircSweep, FirstStartWithoutMetalFailsThenALaterChoiceCarriesOver)
{
    EXPECT_EQ(run(Entries{.material = -1}), "Floating point division by zero");
    ASSERT_TRUE(displaysHold(0));
    EXPECT_EQ(state.sigma.value(), 0.0);

    ASSERT_EQ(run(Entries{.material = 1}), "");
    const std::vector<std::string> brassAmplitudes = Memo2.lines;

    ASSERT_EQ(run(Entries{.material = -1}), "");
    EXPECT_EQ(state.sigma.value(), 2.0e7);
    EXPECT_EQ(Memo2.lines, brassAmplitudes);
}

// The maximum wavelength typed as the stored critical wavelength of the 10 mm
// guide, so that the band starts exactly at cutoff.
std::string cutoffWavelengthText()
{
    const double radius = static_cast<double>(10 / 1000.0L);
    const double lambdaCrit = static_cast<double>(2 * pi * radius / 1.841L);
    char text[40];
    std::snprintf(text, sizeof text, "%.21g", lambdaCrit);
    return text;
}

struct FailureCase {
    const char* name;
    Entries entries;
    std::string message;
    std::string firstUnwritten; // the field of the failing step: it and all later keep their values
};
void PrintTo(const FailureCase& param, std::ostream* out) { *out << param.name; }

class SweepFailure : public CircSweep, public testing::WithParamInterface<FailureCase> {
protected:
    void SetUp() override
    {
        CircSweep::SetUp();
        state = testsupport::filledWithSentinels(writeOrder);
        // A point left by an earlier run; the lists still show their initial texts.
        Series1.addPoint(1, 1);
        Series2.addPoint(1, 1);
    }
};

TEST_P(SweepFailure, StopsAtTheFailingStep)
{
    const CircState before = state;
    EXPECT_EQ(run(GetParam().entries), GetParam().message);
    ASSERT_TRUE(displaysHold(0));
    EXPECT_EQ(testsupport::changedFields(writeOrder, before, state),
              testsupport::fieldsBefore(writeOrder, GetParam().firstUnwritten));
}

INSTANTIATE_TEST_SUITE_P(Causes, SweepFailure,
    testing::Values(
        FailureCase{"AllEntriesEmpty", {"", "", "", "", "", -1}, "'' is not a valid floating point value", "fieldAmplitude"},
        FailureCase{"BadLength", {.length = "1m"}, "'1m' is not a valid floating point value", "fieldAmplitude"},
        FailureCase{"EmptyAmplitude", {.amplitude = ""}, "'' is not a valid floating point value", "fieldAmplitude"},
        FailureCase{"BadRadius", {.radius = "ten"}, "'ten' is not a valid floating point value", "radius"},
        FailureCase{"BadMaximumWavelength", {.lambdaMax = "0,03"}, "'0,03' is not a valid floating point value", "lambdaMax"},
        FailureCase{"BadMinimumWavelength", {.lambdaMin = "0.02x"}, "'0.02x' is not a valid floating point value", "lambdaMin"},
        FailureCase{"AmplitudeIsReadBeforeRadius", {.radius = "ten", .lambdaMax = "x", .amplitude = "five"},
                    "'five' is not a valid floating point value", "fieldAmplitude"},
        FailureCase{"LengthBeyondDoubleRange", {.length = "1e400"}, "Floating point overflow", "fieldAmplitude"},
        FailureCase{"MinimumWavelengthBeyondDoubleRange", {.lambdaMin = "-1e400"}, "Floating point overflow", "lambdaMin"},
        FailureCase{"ZeroMaximumWavelength", {.lambdaMax = "0"}, "Floating point division by zero", "freqMin"},
        FailureCase{"ZeroMinimumWavelength", {.lambdaMin = "0"}, "Floating point division by zero", "freqMax"},
        FailureCase{"ZeroRadius", {.radius = "0"}, "Floating point division by zero", "freqCrit"},
        FailureCase{"BandBelowCutoff", {.lambdaMax = "0.04"}, "Invalid floating point operation", "dispFactor"},
        FailureCase{"BandStartsAtCutoff", {.lambdaMax = cutoffWavelengthText()}, "Floating point division by zero", "alphaDb"},
        FailureCase{"NegativeMaximumWavelength", {.lambdaMax = "-0.03"}, "Invalid floating point operation", "skinFactor"},
        FailureCase{"AmplificationBeyondRange", {.length = "-1e6"}, "Floating point overflow", "ampK"},
        FailureCase{"EqualWavelengths", {.lambdaMin = "0.03"}, refusal, "lossFactor"},
        // The frequencies lie 3.3e-4 Hz apart: the negative step keeps the sweep below freqMax + 1 for good.
        FailureCase{"SwappedWavelengthsNearlyEqual", {.lambdaMin = "0.030000000000001"}, refusal, "lossFactor"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace circguide
