#include "common/lines/standard_waveguides.hpp"

#include "common/lines/line_error.hpp"
#include "support/published_waveguides.hpp"

#include <gtest/gtest.h>

#include <functional>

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
using testsupport::hertz;
using testsupport::PublishedSize;
using testsupport::publishedWaveguides;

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

// Both walls and both band edges, to the last digit: a digit mistyped in the
// program's table, such as a narrow wall's two digits transposed, fails here.
TEST(StandardWaveguides, AreThePublishedTable)
{
    const auto table = standardWaveguides();
    ASSERT_EQ(table.size(), std::size(publishedWaveguides));
    for (std::size_t i = 0; i < table.size(); ++i) {
        const PublishedSize& size = publishedWaveguides[i];
        SCOPED_TRACE(size.eia);
        EXPECT_EQ(table[i].eia, size.eia);
        EXPECT_EQ(table[i].iec, size.iec);
        EXPECT_EQ(table[i].aInches, size.aInches);
        EXPECT_EQ(table[i].bInches, size.bInches);
        EXPECT_EQ(table[i].lowestFrequency, hertz(size.fromGHz));
        EXPECT_EQ(table[i].highestFrequency, hertz(size.toGHz));
    }
}

// Each guide's own band finds that guide first, within its recommended band
// (the ranks in standard_bands.py).
TEST(StandardWaveguides, EachOwnBandFindsItsGuideFirst)
{
    for (const PublishedSize& size : publishedWaveguides) {
        SCOPED_TRACE(size.eia);
        const std::vector<StandardFit> fits = standardWaveguidesFor(hertz(size.fromGHz), hertz(size.toGHz));
        ASSERT_FALSE(fits.empty());
        EXPECT_EQ(fits.front().waveguide->eia, size.eia);
        EXPECT_TRUE(fits.front().recommended);
    }
}

struct BandCase {
    const char* name;
    double lowest;  // Hz
    double highest; // Hz
    std::vector<std::string> fits;
    std::vector<bool> recommended;

    friend void PrintTo(const BandCase& c, std::ostream* os) { *os << c.name; }
};

class StandardFor : public testing::TestWithParam<BandCase> {};

TEST_P(StandardFor, ListsTheGuidesOfTe10AloneBestFirst)
{
    const BandCase& c = GetParam();
    const std::vector<StandardFit> fits = standardWaveguidesFor(c.lowest, c.highest);
    EXPECT_EQ(namesOf(fits), c.fits);
    std::vector<bool> recommended;
    for (const StandardFit& fit : fits) recommended.push_back(fit.recommended);
    EXPECT_EQ(recommended, c.recommended);
    for (std::size_t i = 1; i < fits.size(); ++i) EXPECT_LE(fits[i].headroom, fits[i - 1].headroom);
}

// The lists from standard_bands.py. X band is WR-90's own, and WR-75 carries
// it in TE10 alone just above its cutoff; 12.45 GHz lies beyond WR-90's
// recommended 12.4 GHz but 5 % below its TE20; WR-90's TE10 cutoff is
// 6.5571404 GHz and its TE20 13.114281 GHz, open ends.
INSTANTIATE_TEST_SUITE_P(
    Bands, StandardFor,
    testing::Values(BandCase{"xBand", 8.2e9, 12.4e9, {"WR-90", "WR-75"}, {true, false}},
                    BandCase{"narrow", 10.5e9, 11e9, {"WR-90", "WR-75", "WR-62"}, {true, true, false}},
                    BandCase{"pastWr90sBand", 8.2e9, 12.45e9, {"WR-90", "WR-75"}, {false, false}},
                    BandCase{"justPastWr90sBand", 8.2e9, 12.4001e9, {"WR-90", "WR-75"}, {false, false}},
                    BandCase{"xBandAsTyped", 8.2 * 1e9, 12.4 * 1e9, {"WR-90", "WR-75"}, {true, false}},
                    BandCase{"at12_45GHz", 12.45e9, 12.45e9, {"WR-75", "WR-62", "WR-90", "WR-51"},
                             {true, true, false, false}},
                    BandCase{"belowWr90sCutoff", 6.55714e9, 6.6e9, {"WR-137", "WR-159", "WR-112"},
                             {true, true, false}},
                    BandCase{"aboveWr90sCutoff", 6.557141e9, 6.6e9, {"WR-137", "WR-159", "WR-112", "WR-90"},
                             {true, true, false, false}},
                    BandCase{"belowWr90sTe20", 13e9, 13.1142e9, {"WR-75", "WR-62", "WR-90", "WR-51"},
                             {true, true, false, false}},
                    BandCase{"aboveWr90sTe20", 13e9, 13.1144e9, {"WR-75", "WR-62", "WR-51"}, {true, true, false}},
                    BandCase{"tooWide", 2e9, 6e9, {}, {}},
                    BandCase{"belowAll", 1e6, 1.1e6, {}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

// What is no band is refused naming its end, where "no guide" would answer a band none carries.
TEST(StandardFor, RefusesWhatIsNoBand)
{
    const struct {
        double lowest, highest;
        LineParameter parameter;
        LineFault fault;
    } refusals[] = {{12.4e9, 8.2e9, LineParameter::bandHigh, LineFault::belowBandLow},
                    {nan, 12.4e9, LineParameter::bandLow, LineFault::notPositive},
                    {0, 12.4e9, LineParameter::bandLow, LineFault::notPositive},
                    {8.2e9, inf, LineParameter::bandHigh, LineFault::notPositive}};
    for (const auto& r : refusals) {
        for (const auto& search : {std::function<void()>([&] { standardWaveguidesFor(r.lowest, r.highest); }),
                                   std::function<void()>([&] { nearestSingleModeBand(r.lowest, r.highest); })}) {
            try {
                search();
                ADD_FAILURE() << r.lowest << " " << r.highest;
            } catch (const LineError& error) {
                EXPECT_EQ(error.parameter(), r.parameter) << r.lowest << " " << r.highest;
                EXPECT_EQ(error.fault(), r.fault) << r.lowest << " " << r.highest;
            }
        }
    }
}

// The room at both ends and the rank, from standard_bands.py.
TEST(StandardFor, StatesTheRoomAtBothEnds)
{
    const std::vector<StandardFit> xBand = standardWaveguidesFor(8.2e9, 12.4e9);
    ASSERT_EQ(xBand.size(), 2u);
    EXPECT_NEAR(xBand[0].roomBelow, 0.25054513546167995994, 1e-15);
    EXPECT_NEAR(xBand[0].roomAbove, 0.054465873187510274191, 1e-15);
    EXPECT_NEAR(xBand[0].headroom, 1.00044, 5e-6);
    EXPECT_NEAR(xBand[1].roomBelow, 0.042120946218066633284, 1e-15);
    EXPECT_NEAR(xBand[1].roomAbove, 0.21205489432292522849, 1e-15);
    EXPECT_NEAR(xBand[1].headroom, 0.833697, 5e-6);
}

// The single-mode band nearest one no guide carries, its middle nearest the
// band's (standard_bands.py).
TEST(NearestSingleModeBand, IsTheGuideOfTheNearestMiddle)
{
    struct Case {
        double lowest, highest;
        const char* guide;
    };
    for (const Case& c : {Case{1e9, 1e10, "WR-284"}, Case{1e6, 1.1e6, "WR-2300"}, Case{200e9, 210e9, "WR-10"},
                          Case{2e9, 6e9, "WR-229"}}) {
        const SingleModeBand band = nearestSingleModeBand(c.lowest, c.highest);
        EXPECT_EQ(band.waveguide->eia, c.guide) << c.lowest;
        EXPECT_DOUBLE_EQ(band.nextCutoff, 2 * band.cutoff) << c.lowest;
    }
    const SingleModeBand wr284 = nearestSingleModeBand(1e9, 1e10);
    EXPECT_NEAR(wr284.cutoff, 2077967020.6277034, 1e-4);
    EXPECT_NEAR(wr284.nextCutoff, 4155934041.255407, 1e-4);
}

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
    EXPECT_THROW(singleModeGuideFor(nan, 1e9), LineError);
    EXPECT_THROW(singleModeGuideFor(1e9, 1.2e9, rectangularMargins, 0), LineError);
    EXPECT_THROW(singleModeGuideFor(1e9, 1.2e9, rectangularMargins, inf), LineError);
    EXPECT_THROW(singleModeGuideFor(1e9, 1.2e9, {}), LineError); // margins of 0
    // Walls beyond a double either way.
    EXPECT_FALSE(singleModeGuideFor(5e-324, 6e-324));
    EXPECT_FALSE(singleModeGuideFor(1e308, 1.1e308, rectangularMargins, 1e300));
}

} // namespace
