#include "common/lines/standard_waveguides.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace common::lines;

constexpr double nan = std::numeric_limits<double>::quiet_NaN();
constexpr double inf = std::numeric_limits<double>::infinity();

std::vector<std::string> namesOf(const std::vector<StandardFit>& fits)
{
    std::vector<std::string> names;
    for (const StandardFit& fit : fits) names.emplace_back(fit.waveguide->eia);
    return names;
}

// The WR number is the broad wall to the hundredth of an inch, and every
// recommended band lies in TE10 alone, from some 1.2 times its cutoff to
// some 0.96 times the next mode's: a mistyped wall or band shows.
TEST(StandardWaveguides, TableHoldsTogether)
{
    const auto table = standardWaveguides();
    ASSERT_EQ(table.size(), 29u);
    EXPECT_EQ(table.front().eia, "WR-2300");
    EXPECT_EQ(table.back().eia, "WR-10");
    for (const StandardWaveguide& size : table) {
        SCOPED_TRACE(std::string(size.eia));
        int number = 0;
        std::from_chars(size.eia.data() + 3, size.eia.data() + size.eia.size(), number);
        EXPECT_EQ(std::lround(size.aInches * 100), number);
        EXPECT_LT(size.bInches, size.aInches * 0.51);
        const std::vector<RectangularModeCutoff> modes = lowestModes(size.guide(), 2);
        EXPECT_GE(size.lowestFrequency, 1.2 * modes[0].cutoff);
        EXPECT_LE(size.highestFrequency, 0.961 * modes[1].cutoff);
        EXPECT_LT(size.lowestFrequency, size.highestFrequency);
    }
    for (std::size_t i = 1; i < table.size(); ++i) EXPECT_LT(table[i].aInches, table[i - 1].aInches);
}

TEST(StandardWaveguides, Wr90InMillimetres)
{
    const auto table = standardWaveguides();
    const auto found = std::ranges::find(table, std::string_view("WR-90"), &StandardWaveguide::eia);
    ASSERT_NE(found, table.end());
    const StandardWaveguide& wr90 = *found;
    EXPECT_EQ(wr90.iec, "R100");
    EXPECT_DOUBLE_EQ(wr90.aMillimetres(), 22.86);
    EXPECT_DOUBLE_EQ(wr90.bMillimetres(), 10.16);
    EXPECT_DOUBLE_EQ(wr90.guide().a, 22.86e-3);
    // The band as typed, written back as it is typed.
    EXPECT_EQ(wr90.lowestFrequency, 8.2e9);
    EXPECT_EQ(wr90.highestFrequency, 12.4e9);
}

struct BandCase {
    const char* name;
    double lowest;  // Hz
    double highest; // Hz
    SingleModeMargins margins;
    std::vector<std::string> fits;

    friend void PrintTo(const BandCase& c, std::ostream* os) { *os << c.name; }
};

class StandardFor : public testing::TestWithParam<BandCase> {};

TEST_P(StandardFor, ListsTheFittingGuidesBestFirst)
{
    const BandCase& c = GetParam();
    const std::vector<StandardFit> fits = standardWaveguidesFor(c.lowest, c.highest, c.margins);
    EXPECT_EQ(namesOf(fits), c.fits);
    for (std::size_t i = 0; i < fits.size(); ++i) EXPECT_GE(fits[i].headroom, 1);
    for (std::size_t i = 1; i < fits.size(); ++i) EXPECT_LE(fits[i].headroom, fits[i - 1].headroom);
}

// By hand from fc(TE10) = c / (2 a) and the next mode's c / a (TE20):
// X band in WR-90 leaves 0.04 % above 1.25 fc, 0.5 % below 0.95 fc(TE20);
// 10.5-11 GHz leaves 13 % in WR-90 and 7 % in WR-75; with no margins, X band
// leaves 5.8 % in WR-90 and 4.2 % in WR-75.
INSTANTIATE_TEST_SUITE_P(
    Bands, StandardFor,
    testing::Values(BandCase{"xBand", 8.2e9, 12.4e9, rectangularMargins, {"WR-90"}},
                    BandCase{"twoFit", 10.5e9, 11e9, rectangularMargins, {"WR-90", "WR-75"}},
                    BandCase{"noMargins", 8.2e9, 12.4e9, {1, 1}, {"WR-90", "WR-75"}},
                    BandCase{"widerMargin", 8.2e9, 12.4e9, {1.3, 0.95}, {}},
                    BandCase{"tooWide", 2e9, 6e9, rectangularMargins, {}},
                    BandCase{"belowAll", 1e6, 1.1e6, rectangularMargins, {}},
                    BandCase{"reversed", 12.4e9, 8.2e9, rectangularMargins, {}},
                    BandCase{"nan", nan, 12.4e9, rectangularMargins, {}},
                    BandCase{"infinite", 8.2e9, inf, rectangularMargins, {}},
                    BandCase{"marginBelowOne", 8.2e9, 12.4e9, {0.5, 0.95}, {}},
                    BandCase{"marginAboveOne", 8.2e9, 12.4e9, {1.25, 1.5}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

// mpmath: a = sqrt(1.25 c / (2 fmin) * 0.95 c / fmax), b = a / 2; the same
// a over sqrt(2.1) in PTFE.
TEST(SingleModeGuide, XBand)
{
    const auto guide = singleModeGuideFor(8.2e9, 12.4e9);
    ASSERT_TRUE(guide);
    EXPECT_NEAR(guide->a, 0.022908926848757205948, 1e-17);
    EXPECT_NEAR(guide->b, 0.011454463424378602974, 1e-17);
    const double low = 8.2e9 / (1.25 * cutoffFrequency(*guide, {common::ModeKind::TE, 1, 0}));
    const double high = 0.95 * cutoffFrequency(*guide, {common::ModeKind::TE, 2, 0}) / 12.4e9;
    EXPECT_NEAR(low, 1.00257732386214513123, 1e-14);
    EXPECT_NEAR(high, low, 1e-14);

    const auto filled = singleModeGuideFor(8.2e9, 12.4e9, rectangularMargins, 2.1);
    ASSERT_TRUE(filled);
    EXPECT_NEAR(filled->a, 0.015808661419820717510, 1e-17);
    EXPECT_EQ(filled->epsR, 2.1);
}

TEST(SingleModeGuide, Refusals)
{
    // fmax / fmin up to 2 * 0.95 / 1.25 = 1.52 fits.
    EXPECT_TRUE(singleModeGuideFor(1e9, 1.519e9));
    EXPECT_FALSE(singleModeGuideFor(1e9, 1.521e9));
    EXPECT_FALSE(singleModeGuideFor(nan, 1e9));
    EXPECT_FALSE(singleModeGuideFor(1e9, 1.2e9, {}, 0));
    EXPECT_FALSE(singleModeGuideFor(1e9, 1.2e9, {}, inf));
    // Walls beyond a double either way.
    EXPECT_FALSE(singleModeGuideFor(5e-324, 6e-324));
    EXPECT_FALSE(singleModeGuideFor(1e308, 1.1e308, {}, 1e300));
}

} // namespace
