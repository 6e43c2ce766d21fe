#include "coaxrect/calc/coax_results.hpp"

#include "columns.hpp"
#include "common/decimal_separator.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace coaxrect {
namespace {

using testing_columns::CoaxColumn;
using testing_columns::CoaxEntries;

using Texts = std::vector<std::string>;

const std::string inBand = " (в полосе)";

class CoaxResultsWindow : public testing::Test {
protected:
    void SetUp() override { common::setDecimalSeparator('.'); }

    std::string calculate(const CoaxEntries& entries) { return column.press(entries); }
    void showResults() { showCoaxResults(controls, column.results); }

    // The default band over a line of other radii, its results shown.
    void showResultsOfLine(const char* a, const char* b)
    {
        CoaxEntries line;
        line.a = a;
        line.b = b;
        ASSERT_EQ(calculate(line), "");
        showResults();
    }

    Texts captions() const
    {
        return {shown.Impedance.text, shown.Fmin.text, shown.Fmax.text, shown.LossAtFmin.text, shown.LossAtFmax.text};
    }
    Texts cutoffs() const
    {
        return {shown.CutoffTE11.text, shown.CutoffTE21.text, shown.CutoffTE31.text, shown.CutoffTM01.text};
    }

    CalcState state;
    CoaxColumn column{state};
    struct Displays {
        fakes::Caption Impedance{"Impedance"}, Fmin{"Fmin"}, Fmax{"Fmax"}, LossAtFmin{"LossAtFmin"},
            LossAtFmax{"LossAtFmax"}, CutoffTE11{"CutoffTE11"}, CutoffTE21{"CutoffTE21"}, CutoffTE31{"CutoffTE31"},
            CutoffTM01{"CutoffTM01"};
    } shown;
    CoaxResultsControls controls = coaxResultsControlsOf(shown);
};

// A cutoff's text: the frequency as the number display writes it, within a
// relative 1e-12 of the expected one, and the band mark when it is in the band.
testing::AssertionResult showsCutoff(const std::string& text, double expected, bool marked)
{
    char* end = nullptr;
    const double shown = std::strtod(text.c_str(), &end);
    const std::string rest = end;
    if (std::abs(shown - expected) > 1e-12 * expected)
        return testing::AssertionFailure() << "'" << text << "' is not " << expected;
    if (rest != (marked ? inBand : "")) return testing::AssertionFailure() << "'" << text << "' is marked wrongly";
    return testing::AssertionSuccess();
}

TEST_F(CoaxResultsWindow, BeforeAnyCalculationKeepsThePlaceholders)
{
    showResults();
    EXPECT_EQ(captions(), (Texts{"Impedance", "Fmin", "Fmax", "LossAtFmin", "LossAtFmax"}));
    EXPECT_EQ(cutoffs(), (Texts{"CutoffTE11", "CutoffTE21", "CutoffTE31", "CutoffTM01"}));
}

// Worked apart with Python's decimal at 40 digits from the textbook forms:
// Z0 = (mu0 c / 2 pi) ln(b/a) with mu0 = 1.256e-6 H/m, c = 3e8 m/s; the loss
// 8.686 Rs / (2 eta ln(b/a)) (1/a + 1/b) dB/m with Rs = sqrt(pi f mu0 / sigma),
// eta = 120 pi ohm, sigma = 5.8e7 S/m. The cutoffs are the cross-product
// zeros of tests/common/coaxial_zeros.py; the band, 10 MHz to 30 GHz, holds
// TE11 alone.
TEST_F(CoaxResultsWindow, AfterTheDefaultCalculationShowsImpedanceBandLossesAndCutoffs)
{
    ASSERT_EQ(calculate(CoaxEntries{}), "");
    showResults();
    EXPECT_EQ(captions(),
              (Texts{"77.917458181739", "10000000", "30000000000", "0.00775648261721539", "0.424840049634558"}));
    EXPECT_TRUE(showsCutoff(shown.CutoffTE11.text, 17537610798.6694, true));
    EXPECT_TRUE(showsCutoff(shown.CutoffTE21.text, 32475748550.8425, false));
    EXPECT_TRUE(showsCutoff(shown.CutoffTE31.text, 45453896318.3888, false));
    EXPECT_TRUE(showsCutoff(shown.CutoffTM01.text, 45967759889.1173, false));
}

// Band edges on either side of TE21's cutoff: the mark follows the band.
TEST_F(CoaxResultsWindow, MarksTheCutoffsInsideTheBandEdgesIncluded)
{
    struct Band {
        const char* lambdaMin;
        const char* lambdaMax;
        bool te11;
        bool te21;
    };
    // c / 32475748550.8425 Hz = 9.23767... mm.
    const Band bands[] = {
        {"9.2e-3", "30", true, true},        // up to 32.6 GHz
        {"9.3e-3", "30", true, false},       // up to 32.3 GHz
        {"9.2e-3", "10e-3", false, true},    // 30 to 32.6 GHz: TE11 below the band
        {"5e-3", "9.2e-3", false, false},    // 32.6 to 60 GHz: TE21 below
    };
    for (const Band& band : bands) {
        CoaxEntries entries;
        entries.lambdaMin = band.lambdaMin;
        entries.lambdaMax = band.lambdaMax;
        ASSERT_EQ(calculate(entries), "") << band.lambdaMin;
        showResults();
        EXPECT_EQ(shown.CutoffTE11.text.ends_with(inBand), band.te11) << band.lambdaMin << " " << band.lambdaMax;
        EXPECT_EQ(shown.CutoffTE21.text.ends_with(inBand), band.te21) << band.lambdaMin << " " << band.lambdaMax;
    }
}

// A band whose lower or upper edge is TE11's cutoff itself holds TE11.
TEST_F(CoaxResultsWindow, MarksACutoffOnEitherEdge)
{
    ASSERT_EQ(calculate(CoaxEntries{}), "");
    const CoaxResults calculated = *column.results;
    for (Stored CoaxResults::*edge : {&CoaxResults::bandLow, &CoaxResults::bandHigh}) {
        CoaxResults onEdge = calculated;
        onEdge.*edge = onEdge.cutoffTE11;
        showCoaxResults(controls, onEdge);
        EXPECT_TRUE(shown.CutoffTE11.text.ends_with(inBand)) << (edge == &CoaxResults::bandLow ? "lower" : "upper");
    }
}

// b/a = 10, a = 1 mm: TE11, TE21 and TM01 from the zeros of
// tests/common/coaxial_zeros.py (k a = 0.180347008480539, 0.305294089973328,
// 0.331393871505323); the band, 10 MHz to 30 GHz, holds all of them.
TEST_F(CoaxResultsWindow, AWideLineShowsItsOwnCutoffs)
{
    showResultsOfLine("1e-3", "1e-2");
    EXPECT_TRUE(showsCutoff(shown.CutoffTE11.text, 8610935361.454124, true));
    EXPECT_TRUE(showsCutoff(shown.CutoffTE21.text, 14576719054.799099, true));
    EXPECT_TRUE(showsCutoff(shown.CutoffTM01.text, 15822891828.129766, true));
    EXPECT_TRUE(shown.CutoffTE31.text.ends_with(inBand));
}

// A thin gap, b/a = 1.05: TM01 lies near c / (2 (b - a)) = 3 THz, where
// k (b - a) = pi, above some sixty TE_n1 (Pozar, sec. 3.5).
TEST_F(CoaxResultsWindow, AThinGapFindsTM01FarAboveTheTEModes)
{
    showResultsOfLine("1e-3", "1.05e-3");
    EXPECT_NEAR(std::strtod(shown.CutoffTM01.text.c_str(), nullptr), 3e12, 0.01 * 3e12) << shown.CutoffTM01.text;
    EXPECT_FALSE(shown.CutoffTM01.text.ends_with(inBand));
}

// A failing calculation, refused or stopped by an entry, changes nothing the
// window shows.
TEST_F(CoaxResultsWindow, AFailingCalculationLeavesWhatTheLastGoodOneShowed)
{
    ASSERT_EQ(calculate(CoaxEntries{}), "");
    showResults();
    const Texts shown = captions();
    const Texts shownCutoffs = cutoffs();
    CoaxEntries overlong;
    overlong.lambdaMin = "1e-6"; // 300 THz: far more than 100000 points
    overlong.b = "8e-3";
    CoaxEntries malformed;
    malformed.a = "1,2e-3";
    for (const CoaxEntries& failing : {overlong, malformed}) {
        EXPECT_NE(calculate(failing), "");
        showResults();
        EXPECT_EQ(captions(), shown);
        EXPECT_EQ(cutoffs(), shownCutoffs);
    }
}

// b below a makes no line: no higher mode to show.
TEST_F(CoaxResultsWindow, ALineWithoutHigherModesShowsDashes)
{
    showResultsOfLine("4.4e-3", "1.2e-3");
    EXPECT_EQ(cutoffs(), Texts(4, "—"));
}

// A line 5e-300 m across, whose TM01 lies beyond the largest double: the
// modes a double holds are shown, TM01 as missing. TE11 computed apart
// (tests/common/thin_gap_zeros.py).
TEST_F(CoaxResultsWindow, AModeBeyondTheRangeOfADoubleShowsADash)
{
    showResultsOfLine("4.77e-300", "4.82e-300");
    EXPECT_TRUE(showsCutoff(shown.CutoffTE11.text, 9.95760150976711047e+306, false));
    EXPECT_EQ(shown.CutoffTM01.text, "—");
}

// A gap of 1e-10 of the inner radius keeps its TE_n1, near n c / (pi (a + b)),
// and its TM01, near c / (2 (b - a)), although some 3e10 TE_n1 lie below it.
// Computed apart (tests/common/thin_gap_zeros.py).
TEST_F(CoaxResultsWindow, AThinGapShowsItsAzimuthalModes)
{
    showResultsOfLine("1e-3", "1.0000000001e-3");
    EXPECT_TRUE(showsCutoff(shown.CutoffTE11.text, 47746482925.1812735, false));
    EXPECT_TRUE(showsCutoff(shown.CutoffTE21.text, 95492965850.3625471, false));
    EXPECT_TRUE(showsCutoff(shown.CutoffTM01.text, 1.49999870495221532e+21, false));
}

} // namespace
} // namespace coaxrect
