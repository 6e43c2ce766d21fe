#include "coaxrect/calc/rect_results.hpp"

#include "columns.hpp"
#include "common/decimal_separator.hpp"
#include "common/number_display.hpp"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace coaxrect {
namespace {

using fakes::Journal;
using fakes::JournalCaption;
using fakes::JournalLines;
using testing_columns::RectColumn;
using testing_columns::RectEntries;

using Texts = std::vector<std::string>;

class RectResults : public testing::Test {
protected:
    void SetUp() override { common::setDecimalSeparator('.'); }

    std::string calculate(const RectEntries& entries) { return column.press(entries); }

    // The "Расчёты" press.
    void showResults()
    {
        journal.clear();
        showRectResults(controls, state);
    }

    Texts captions() const
    {
        return {shown.Label11.text, shown.Label12.text, shown.Label13.text, shown.Label14.text,
                shown.Label15.text, shown.Label16.text, shown.Label17.text, shown.Label18.text};
    }

    Texts lastRow() const { return {shown.Memo1.lines.back(), shown.Memo2.lines.back(), shown.Memo3.lines.back()}; }

    CalcState state;
    Journal journal;
    RectColumn column{state};
    struct Displays {
        explicit Displays(Journal& journal)
            : Label11{journal, "Label11"}, Label12{journal, "Label12"}, Label13{journal, "Label13"},
              Label14{journal, "Label14"}, Label15{journal, "Label15"}, Label16{journal, "Label16"},
              Label17{journal, "Label17"}, Label18{journal, "Label18"}, Memo1{journal, "Memo1", {"Memo1"}},
              Memo2{journal, "Memo2", {"Memo2"}}, Memo3{journal, "Memo3", {"Memo3"}}
        {
        }

        JournalCaption Label11, Label12, Label13, Label14, Label15, Label16, Label17, Label18;
        JournalLines Memo1, Memo2, Memo3;
    } shown{journal};
    ResultsControls controls = rectResultsControlsOf(shown);
};

TEST_F(RectResults, BeforeAnyCalculationShowsZerosInOrder)
{
    showResults();
    EXPECT_EQ(captions(), Texts(8, "0"));
    EXPECT_EQ(shown.Memo1.lines, (Texts{"Memo1", "0"}));
    EXPECT_EQ(shown.Memo2.lines, (Texts{"Memo2", "0"}));
    EXPECT_EQ(shown.Memo3.lines, (Texts{"Memo3", "0"}));
    EXPECT_EQ(journal, (Journal{"Label11", "Label12", "Label13", "Label14", "Label15", "Label16", "Label17",
                                "Label18", "Memo1", "Memo2", "Memo3"}));
}

// rectFcut always equals rectFmin after a calculation: distinct values show
// which field each label takes.
TEST_F(RectResults, ShowsEachQuantityInItsOwnPlace)
{
    state.rectH = 1.0;
    state.rectG = 2.0;
    state.rectLambdaCr = 3.0;
    state.rectLambdaG = 4.0;
    state.rectFmin = 5.0;
    state.rectFmax = 6.0;
    state.rectFcut = 7.0;
    state.rectFcr = 8.0;
    state.rectPointFreq = 9.0;
    state.rectPhase = 10.0;
    state.rectTransfer = 11.0;
    state.rectFreq = 12.0;
    showResults();
    EXPECT_EQ(captions(), (Texts{"1", "2", "3", "4", "5", "6", "7", "8"}));
    EXPECT_EQ(lastRow(), (Texts{"9", "10", "11"}));
}

// Expected texts worked out apart, at 80 significant digits with every
// operation rounded to the extended format and every stored field to a double.
TEST_F(RectResults, AfterTheDefaultCalculationShowsItsQuantitiesAndLastPoint)
{
    ASSERT_EQ(calculate(RectEntries{}), "");
    showResults();
    EXPECT_EQ(captions(), (Texts{"28.9407641782533", "136.521739130435", "0.046", "0.216994961201436",
                                 "6666666666.66667", "13043478260.8696", "6666666666.66667", "6521739130.43478"}));
    ASSERT_EQ(shown.Memo1.lines.size(), 2u);
    // The row is the last sweep point's, not the frequency one step above it where the sweep stopped.
    EXPECT_EQ(lastRow(), (Texts{"13033333358.0746", "2.23342066928983", "0.665508626168968"}));
    EXPECT_EQ(lastRow()[0], common::formatNumber(column.shown.amplitudes.points.back().x));
    EXPECT_NE(lastRow()[0], common::formatNumber(state.rectFreq.value()));
}

TEST_F(RectResults, WithoutSweepPointsListsTheUpperEdge)
{
    ASSERT_EQ(calculate(RectEntries{.lambdaMin = "45e-3", .lambdaMax = "23e-3"}), "");
    showResults();
    EXPECT_EQ(shown.Memo1.lines.back(), shown.Label16.text);
    EXPECT_EQ(shown.Memo3.lines.back(), "0.160510372781534"); // K at 3e8/0.045 Hz
}

TEST_F(RectResults, ThreePressesAppendThreeIdenticalRows)
{
    ASSERT_EQ(calculate(RectEntries{}), "");
    for (int press = 0; press < 3; ++press) showResults();
    for (const auto* list : {&shown.Memo1, &shown.Memo2, &shown.Memo3}) {
        ASSERT_EQ(list->lines.size(), 4u);
        EXPECT_EQ(list->lines[2], list->lines[1]);
        EXPECT_EQ(list->lines[3], list->lines[1]);
    }
}

struct FailedCalculation {
    const char* name;
    RectEntries entries;
    std::string message;
    Texts captions; // what the results window shows after it
};
void PrintTo(const FailedCalculation& param, std::ostream* out) { *out << param.name; }

class AfterAFailedCalculation : public RectResults, public testing::WithParamInterface<FailedCalculation> {};

// After a good calculation, a failing one: the results window shows what the
// failing one stored beside what the good one left, and the good one's row.
TEST_P(AfterAFailedCalculation, ShowsWhatItLeft)
{
    ASSERT_EQ(calculate(RectEntries{}), "");
    showResults();
    const Texts goodRow = lastRow();
    ASSERT_EQ(calculate(GetParam().entries), GetParam().message);
    showResults();
    EXPECT_EQ(captions(), GetParam().captions);
    EXPECT_EQ(lastRow(), goodRow);
}

// Captions in the order h, g, critical and guide wavelength, fmin, fmax, fcut, fcr.
INSTANTIATE_TEST_SUITE_P(Calculations, AfterAFailedCalculation,
    testing::Values(
        // A new lower edge, then no conductivity: the band and mode are new,
        // the section at the upper edge fails.
        FailedCalculation{"NoConductivity", {.lambdaMax = "40e-3", .sigma = "0"}, "Floating point division by zero",
            {"77.5294443730994", "136.521739130435", "0.046", "0.0810014833819574", "7500000000",
             "13043478260.8696", "7500000000", "6521739130.43478"}},
        // A narrower guide cuts off the lower edge: the critical wavelength,
        // frequency and transverse wave number are new, the rest stays.
        FailedCalculation{"NarrowerGuideCutsOffTheLowerEdge", {.a = "20e-3"}, "Invalid floating point operation",
            {"28.9407641782533", "157", "0.04", "0.216994961201436", "6666666666.66667", "13043478260.8696",
             "6666666666.66667", "7500000000"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RectResults, CoaxialCalculationChangesNothingShown)
{
    ASSERT_EQ(calculate(RectEntries{}), "");
    showResults();
    const Texts before = captions();
    const Texts row = lastRow();

    testing_columns::CoaxColumn coax(state);
    ASSERT_EQ(coax.press({}), "");
    ASSERT_EQ(coax.shown.amplitudes.points.size(), 270u);

    showResults();
    EXPECT_EQ(captions(), before);
    EXPECT_EQ(lastRow(), row);
}

} // namespace
} // namespace coaxrect
