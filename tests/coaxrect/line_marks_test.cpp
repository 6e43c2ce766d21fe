// The modes each column hands its two charts at a press.

#include "columns.hpp"
#include "common/decimal_separator.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace coaxrect {
namespace {

using testing_columns::CoaxColumn;
using testing_columns::ColumnDisplays;
using testing_columns::RectColumn;

std::vector<std::string> namesUpTo(const fakes::ModeMarks& marks, double frequency)
{
    std::vector<std::string> names;
    for (const common::ModeCutoff& mode : marks.upTo(frequency)) names.push_back(mode.name);
    return names;
}

class LineMarks : public testing::Test {
protected:
    void SetUp() override { common::setDecimalSeparator('.'); }

    // Both charts of the column were given the same line once more.
    static void expectMarkedTogether(const ColumnDisplays& shown, int shows)
    {
        EXPECT_EQ(shown.amplitudeMarks.shows, shows);
        EXPECT_EQ(shown.phaseMarks.shows, shows);
        EXPECT_EQ(shown.amplitudeMarks.upTo(1e12), shown.phaseMarks.upTo(1e12));
    }

    CalcState state;
};

// The default lines (tests/common/line_modes_test.cpp holds the cutoffs):
// coaxial TE11 at 17.5 GHz in its band; the rectangular 23 x 10 mm guide's
// TE20 at 13.04 GHz, its band's top, then TE01 at 15 GHz.
TEST_F(LineMarks, EachPressMarksBothChartsWithItsLinesModes)
{
    CoaxColumn coax{state};
    ASSERT_EQ(coax.press({}), "");
    expectMarkedTogether(coax.shown, 1);
    EXPECT_THAT(namesUpTo(coax.shown.amplitudeMarks, 3e10), testing::ElementsAre("TE11"));
    EXPECT_THAT(namesUpTo(coax.shown.amplitudeMarks, 4.6e10), testing::ElementsAre("TE11", "TE21", "TE31", "TM01"));

    RectColumn rect{state};
    ASSERT_EQ(rect.press({}), "");
    expectMarkedTogether(rect.shown, 1);
    EXPECT_THAT(namesUpTo(rect.shown.amplitudeMarks, 15.5e9), testing::ElementsAre("TE20", "TE01"));
}

// The latest press that drew its points decides; one that stops before them
// leaves the line of the one before.
TEST_F(LineMarks, TheLatestPressDecidesAndAFailingOneLeavesTheMarks)
{
    CoaxColumn coax{state};
    ASSERT_EQ(coax.press({}), "");
    testing_columns::CoaxEntries wider;
    wider.b = "8e-3";
    ASSERT_EQ(coax.press(wider), "");
    expectMarkedTogether(coax.shown, 2);
    // TE11 of b/a = 6.67 lies near c / (pi (a + b)) = 10.4 GHz.
    const auto modes = coax.shown.amplitudeMarks.upTo(3e10);
    ASSERT_FALSE(modes.empty());
    EXPECT_NEAR(modes.front().frequency, 3e8 / (3.14159265 * 9.2e-3), 0.05 * 1.04e10);

    testing_columns::CoaxEntries malformed;
    malformed.b = "8e-3x";
    EXPECT_NE(coax.press(malformed), "");
    expectMarkedTogether(coax.shown, 2);
    EXPECT_EQ(coax.shown.amplitudeMarks.upTo(3e10), modes);
}

} // namespace
} // namespace coaxrect
