/*
 * Checks the comment lines that list a guide's higher mode cutoffs for a series of chart points.
 * Cutoffs computed beforehand are wrapped once as a shared line and passed with points to
 * higherModeComments, whose text is compared in full or by its line count. The band comes from the
 * points themselves, and the decimal separator is process-wide state that one test changes and
 * puts back.
 */
#include "common/mode_comments.hpp"

#include "common/decimal_separator.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Lines = std::vector<std::string>;

// circguide's worked example, radius 10 mm: the cutoffs of mpmath's Bessel zeros.
const common::ModeCutoffs circularExample = {
    {"TM01", 11482196243.430185}, {"TE21", 14582907135.034672}, {"TE01/TM11", 18295048368.997555}};

const display::ModesUpTo circularLine = display::modesOf(circularExample);

// The middle point lies inside the band, so the two ends alone decide which cutoffs fall in it.
std::vector<common::ChartPoint> band(double from, double to) { return {{from, 0.9}, {(from + to) / 2, 0.8}, {to, 0.7}}; }

TEST(HigherModeComments, NameTheModesInTheBandOfThePointsEdgesIncluded)
{
    const struct {
        double from, to;
        Lines lines;
    } cases[] = {
        {10e9, 15e9, {"Высшие типы волн в полосе:", "TM01 fкр 11482196243.4302 Гц", "TE21 fкр 14582907135.0347 Гц"}},
        {11482196243.430185, 11.5e9, {"Высшие типы волн в полосе:", "TM01 fкр 11482196243.4302 Гц"}},
        {15e9, 18295048368.997555, {"Высшие типы волн в полосе:", "TE01/TM11 fкр 18295048368.9976 Гц"}},
        {1e9, 11e9, {"Высших типов волн в полосе нет"}},
        {11.5e9, 14.5e9, {"Высших типов волн в полосе нет"}},
    };
    for (const auto& c : cases) EXPECT_EQ(common::higherModeComments(circularLine, band(c.from, c.to)), c.lines) << c.from;
}

// Points in any order: a sweep of reversed wavelengths runs downward.
TEST(HigherModeComments, TakeTheBandFromThePointsInAnyOrder)
{
    const std::vector<common::ChartPoint> downward = {{15e9, 0.7}, {12e9, 0.8}, {10e9, 0.9}};
    // The points span 10 to 15 GHz, so the three lines are the heading, TM01 and TE21.
    EXPECT_EQ(common::higherModeComments(circularLine, downward).size(), 3u);
}

TEST(HigherModeComments, AreNoneWithoutALineOrPoints)
{
    EXPECT_EQ(common::higherModeComments(nullptr, band(10e9, 15e9)), Lines{});
    EXPECT_EQ(common::higherModeComments(circularLine, {}), Lines{});
}

// The file's numbers have the full stop whatever the regional settings.
TEST(HigherModeComments, WriteTheFullStopWhateverTheSeparator)
{
    // The setting outlives the test, so it is put back before the check.
    common::setDecimalSeparator(',');
    const Lines lines = common::higherModeComments(circularLine, band(11e9, 12e9));
    common::setDecimalSeparator('.');
    EXPECT_EQ(lines.back(), "TM01 fкр 11482196243.4302 Гц");
}

} // namespace
