#include "linecalc/calc/line_results.hpp"
#include "linecalc/calc/line_sweep.hpp"
#include "linecalc/calc/mode_table.hpp"
#include "linecalc/calc/synthesis.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

namespace {

using namespace linecalc;

// The place of "Другой" in the lists, after the handbook's entries.
MaterialEntries vacuumAndTypedMetal(const char* conductivity)
{
    MaterialEntries material;
    material.filling = common::lines::fillings().size();
    material.permittivity = {"1"};
    material.lossTangent = {"0"};
    material.metal = common::lines::metals().size();
    material.conductivity = {conductivity};
    return material;
}

struct FigureCase {
    const char* line;
    LineResults (*results)();
    double impedance; // ohm
    double lossDb;    // dB/m
};

void PrintTo(const FigureCase& figure, std::ostream* out) { *out << figure.line; }

// The figures: python3 with mpmath, 30 digits, from the handbook formulas
// apart from the code: Z0 = eta0 / (2 pi) ln(b / a), alpha_c = Rs (1/a + 1/b)
// / (2 eta ln(b/a)); TE10 alpha_c = Rs (2 b pi^2 + a^3 k^2) / (a^3 b beta k
// eta) and TE11 alpha_c = Rs (kc^2 + k^2 / (p'11^2 - 1)) / (a k eta beta)
// (Pozar, Microwave Engineering), Z_TE = k eta / beta; Rs = sqrt(pi f mu0 / sigma).
class FigureTest : public ::testing::TestWithParam<FigureCase> {};

TEST_P(FigureTest, ImpedanceAndLossAsTheHandbookGivesThem)
{
    const LineResults results = GetParam().results();
    EXPECT_NEAR(results.impedance, GetParam().impedance, 1e-9 * GetParam().impedance);
    EXPECT_NEAR(results.loss, GetParam().lossDb, 1e-8 * GetParam().lossDb);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, FigureTest,
    ::testing::Values(
        FigureCase{"coax 1.2/4.4 mm, vacuum, 5.8e7 S/m, 10 GHz",
                   [] {
                       CoaxEntries coax;
                       coax.material = vacuumAndTypedMetal("5.8e7");
                       return coaxResults(coax);
                   },
                   77.9030479324057, 0.245510442730806},
        // The lists' air and copper are the same line.
        FigureCase{"coax 1.2/4.4 mm, air, copper, 10 GHz",
                   [] {
                       CoaxEntries coax;
                       coax.material.filling = 1;
                       coax.material.metal = 1;
                       return coaxResults(coax);
                   },
                   77.9030479324057, 0.245510442730806},
        FigureCase{"WR-90, vacuum, 5.8e7 S/m, 10 GHz",
                   [] {
                       RectEntries rect;
                       rect.material = vacuumAndTypedMetal("5.8e7");
                       return rectResults(rect);
                   },
                   498.974376307005, 0.108385336594733},
        FigureCase{"circular r 12 mm, vacuum, 5.8e7 S/m, 10 GHz",
                   [] {
                       CircEntries circ;
                       circ.material = vacuumAndTypedMetal("5,8e7");
                       circ.operation.frequency.text = "10";
                       return circResults(circ);
                   },
                   553.021393702792, 0.0702245996929377}));

// eps_r (1 - (fc / f)^2) with fc = c / (2 a), a = 22.86 mm: 6.557140376 GHz; PTFE's eps_r 2.08 shifts fc by 1/sqrt(2.08).
TEST(GuideResults, EffectivePermittivityOfTheFilledGuide)
{
    RectEntries rect;
    rect.material.filling = 2; // PTFE, eps_r 2.08
    const LineResults results = rectResults(rect);
    const double fc = 6557140376.202975 / std::sqrt(2.08);
    EXPECT_NEAR(results.cutoff, fc, 1e-3);
    const double expected = 2.08 * (1 - (fc / 1e10) * (fc / 1e10));
    ASSERT_EQ(resultCaptions(LineKind::waveguide).at(3), "Эффективная проницаемость εэфф");
    const std::optional<double> shown = typedNumber(resultValues(results).at(3));
    ASSERT_TRUE(shown.has_value());
    EXPECT_NEAR(*shown, expected, 5e-7);
}

TEST(CircularGuideResults, NextModeIsTm01AtItsCutoff)
{
    CircEntries circ;
    circ.material = vacuumAndTypedMetal("5.8e7");
    const LineResults results = circResults(circ);
    EXPECT_EQ(results.fundamental, "TE11");
    EXPECT_NEAR(results.cutoff, 7320769435.30444, 1e-3);
    EXPECT_EQ(results.nextMode, "TM01");
    EXPECT_NEAR(results.singleModeLimit, 9561877319.60084, 1e-3); // p01 c / (2 pi r), mpmath
}

struct QuantitiesCase {
    const char* line;
    LineResults (*results)();
    double skinDepth;   // um
    double rs;          // ohm
    double groupVelocity;
    double delay;       // ns/m
    double sectionDelay; // ns
    double degrees;
    double wavelengths;
};

void PrintTo(const QuantitiesCase& figures, std::ostream* out) { *out << figures.line; }

// The figures: line_quantities.py beside this test, mpmath at 30 digits from the definitions.
class QuantitiesTest : public ::testing::TestWithParam<QuantitiesCase> {};

TEST_P(QuantitiesTest, WallsDelayAndElectricalLengthFromTheirDefinitions)
{
    const QuantitiesCase& expected = GetParam();
    const LineResults results = expected.results();
    const auto near = [](double value, double figure) { EXPECT_NEAR(value, figure, 1e-12 * std::fabs(figure)); };
    near(results.skinDepth * 1e6, expected.skinDepth);
    near(results.surfaceResistance, expected.rs);
    near(results.groupVelocity, expected.groupVelocity);
    near(results.groupDelay * 1e9, expected.delay);
    near(results.sectionDelay * 1e9, expected.sectionDelay);
    near(results.electricalDegrees, expected.degrees);
    near(results.wavelengths, expected.wavelengths);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, QuantitiesTest,
    ::testing::Values(QuantitiesCase{"coax 1.2/4.4 mm, PTFE, copper, 10 GHz over 250 mm",
                                     [] {
                                         CoaxEntries coax;
                                         coax.material.filling = 2; // PTFE
                                         coax.operation.length = {"250", &unitNamed(lengthUnits(), "мм")};
                                         return coaxResults(coax);
                                     },
                                     0.66085493082817958, 0.026089506949336113, 207868669.0993047,
                                     4.8107297955627547, 1.2026824488906887, 4329.6568160064792,
                                     12.026824488906887},
                      QuantitiesCase{"WR-90, air, silver, 9 GHz over 1 m",
                                     [] {
                                         RectEntries rect;
                                         rect.material.metal = 0; // silver
                                         rect.operation.frequency.text = "9";
                                         return rectResults(rect);
                                     },
                                     0.67522845902112696, 0.023991255988284778, 205348878.08743345,
                                     4.8697612049977696, 4.8697612049977696, 7402.7986791507878,
                                     20.563329664307744}));

// Every result has its caption, in both kinds.
TEST(ResultTexts, ValuesMatchTheirCaptions)
{
    EXPECT_EQ(resultValues(coaxResults({})).size(), resultCaptions(LineKind::coaxial).size());
    EXPECT_EQ(resultValues(rectResults({})).size(), resultCaptions(LineKind::waveguide).size());
    const std::string text = resultText(coaxResults({}));
    EXPECT_NE(text.find("Волновое сопротивление Z0, Ом\t77.90305\n"), std::string::npos) << text;
}

// Below its cutoff the guide's fundamental carries nothing: no wavelength, only the evanescent decay.
TEST(GuideBelowCutoff, FundamentalDecaysWithoutWavelength)
{
    RectEntries rect;
    rect.operation.frequency.text = "5"; // TE10 of WR-90 cuts off at 6.557 GHz
    const LineResults results = rectResults(rect);
    EXPECT_FALSE(results.propagates);
    EXPECT_TRUE(std::isnan(results.guideWavelength));
    EXPECT_EQ(results.evanescentLoss, results.loss);
    EXPECT_GT(results.loss, 0);
    // What a wave that does not travel has not, however long the section.
    for (double none : {results.groupVelocity, results.groupDelay, results.sectionDelay, results.electricalDegrees,
                        results.wavelengths, results.conductorLoss, results.dielectricLoss, results.effectivePermittivity})
        EXPECT_TRUE(std::isnan(none));
    // The walls are what they are, wave or not.
    EXPECT_GT(results.skinDepth, 0);
}

TEST(ModeTable, LowestModesOfWr90SortedWithTheirPropagation)
{
    RectEntries rect;
    rect.material = vacuumAndTypedMetal("5.8e7");
    const std::vector<ModeRow> rows = rectModeRows(rect);
    ASSERT_EQ(rows.size(), shownModes);
    // c / (2 a) and c / a for a = 22.86 mm; c / (2 b), b = 10.16 mm.
    EXPECT_EQ(rows[0].name, "TE10");
    EXPECT_NEAR(rows[0].cutoff, 6557140376.20297, 1e-3);
    EXPECT_TRUE(rows[0].propagates);
    EXPECT_EQ(rows[1].name, "TE20");
    EXPECT_FALSE(rows[1].propagates);
    EXPECT_TRUE(std::isnan(rows[1].lossDb));
    for (std::size_t i = 1; i < rows.size(); ++i) EXPECT_LE(rows[i - 1].cutoff, rows[i].cutoff);
}

TEST(Sweeps, CurvesOfTheModesThatPropagateInTheBand)
{
    RectEntries rect;
    rect.operation.bandFrom.text = "5";
    rect.operation.bandTo.text = "15"; // TE10 from 6.56, TE20 from 13.1 GHz, TE01 from 14.75 GHz
    const LineSweep sweep = rectSweep(rect, 101);
    ASSERT_EQ(sweep.frequencies.size(), 101u);
    ASSERT_EQ(sweep.curves.size(), 3u);
    EXPECT_EQ(sweep.curves[1].name, "TE20");
    EXPECT_TRUE(std::isnan(sweep.curves[0].lossDb.front()));
    EXPECT_FALSE(std::isnan(sweep.curves[0].lossDb.back()));
    EXPECT_EQ(coaxSweep({}, 11).curves.size(), 1u);
}

} // namespace

namespace {

using namespace linecalc;

struct SynthesisRefusal {
    const char* impedance;
    const char* message;
};

class CoaxSynthesisRefusalTest : public ::testing::TestWithParam<SynthesisRefusal> {};

TEST_P(CoaxSynthesisRefusalTest, NamesTheImpedance)
{
    try {
        coaxSynthesis({}, {GetParam().impedance}, true);
        FAIL() << "worked out";
    } catch (const EntryError& error) {
        EXPECT_EQ(error.entry(), Entry::impedance);
        EXPECT_STREQ(error.what(), GetParam().message);
    }
}

// 1e5 ohm asks for a = b exp(-1667): below the smallest double.
INSTANTIATE_TEST_SUITE_P(
    Impedances, CoaxSynthesisRefusalTest,
    ::testing::Values(SynthesisRefusal{"0", "«Волновое сопротивление Z0»: значение должно быть больше нуля."},
                      SynthesisRefusal{"x", "«Волновое сопротивление Z0»: «x» — не число."},
                      SynthesisRefusal{"1e5", "«Волновое сопротивление Z0»: при таком сопротивлении радиус выходит "
                                              "за пределы счёта."}));

TEST(StandardGuides, NoneForABandNoGuideCarries)
{
    RectEntries rect;
    rect.operation.bandFrom.text = "5";
    rect.operation.bandTo.text = "15"; // an octave and a half: more than TE10's single-mode span
    EXPECT_TRUE(standardGuides(rect).empty());
}

} // namespace
