#include "coaxrect/calc/rect_results.hpp"

#include "coaxrect/calc/coax_sweep.hpp"
#include "common/decimal_separator.hpp"
#include "common/number_display.hpp"
#include "rect_column.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace coaxrect {
namespace {

using testing_journal::JournalCaption;
using testing_journal::JournalLines;
using testing_rect::Journal;
using testing_rect::RectColumn;
using testing_rect::RectEntries;

using Texts = std::vector<std::string>;

class RectResults : public testing::Test {
protected:
    void SetUp() override { common::setDecimalSeparator('.'); }

    std::string calculate(const RectEntries& entries) { return column.press(entries, state); }

    // The "Расчёты" press.
    void showResults()
    {
        journal.clear();
        showRectResults(controls, state);
    }

    Texts captions() const
    {
        return {label11.text, label12.text, label13.text, label14.text,
                label15.text, label16.text, label17.text, label18.text};
    }

    Texts lastRow() const { return {memo1.lines.back(), memo2.lines.back(), memo3.lines.back()}; }

    CalcState state;
    Journal journal;
    RectColumn column{journal, state};
    JournalCaption label11{journal, "Label11"}, label12{journal, "Label12"}, label13{journal, "Label13"},
        label14{journal, "Label14"}, label15{journal, "Label15"}, label16{journal, "Label16"},
        label17{journal, "Label17"}, label18{journal, "Label18"};
    JournalLines memo1{journal, "Memo1", {"Memo1"}}, memo2{journal, "Memo2", {"Memo2"}},
        memo3{journal, "Memo3", {"Memo3"}};
    ResultsControls controls{.Label11 = label11, .Label12 = label12, .Label13 = label13, .Label14 = label14,
                             .Label15 = label15, .Label16 = label16, .Label17 = label17, .Label18 = label18,
                             .Memo1 = memo1, .Memo2 = memo2, .Memo3 = memo3};
};

TEST_F(RectResults, BeforeAnyCalculationShowsZerosInOrder)
{
    showResults();
    EXPECT_EQ(captions(), Texts(8, "0"));
    EXPECT_EQ(memo1.lines, (Texts{"Memo1", "0"}));
    EXPECT_EQ(memo2.lines, (Texts{"Memo2", "0"}));
    EXPECT_EQ(memo3.lines, (Texts{"Memo3", "0"}));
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

// Expected digits worked out apart, at 50 significant digits.
TEST_F(RectResults, AfterTheDefaultCalculationShowsItsQuantitiesAndLastPoint)
{
    ASSERT_EQ(calculate(RectEntries{}), "");
    showResults();
    const Texts shown = captions();
    // h comes from the difference of two close squares: the stored k and g
    // carry their rounding into its 15th digit, and so into the guide wavelength's.
    EXPECT_NEAR(std::stod(shown[0]), 28.9407641782532, 2e-13);
    EXPECT_NEAR(std::stod(shown[3]), 0.216994961201437, 2e-15);
    EXPECT_EQ(Texts(shown.begin() + 1, shown.begin() + 3), (Texts{"136.521739130435", "0.046"}));
    EXPECT_EQ(Texts(shown.begin() + 4, shown.end()),
              (Texts{"6666666666.66667", "13043478260.8696", "6666666666.66667", "6521739130.43478"}));
    ASSERT_EQ(memo1.lines.size(), 2u);
    // The row is the last sweep point's, not the frequency one step above it where the sweep stopped.
    const fakes::Point last = column.amplitudes.points.back();
    EXPECT_EQ(memo1.lines[1], common::formatNumber(last.x));
    EXPECT_NEAR(std::stod(memo1.lines[1]), 13033333358.0746, 1e-4);
    EXPECT_NE(memo1.lines[1], common::formatNumber(state.rectFreq.value()));
    EXPECT_NEAR(std::stod(memo2.lines[1]), 2.23342066928987, 1e-10);
    EXPECT_EQ(memo3.lines[1], common::formatNumber(last.y));
    EXPECT_NEAR(std::stod(memo3.lines[1]), 0.665508626168968, 1e-14);
}

TEST_F(RectResults, WithoutSweepPointsListsTheUpperEdge)
{
    ASSERT_EQ(calculate(RectEntries{.lambdaMin = "45e-3", .lambdaMax = "23e-3"}), "");
    showResults();
    EXPECT_EQ(memo1.lines.back(), label16.text);
    EXPECT_NEAR(std::stod(memo3.lines.back()), 0.160510372781535, 1e-14); // K at 3e8/0.045 Hz
}

TEST_F(RectResults, ThreePressesAppendThreeIdenticalRows)
{
    ASSERT_EQ(calculate(RectEntries{}), "");
    for (int press = 0; press < 3; ++press) showResults();
    for (const auto* list : {&memo1, &memo2, &memo3}) {
        ASSERT_EQ(list->lines.size(), 4u);
        EXPECT_EQ(list->lines[2], list->lines[1]);
        EXPECT_EQ(list->lines[3], list->lines[1]);
    }
}

TEST_F(RectResults, AfterAFailedCalculationShowsWhatItLeft)
{
    ASSERT_EQ(calculate(RectEntries{}), "");
    showResults();
    const Texts good = captions();
    const Texts goodRow = lastRow();

    // A new lower edge, then no conductivity: the band and mode are new, the
    // section at the upper edge fails.
    ASSERT_EQ(calculate(RectEntries{.lambdaMax = "40e-3", .sigma = "0"}), "Floating point division by zero");
    showResults();
    const Texts mixed = captions();
    EXPECT_EQ(mixed[4], "7500000000");
    EXPECT_EQ(mixed[6], "7500000000");
    EXPECT_NEAR(std::stod(mixed[0]), 77.5294443730994, 1e-10); // sqrt(157^2 - (6.28/0.046)^2)
    for (std::size_t unchanged : {1, 2, 5, 7}) EXPECT_EQ(mixed[unchanged], good[unchanged]) << "label " << unchanged;
    EXPECT_EQ(lastRow(), goodRow);
}

TEST_F(RectResults, CoaxialCalculationChangesNothingShown)
{
    ASSERT_EQ(calculate(RectEntries{}), "");
    showResults();
    const Texts before = captions();
    const Texts row = lastRow();

    fakes::Entry edit2{"15"}, edit3{"1.2e-3"}, edit4{"4.4e-3"}, edit5{"10e-3"}, edit6{"30"};
    fakes::Caption label15, label16, label27, label28, label29;
    fakes::Lines coaxFrequencies, coaxAmplitudes, coaxPhases;
    fakes::Series coaxAmplitudeChart, coaxPhaseChart;
    CoaxControls coax{.Edit2 = edit2, .Edit3 = edit3, .Edit4 = edit4, .Edit5 = edit5, .Edit6 = edit6,
                      .Label15 = label15, .Label16 = label16, .Label27 = label27, .Label28 = label28,
                      .Label29 = label29, .Memo1 = coaxFrequencies,
                      .Form2 = {.Series1 = coaxAmplitudeChart, .Memo1 = coaxAmplitudes},
                      .Form3 = {.Series1 = coaxPhaseChart, .Memo1 = coaxPhases}};
    Button1Click(coax, state);
    ASSERT_EQ(coaxAmplitudeChart.points.size(), 270u);

    showResults();
    EXPECT_EQ(captions(), before);
    EXPECT_EQ(lastRow(), row);
}

} // namespace
} // namespace coaxrect
