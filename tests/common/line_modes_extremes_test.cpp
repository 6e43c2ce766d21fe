// The modes of lines far from the ordinary ones against figures computed
// apart at 80 digits (tests/common/thin_gap_zeros.py): coaxial gaps down to a
// few steps of a double, and lines whose cutoffs reach the ends of the range
// of a double, where the modes beyond it are left out.

#include "common/bessel_zeros.hpp"
#include "common/line_modes.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace {

using common::ModeCutoff;
using common::ModeCutoffs;

constexpr double inf = std::numeric_limits<double>::infinity();
constexpr double digitsShown = 1e-15;  // the read-outs' 15 significant digits
constexpr double scanPrecision = 1e-13; // where the cross products are scanned

struct KnownMode {
    std::size_t position;
    ModeCutoff mode;
};

struct ExtremeCase {
    std::string name;
    std::function<ModeCutoffs()> modes; // worked out in the test, not when the tests are listed
    std::size_t count;
    std::vector<KnownMode> known;
    double tolerance;
};

class ExtremeModes : public testing::TestWithParam<ExtremeCase> {};

TEST_P(ExtremeModes, AreTheRootsComputedApart)
{
    const ExtremeCase& c = GetParam();
    const ModeCutoffs modes = c.modes();
    ASSERT_EQ(modes.size(), c.count);
    for (const KnownMode& known : c.known) {
        const ModeCutoff& mode = modes.at(known.position);
        EXPECT_EQ(mode.name, known.mode.name);
        EXPECT_NEAR(mode.frequency, known.mode.frequency, c.tolerance * known.mode.frequency) << mode.name;
    }
}

// A thin gap lists TE_n1 one after another, near n c / (pi (a + b)), long
// before the first mode across the gap (near c / (2 (b - a))).
INSTANTIATE_TEST_SUITE_P(
    ThinGaps, ExtremeModes,
    testing::Values(
        ExtremeCase{"gapOf1e9", [] { return common::coaxialModes(1e-3, 1.000000001e-3, inf); }, 100,
                    {{0, {"TE11", 47746482903.6953584}}, {1, {"TE21", 95492965807.3907168}},
                     {9, {"TE10,1", 477464829036.953584}}, {19, {"TE20,1", 954929658073.907168}}},
                    digitsShown},
        ExtremeCase{"gapOf1e10", [] { return common::coaxialModes(1e-3, 1.0000000001e-3, inf); }, 100,
                    {{0, {"TE11", 47746482925.1812735}}, {1, {"TE21", 95492965850.3625471}},
                     {9, {"TE10,1", 477464829251.812735}}, {19, {"TE20,1", 954929658503.625471}}},
                    digitsShown},
        // A band up to 1 THz holds TE11 to TE20,1 (TE21,1 at 1.0027e12 Hz).
        ExtremeCase{"gapOf1e10UpTo1THz", [] { return common::coaxialModes(1e-3, 1.0000000001e-3, 1e12); }, 20,
                    {{0, {"TE11", 47746482925.1812735}}, {19, {"TE20,1", 954929658503.625471}}}, digitsShown},
        ExtremeCase{"gapOfFiveSteps", [] { return common::coaxialModes(1e-3, 1.000000000000001e-3, inf); }, 100,
                    {{0, {"TE11", 47746482927.5685739}}, {1, {"TE21", 95492965855.1371477}},
                     {9, {"TE10,1", 477464829275.685739}}, {19, {"TE20,1", 954929658551.371477}}},
                    digitsShown}),
    [](const auto& info) { return info.param.name; });

// At the ends of the double range: a tiny line whose TE19,1 lies beyond the
// largest double, so that the list ends at TE18,1; lines where 2 pi a is
// beyond it; a b / a of 1e308, where the library's Y_n fails and the small
// argument's leading terms stand in, and one beyond the largest double, whose
// TM01 still lies a thousandth above the guide's; a circular guide with TM01
// alone below the largest double (TE21 at 1.984e308).
INSTANTIATE_TEST_SUITE_P(
    RangeOfADouble, ExtremeModes,
    testing::Values(
        ExtremeCase{"tinyLine", [] { return common::coaxialModes(4.77e-300, 4.82e-300, inf); }, 18,
                    {{0, {"TE11", 9.95760150976711047e+306}}, {16, {"TE17,1", 1.69279216059209799e+308}},
                     {17, {"TE18,1", 1.79236815767696281e+308}}},
                    digitsShown},
        ExtremeCase{"hugeLine", [] { return common::coaxialModes(3e307, 6e307, inf); }, 100,
                    {{0, {"TE11", 1.07801373351604756e-300}}, {1, {"TE21", 2.13363457831262661e-300}}}, scanPrecision},
        ExtremeCase{"largestLine", [] { return common::coaxialModes(1e308, 1.7e308, inf); }, 100,
                    {{0, {"TE11", 3.57328854276690654e-301}}}, scanPrecision},
        ExtremeCase{"ratioOf1e308", [] { return common::coaxialModes(1e-3, 1.3411003893893489e+305, inf); }, 100,
                    {{0, {"TE11", 6.55506855995520143e-298}}, {1, {"TM01", 8.56952306331442769e-298}}}, scanPrecision},
        ExtremeCase{"ratioOf1e300", [] { return common::coaxialModes(1e-300, 1, inf); }, 100, {{1, {"TM01", 114928726.339912647}}},
                    scanPrecision},
        ExtremeCase{"ratioBeyondADouble",
                    [] { return common::coaxialModes(std::numeric_limits<double>::denorm_min(), 1, inf); }, 100,
                    {{0, {"TE11", 87910049.982297989}}, {1, {"TM01", 114921022.058527641}}}, scanPrecision},
        ExtremeCase{"tinyGuide", [] { return common::circularModes(7.35e-301, inf); }, 1, {{0, {"TM01", 1.5622035705347191e+308}}},
                    scanPrecision},
        ExtremeCase{"tinyGuideInItsBand", [] { return common::circularModes(7.35e-301, 1.5e10); }, 0, {}, digitsShown}),
    [](const auto& info) { return info.param.name; });

// The modes across a thin gap, as kc a, at one pi / (b - a) and two; with
// (b - a) / a as the program takes it from the doubles a and b.
struct GapCase {
    std::string name;
    double b;
    double acrossOnce;  // TM01, TM11 and TE01 alike to these digits
    double acrossTwice; // TM02
};

class AcrossTheGap : public testing::TestWithParam<GapCase> {};

TEST_P(AcrossTheGap, AreTheRootsComputedApart)
{
    const double a = 1e-3;
    const long double gap = (static_cast<long double>(GetParam().b) - a) / a;
    const double once = GetParam().acrossOnce;
    EXPECT_NEAR(double(common::gapTmZero(0, gap, 1)), once, 1e-16 * once);
    EXPECT_NEAR(double(common::gapTmZero(1, gap, 1)), once, 1e-16 * once);
    EXPECT_NEAR(double(common::gapTeZero(0, gap, 1)), once, 1e-16 * once);
    EXPECT_NEAR(double(common::gapTmZero(0, gap, 2)), GetParam().acrossTwice, 1e-16 * GetParam().acrossTwice);
}

INSTANTIATE_TEST_SUITE_P(ThinGaps, AcrossTheGap,
                         testing::Values(GapCase{"gapOf1e9", 1.000000001e-3, 3141592666.1429780749, 6283185332.2859561498},
                                         GapCase{"gapOf1e10", 1.0000000001e-3, 31415899412.48055699, 62831798824.961113979},
                                         GapCase{"gapOfFiveSteps", 1.000000000000001e-3, 2897607783230849.1973,
                                                 5795215566461698.3945}),
                         [](const auto& info) { return info.param.name; });

// J'_0 = -J_1 (Abramowitz and Stegun 9.1.28): TE_0m and TM_1m share their
// cutoffs, reached from different ends of the integration.
TEST(AcrossTheGap, Te0mAndTm1mAgree)
{
    for (const long double gap : {1e-15L, 1e-9L, 1e-3L, 0.1L, 0.25L}) {
        for (int m = 1; m <= 3; ++m) {
            const long double te = common::gapTeZero(0, gap, m);
            EXPECT_NEAR(double(te / common::gapTmZero(1, gap, m)), 1, 1e-17) << "gap " << double(gap) << ", m " << m;
        }
    }
}

// One coaxial mode asked for by its indices, however many modes lie below it:
// the figures of the lists above, and of tests/common/coaxial_zeros.py for
// the default line (b / a = 11 / 3).
struct OneModeCase {
    std::string name;
    double a;
    double b;
    common::ModeKind kind;
    int n;
    int m;
    double cutoff; // infinity where the line has no such mode
    double tolerance;
};

class OneCoaxialMode : public testing::TestWithParam<OneModeCase> {};

TEST_P(OneCoaxialMode, IsTheRootComputedApart)
{
    const OneModeCase& c = GetParam();
    const double cutoff = common::coaxialCutoff(c.a, c.b, c.kind, c.n, c.m);
    if (std::isinf(c.cutoff))
        EXPECT_EQ(cutoff, inf);
    else
        EXPECT_NEAR(cutoff, c.cutoff, c.tolerance * c.cutoff);
}

using enum common::ModeKind;

INSTANTIATE_TEST_SUITE_P(
    Lines, OneCoaxialMode,
    testing::Values(OneModeCase{"defaultTE11", 1.2e-3, 4.4e-3, TE, 1, 1, 17537610798.6694, scanPrecision},
                    OneModeCase{"defaultTM01", 1.2e-3, 4.4e-3, TM, 0, 1, 45967759889.1173, scanPrecision},
                    OneModeCase{"gapOf1e10TE21", 1e-3, 1.0000000001e-3, TE, 2, 1, 95492965850.3625471, digitsShown},
                    OneModeCase{"gapOf1e10TM01", 1e-3, 1.0000000001e-3, TM, 0, 1, 1.49999870495221532e+21,
                                digitsShown},
                    OneModeCase{"gapOf1e10TM02", 1e-3, 1.0000000001e-3, TM, 0, 2, 2.99999740990443063e+21,
                                digitsShown},
                    OneModeCase{"ratioOf1e300TM01", 1e-300, 1, TM, 0, 1, 114928726.339912647, scanPrecision},
                    OneModeCase{"beyondADouble", 4.77e-300, 4.82e-300, TM, 0, 1, inf, 0},
                    OneModeCase{"noLine", 4.4e-3, 1.2e-3, TE, 1, 1, inf, 0},
                    OneModeCase{"noRadialIndexZero", 1.2e-3, 4.4e-3, TE, 1, 0, inf, 0},
                    OneModeCase{"noNegativeOrder", 1.2e-3, 4.4e-3, TM, -1, 1, inf, 0}),
    [](const auto& info) { return info.param.name; });

} // namespace
