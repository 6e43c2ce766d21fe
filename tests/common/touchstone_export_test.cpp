#include "common/touchstone_export.hpp"

#include "common/errors.hpp"
#include "common/mode_comments.hpp"
#include "drawn_sweep.hpp"
#include "support/command_error.hpp"
#include "touchstone_reader.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace {

using common::ChartPoint;
using common::touchstoneText;
using export_tests::readTouchstone;
using export_tests::TouchstoneFile;

const std::string twoValues = "В файле Touchstone на одну частоту приходится одно значение: на графике их несколько";
const std::string unpaired = "В файле Touchstone на каждую частоту приходятся и АЧХ, и ФЧХ: на одном из графиков "
                             "есть частота, которой нет на другом";
const std::string nonFinite = "В файле Touchstone могут быть только конечные числа: на графике есть INF или NAN";

// The message of the refusal, or "" for a file written.
std::string refusalOf(const std::vector<ChartPoint>& amplitude, const std::vector<ChartPoint>& phase)
{
    return testsupport::errorOf([&] { touchstoneText({.amplitude = amplitude, .phase = phase}, {}); });
}

std::string writeFile(const std::vector<ChartPoint>& amplitude, const std::vector<ChartPoint>& phase,
                      const std::vector<std::string>& comments = {})
{
    return touchstoneText({.amplitude = amplitude, .phase = phase}, comments);
}

TEST(TouchstoneText, LaysOutCommentsOptionsAndTwoPortLines)
{
    const std::vector<std::string> comments = {"circguide", "Круглый волновод", ""};
    EXPECT_EQ(writeFile({{1e10, 0.5}}, {{1e10, 0}}, comments),
              "! circguide\n"
              "! Круглый волновод\n"
              "!\n"
              "! S21=K*exp(-j*фаза)\n"
              "# HZ S MA R 50\n"
              "10000000000 0 0 0.5 0 0.5 0 0 0\n");
}

// One point of the section, with the angle its phase must show: the exact
// -phase * 180 / pi rounded to the nearest double, computed apart at 300 bits.
struct RoundTripCase {
    double freq;
    double k;
    double phase;
    double angle;
};

// Frequencies and magnitudes whose shortest decimal needs all 17 digits, the
// extremes of the double range, and phases across the period.
const std::vector<RoundTripCase> roundTripCases = {
    {4.9406564584124654e-324, 0.1, 0.0, 0.0},
    {1.0, 1.0 / 3.0, 1.0, -57.29577951308232},
    {1e10, 2.2250738585072014e-308, 0.1, -5.729577951308232},
    {1e10 + 250000000, 4.9406564584124654e-324, std::numbers::pi / 2, -90.0},
    {12345678901.234567, 0.98321019476374838, 0.5, -28.64788975654116},
    {1.4999999999999998e10, 0.99999999999999989, 3.0, -171.88733853924697},
    {1.5e10, 0.5, std::numbers::pi, -180.0},
    {2.9999999999999996e10, 0.48123, 4.71238898038469, -270.0},
    {1e300, 1e-300, 6.2831853, -359.99999958864004},
    {std::numeric_limits<double>::max(), 0.75, 1e-300, -5.729577951308232e-299},
};

std::ostream& operator<<(std::ostream& out, const RoundTripCase& c)
{
    return out << std::hexfloat << "f " << c.freq << " K " << c.k << " phase " << c.phase;
}

// An independent reader gets every number back to the last bit, and the
// section back as a matched two-port.
TEST(TouchstoneText, ReadsBackBitForBit)
{
    std::vector<ChartPoint> amplitude, phase;
    for (const RoundTripCase& c : roundTripCases) {
        amplitude.push_back({c.freq, c.k});
        phase.push_back({c.freq, c.phase});
    }
    const TouchstoneFile file = readTouchstone(writeFile(amplitude, phase));

    EXPECT_EQ(file.unit, "HZ");
    EXPECT_EQ(file.parameter, "S");
    EXPECT_EQ(file.format, "MA");
    EXPECT_EQ(file.reference, 50);
    ASSERT_EQ(file.rows.size(), roundTripCases.size());
    for (std::size_t i = 0; i < roundTripCases.size(); ++i) {
        const RoundTripCase& c = roundTripCases[i];
        const std::array<double, 9> expected = {c.freq, 0, 0, c.k, c.angle, c.k, c.angle, 0, 0};
        EXPECT_EQ(file.rows[i], expected) << roundTripCases[i];
    }
}

// A zero phase is an angle of 0, not "-0".
TEST(TouchstoneText, WritesAZeroPhaseUnsigned)
{
    EXPECT_EQ(writeFile({{1, 1}}, {{1, 0.0}}).find("-0"), std::string::npos);
    EXPECT_EQ(writeFile({{1, 1}}, {{1, -0.0}}).find("-0"), std::string::npos);
}

// A phase whose degrees leave the double range stops the command as any
// overflowing step does.
TEST(TouchstoneText, OverflowsOnAPhaseBeyondTheDegreeRange)
{
    const double phase = std::numeric_limits<double>::max() / 2;
    EXPECT_THROW(writeFile({{1, 1}}, {{1, phase}}), common::FloatError);
}

TEST(TouchstoneText, TakesEachLineOfACommentAsItsOwnCommentLine)
{
    const TouchstoneFile file = readTouchstone(writeFile({{1, 1}}, {{1, 1}}, {"a\nb", "c\r\nd", "e\rf", "g\n"}));
    EXPECT_EQ(file.comments,
              (std::vector<std::string>{" a", " b", " c", " d", " e", " f", " g", "", " S21=K*exp(-j*фаза)"}));
    EXPECT_EQ(file.rows.size(), 1u);
}

// scikit-rf takes each comment matching "\w* = \w*.*" for a variable, one
// value a name (Touchstone.get_comment_variables); as "\w*" may be empty, any
// " = " does. No line of the file may read so, or the modes' lines would
// leave one mode of all.
TEST(TouchstoneText, HoldsNoCommentAReaderTakesForAVariable)
{
    const display::ModesUpTo circularLine =
        display::modesOf({{"TM01", 11482196243.430185}, {"TE21", 14582907135.034672}});
    const std::vector<ChartPoint> amplitude = {{10e9, 0.9}, {15e9, 0.8}}, phase = {{10e9, 1}, {15e9, 2}};
    const TouchstoneFile file =
        readTouchstone(writeFile(amplitude, phase, common::higherModeComments(circularLine, amplitude)));
    EXPECT_EQ(file.comments, (std::vector<std::string>{" Высшие типы волн в полосе:", " TM01 fкр 11482196243.4302 Гц",
                                                       " TE21 fкр 14582907135.0347 Гц", " S21=K*exp(-j*фаза)"}));
    for (const std::string& comment : file.comments) EXPECT_EQ(comment.find(" = "), std::string::npos) << comment;
}

// What a pair of charts holds, and the frequencies written or the refusal.
struct MergeCase {
    const char* name;
    std::vector<ChartPoint> amplitude;
    std::vector<ChartPoint> phase;
    std::vector<double> freqs;           // when written
    std::optional<std::string> refusal;  // the message otherwise
};

std::ostream& operator<<(std::ostream& out, const MergeCase& c) { return out << c.name; }

class TouchstoneMergeTest : public testing::TestWithParam<MergeCase> {};

TEST_P(TouchstoneMergeTest, WritesOneLinePerFrequencyOrRefuses)
{
    const MergeCase& c = GetParam();
    if (c.refusal) {
        EXPECT_EQ(refusalOf(c.amplitude, c.phase), *c.refusal);
        return;
    }
    std::vector<double> written;
    for (const auto& row : readTouchstone(writeFile(c.amplitude, c.phase)).rows) written.push_back(row[0]);
    EXPECT_EQ(written, c.freqs);
}

INSTANTIATE_TEST_SUITE_P(Cases, TouchstoneMergeTest, testing::Values(
    MergeCase{"RepeatedPressMergesCopies",
              {{1, 0.5}, {1, 0.5}, {2, 0.6}, {2, 0.6}}, {{1, 0.1}, {1, 0.1}, {2, 0.2}, {2, 0.2}}, {1, 2}, {}},
    MergeCase{"PressesThatDoNotMeetInterleave",
              {{1, 0.5}, {2, 0.7}, {3, 0.6}, {4, 0.8}}, {{1, 0.1}, {2, 0.3}, {3, 0.2}, {4, 0.4}}, {1, 2, 3, 4}, {}},
    MergeCase{"OutOfOrderPointsComeOutAscending",
              {{3, 0.6}, {1, 0.5}}, {{1, 0.1}, {3, 0.2}}, {1, 3}, {}},
    MergeCase{"EmptyChartsGiveNoDataLines", {}, {}, {}, {}},
    MergeCase{"DifferentK", {{1, 0.5}, {1, 0.7}}, {{1, 0.1}, {1, 0.1}}, {}, twoValues},
    MergeCase{"DifferentPhase", {{1, 0.5}, {1, 0.5}}, {{1, 0.1}, {1, 0.2}}, {}, twoValues},
    MergeCase{"CopiesBesideADifferentValue", {{1, 0.5}, {1, 0.5}, {1, 0.7}}, {{1, 0.1}}, {}, twoValues},
    MergeCase{"FrequencyOnlyInK", {{1, 0.5}, {2, 0.6}}, {{1, 0.1}}, {}, unpaired},
    MergeCase{"FrequencyOnlyInPhase", {{2, 0.6}}, {{1, 0.1}, {2, 0.2}}, {}, unpaired},
    MergeCase{"SameCountOtherFrequencies", {{1, 0.5}, {2, 0.6}}, {{1, 0.1}, {3, 0.2}}, {}, unpaired},
    MergeCase{"OneChartEmpty", {{1, 0.5}}, {}, {}, unpaired},
    MergeCase{"NanK", {{1, NAN}}, {{1, 0.1}}, {}, nonFinite},
    MergeCase{"InfinitePhase", {{1, 0.5}}, {{1, -INFINITY}}, {}, nonFinite},
    MergeCase{"InfiniteFrequency", {{INFINITY, 0.5}}, {{INFINITY, 0.1}}, {}, nonFinite}),
    [](const auto& info) { return std::string(info.param.name); });

// A line per point: the chart's frequency and K, at minus the chart's phase
// in degrees (the angles worked out apart, at 60 digits).
TEST(TouchstoneDrawnSweep, GivesEachPointAsALine)
{
    const export_tests::DrawnSweep& sweep = export_tests::metreSection;
    const TouchstoneFile file = readTouchstone(writeFile(sweep.amplitude, sweep.phase));
    const double angles[] = {-321.57916245667855, -206.64746230248386, -185.4882713009807};
    ASSERT_EQ(file.rows.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        const double f = sweep.amplitude[i].x, k = sweep.amplitude[i].y;
        EXPECT_EQ(file.rows[i], (std::array<double, 9>{f, 0, 0, k, angles[i], k, angles[i], 0, 0})) << "point " << i;
    }
}

// A chart keeps its points sorted by frequency, so a second press lands
// between the first one's points.
std::vector<ChartPoint> drawnTwice(const std::vector<ChartPoint>& first, const std::vector<ChartPoint>& second)
{
    std::vector<ChartPoint> chart = first;
    chart.insert(chart.end(), second.begin(), second.end());
    std::stable_sort(chart.begin(), chart.end(), [](const ChartPoint& a, const ChartPoint& b) { return a.x < b.x; });
    return chart;
}

TEST(TouchstoneDrawnSweep, WritesTwoPressesOfTheSameEntriesOnce)
{
    const export_tests::DrawnSweep& sweep = export_tests::metreSection;
    const std::string once = writeFile(sweep.amplitude, sweep.phase);
    EXPECT_EQ(writeFile(drawnTwice(sweep.amplitude, sweep.amplitude), drawnTwice(sweep.phase, sweep.phase)), once);
}

// Another length leaves the band, and so the frequencies, as they were, but
// changes K and the phase at every one of them.
TEST(TouchstoneDrawnSweep, RefusesPressesWithDifferentEntries)
{
    const export_tests::DrawnSweep& metre = export_tests::metreSection;
    const export_tests::DrawnSweep& twoMetres = export_tests::twoMetreSection;
    EXPECT_EQ(refusalOf(drawnTwice(metre.amplitude, twoMetres.amplitude), drawnTwice(metre.phase, twoMetres.phase)),
              twoValues);
}

} // namespace
