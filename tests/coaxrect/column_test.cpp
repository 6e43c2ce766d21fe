// What both columns do alike, each press into its own column's fakes.
// Expected texts were worked out apart, at 80 significant digits with every
// operation rounded to the extended format and every stored field to a double.

#include "column_suite.hpp"

#include "common/number_display.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace coaxrect::testing_columns {
namespace {

// What each column shows that the tests below check against.
template <typename Column>
struct Shown;

// The texts stand in the order of CoaxColumn::labels(), so the list has five entries where the
// rectangular one has four: this column also shows the phase at the lower edge.
template <>
struct Shown<CoaxColumn> {
    // The wavelengths swapped: the band edges swap, no point follows.
    static inline const std::vector<std::string> reversedLabels = {"30000000000", "10000000", "0",
                                                                  "0.986694510386971", "3.14159265358979"};
    // About e^-720 at the upper edge.
    static inline const std::string subnormalLength = "14720";
    static inline const std::string subnormalK = "2.09747273552051E-313";
    // The step as it adds from 2^53 Hz, where the doubles lie 2 Hz apart.
    static constexpr double exactStep = 111111120;
};

template <>
struct Shown<RectColumn> {
    // These follow RectColumn::labels(): both band edges, then phase before K. The K is the one
    // the default band has at its lower edge, since 3e8 / 0.045 Hz is now the upper edge.
    static inline const std::vector<std::string> reversedLabels = {"13043478260.8696", "6666666666.66667",
                                                                  "1.31910445633129", "0.160510372781534"};
    // About e^-730 at the upper edge.
    static inline const std::string subnormalLength = "44800";
    // Doubles this small lie about 4.94E-324 apart, so the stored value is some 2.8 million such
    // steps and carries only six to seven digits of the calculation. The other digits printed
    // belong to the nearest step.
    static inline const std::string subnormalK = "1.37567737241166E-317";
    // A step of about 11111111.15 Hz falls between 11111110 and 11111112 on the 2 Hz grid, and the
    // sum rounds to the nearer, 11111112.
    static constexpr double exactStep = 11111112;
};

// The base class depends on Column, so its members are reached through this-> or TestFixture::; a
// bare name would not be looked up there.
template <typename Column>
class BothColumns : public ColumnTest<Column> {
protected:
    using Shown = testing_columns::Shown<Column>;

    // The wavelength whose frequency is `freq` to the last bit.
    static std::string wavelengthFor(double freq)
    {
        double lambda = static_cast<double>(3e8L / freq);
        // Rounding the quotient can miss by a unit in the last place, so lambda moves one double
        // at a time. A frequency that comes out too low needs a shorter wavelength, hence the move
        // towards 0; 1.0 just lies above the wavelengths used here.
        for (int k = 0; k < 16 && static_cast<double>(3e8L / lambda) != freq; ++k)
            lambda = std::nextafter(lambda, static_cast<double>(3e8L / lambda) < freq ? 0.0 : 1.0);
        if (static_cast<double>(3e8L / lambda) != freq) throw std::runtime_error("no wavelength gives the frequency");
        char text[48];
        // 25 significant digits are more than the 17 a double needs, so reading the text back
        // gives the same lambda.
        std::snprintf(text, sizeof text, "%.25Lg", static_cast<long double>(lambda));
        return text;
    }

    // A band from 2^53 Hz: every step adds the same whole number of hertz,
    // and the number of points is known.
    static constexpr double fmin = 9007199254740992.0;

    // The upper frequency goes in as the shorter wavelength. The other entries keep their
    // defaults.
    std::string pressBandUpTo(double fmax)
    {
        typename Column::Entries entries;
        entries.lambdaMin = wavelengthFor(fmax);
        entries.lambdaMax = wavelengthFor(fmin);
        const std::string message = this->run(entries);
        // One double of difference here would change the number of points, so the edge is compared
        // exactly. EXPECT is used because ASSERT cannot stand in a function that returns a value.
        EXPECT_EQ((this->state.*ColumnTest<Column>::Facts::upperEdge).value(), fmax);
        return message;
    }
};

struct ColumnNames {
    template <typename Column>
    static std::string GetName(int)
    {
        return std::is_same_v<Column, CoaxColumn> ? "Coaxial" : "Rectangular";
    }
};

using Columns = testing::Types<CoaxColumn, RectColumn>;
TYPED_TEST_SUITE(BothColumns, Columns, ColumnNames);

TYPED_TEST(BothColumns, EachPointGoesToBothChartsAndThreeListsInOrderAfterTheLabels)
{
    using Facts = typename TestFixture::Facts;
    ASSERT_EQ(this->run({}), "");
    const std::size_t points = Facts::defaultPoints;
    // Checked before the loop, which indexes the series and lists without bounds checks.
    ASSERT_TRUE(this->displaysHold(points));
    const Journal& journal = this->column.journal;
    const std::size_t labels = Facts::labelWrites.size(), each = Facts::pointWrites.size();
    ASSERT_EQ(journal.size(), labels + points * each);
    EXPECT_EQ(Journal(journal.begin(), journal.begin() + labels), Facts::labelWrites);
    const ColumnDisplays& shown = this->column.shown;
    for (std::size_t k = 0; k < points; ++k) {
        // The journal is the label writes followed by one equal block per point: with 4 labels and
        // 5 writes a point, point 2 starts at entry 4 + 2 * 5 = 14.
        const auto start = journal.begin() + labels + k * each;
        ASSERT_EQ(Journal(start, start + each), Facts::pointWrites) << "point " << k;
        // This is the record as copied when the amplitude point arrived, so the phase must already
        // have been stored by then. The final state could only vouch for the last point.
        const CalcState& s = shown.amplitudes.records[k];
        const double f = (s.*Facts::freq).value(), K = (s.*Facts::k).value(), phase = (s.*Facts::phase).value();
        EXPECT_EQ((s.*Facts::pointFreq).value(), f) << "point " << k;
        EXPECT_EQ(this->amplitudes[k], (fakes::Point{f, K})) << "point " << k;
        EXPECT_EQ(this->phases[k], (fakes::Point{f, phase})) << "point " << k;
        EXPECT_EQ(shown.frequencyList.lines[k], common::formatNumber(f)) << "point " << k;
        EXPECT_EQ(shown.amplitudeList.lines[k], common::formatNumber(K)) << "point " << k;
        EXPECT_EQ(shown.phaseList.lines[k], common::formatNumber(phase)) << "point " << k;
    }
}

TYPED_TEST(BothColumns, SecondPressAddsASecondCopyOfEverything)
{
    const std::size_t points = TestFixture::Facts::defaultPoints;
    ASSERT_EQ(this->run({}), "");
    // Copies, because the second press appends to the same series.
    const std::vector<fakes::Point> firstAmplitudes = this->amplitudes, firstPhases = this->phases;
    ASSERT_EQ(this->run({}), "");
    ASSERT_TRUE(this->displaysHold(2 * points));
    // The parentheses matter: braces would build a vector holding the two iterators instead of the
    // range between them.
    const auto secondHalf = [points](const auto& all) { return std::vector(all.begin() + points, all.end()); };
    EXPECT_EQ(secondHalf(this->amplitudes), firstAmplitudes);
    EXPECT_EQ(secondHalf(this->phases), firstPhases);
    for (const fakes::Lines* list : this->column.shown.lists())
        EXPECT_EQ(secondHalf(list->lines), std::vector(list->lines.begin(), list->lines.begin() + points));
}

TYPED_TEST(BothColumns, LeavesTheOtherColumnsFieldsAlone)
{
    using Facts = typename TestFixture::Facts;
    this->state = testing_fields::filledWithSentinels();
    const CalcState before = this->state;
    ASSERT_EQ(this->run({}), "");
    EXPECT_EQ(changedFields(Facts::otherColumn, before, this->state), std::vector<std::string>{});
    // Every field of this column must differ from its sentinel, which shows that the press really
    // ran through and that a write is noticed by the comparison.
    EXPECT_EQ(changedFields(Facts::writeOrder, before, this->state).size(), Facts::writeOrder.size());
}

TYPED_TEST(BothColumns, ReversedWavelengthsShowBothEdgesAndNoPoint)
{
    typename TestFixture::Entries reversed;
    std::swap(reversed.lambdaMin, reversed.lambdaMax);
    ASSERT_EQ(this->run(reversed), "");
    EXPECT_EQ(this->labelTexts(), TestFixture::Shown::reversedLabels);
    EXPECT_TRUE(this->displaysHold(0));
}

TYPED_TEST(BothColumns, AttenuationJustBeyondTheNormalRangeGivesASubnormal)
{
    typename TestFixture::Entries entries;
    entries.length = TestFixture::Shown::subnormalLength;
    ASSERT_EQ(this->run(entries), "");
    const std::string& shownK = this->column.upperEdgeK().text;
    EXPECT_EQ(shownK, TestFixture::Shown::subnormalK);
    const double k = std::strtod(shownK.c_str(), nullptr); // stod refuses subnormals
    EXPECT_GT(k, 0.0);
    // The bound is the smallest normal double. Together with the check above zero it tells a
    // subnormal from a result flushed to 0.
    EXPECT_LT(k, 2.2250738585072014e-308);
    EXPECT_TRUE(this->displaysHold(TestFixture::Facts::defaultPoints));
}

TYPED_TEST(BothColumns, TakesOneHundredThousandPointsAtTheLimit)
{
    const double fmin = TestFixture::fmin, step = TestFixture::Shown::exactStep;
    // Even whole numbers between 2^53 and 2^54 are exact doubles, so neither this sum nor the
    // repeated steps of the sweep round.
    const double fmax = fmin + 100000 * step;
    ASSERT_EQ(this->pressBandUpTo(fmax), "");
    ASSERT_TRUE(this->displaysHold(100000));
    EXPECT_EQ(this->amplitudes.front().x, fmin);
    EXPECT_EQ(this->amplitudes.back().x, fmin + 99999 * step);
    // The points are fmin + k * step for k from 0 to 99999. The step after the last one lands
    // exactly on fmax, which ends the sweep without a point there.
    EXPECT_EQ((this->state.*TestFixture::Facts::freq).value(), fmax);
}

TYPED_TEST(BothColumns, RefusesOneDoubleMoreBeforeItsFirstPoint)
{
    const double fmin = TestFixture::fmin;
    // Adding 2 gives the next double. After 100000 steps the frequency would still lie below the
    // edge, so the band would need point 100001.
    EXPECT_EQ(this->pressBandUpTo(fmin + 100000 * TestFixture::Shown::exactStep + 2), refusal);
    EXPECT_TRUE(this->displaysHold(0));
    EXPECT_EQ((this->state.*TestFixture::Facts::freq).value(), fmin);
    EXPECT_EQ(this->column.labels().front()->text, "9.00719925474099E15"); // the lower edge is shown before
}

} // namespace
} // namespace coaxrect::testing_columns
