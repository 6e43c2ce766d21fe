/*
 * Compares computed zeros of Bessel functions, of their derivatives and of the coaxial cross
 * products with roots worked out elsewhere. Each table row carries a function pointer, its
 * arguments and the expected roots, so one test body serves several functions. Two suites draw
 * successive roots from an AscendingZeros with next(), so their lists must ascend and start at the
 * first root; a third asks for each root by its index. The last test needs no table: it holds the
 * first TE root against a closed-form estimate over a sweep of ratios.
 */
#include "common/bessel_zeros.hpp"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

namespace {

// Passed as until, so that no upper bound ends the sequence before the expected list does.
constexpr double inf = std::numeric_limits<double>::infinity();

// The name becomes the suffix of the test's name, so it must be unique within its suite and hold
// only letters, digits and underscores. The list may be short: just the roots in it are drawn.
struct ZerosCase {
    std::string name;
    common::AscendingZeros (*zerosOf)(int n, double until);
    int n;
    std::vector<double> zeros;
};

class BesselZeros : public testing::TestWithParam<ZerosCase> {};

TEST_P(BesselZeros, MatchTheTable)
{
    // One object has to live through the whole loop, since each next() moves on from the root
    // before. A root missed or given twice would shift every later comparison.
    common::AscendingZeros zeros = GetParam().zerosOf(GetParam().n, inf);
    // The table is rounded to ten decimals, which alone can put an entry off by 5e-11; the
    // absolute tolerance of 1e-10 leaves as much again for the computed root.
    for (const double expected : GetParam().zeros) EXPECT_NEAR(zeros.next(), expected, 1e-10);
}

// Abramowitz and Stegun, table 9.5, to ten decimals; order 10, beyond the
// start of each scan, computed apart (tests/common/coaxial_zeros.py).
INSTANTIATE_TEST_SUITE_P(
    AbramowitzStegun, BesselZeros,
    testing::Values(ZerosCase{"J0", common::besselZeros, 0, {2.4048255577, 5.5200781103, 8.6537279129}},
                    ZerosCase{"J1", common::besselZeros, 1, {3.8317059702, 7.0155866698, 10.1734681351}},
                    ZerosCase{"J2", common::besselZeros, 2, {5.1356223018, 8.4172441404, 11.6198411721}},
                    ZerosCase{"J3", common::besselZeros, 3, {6.3801618959, 9.7610231300, 13.0152007217}},
                    // J'0 = -J1: its zero at x = 0 makes no mode.
                    ZerosCase{"J0prime", common::besselDerivativeZeros, 0, {3.8317059702, 7.0155866698}},
                    ZerosCase{"J1prime", common::besselDerivativeZeros, 1, {1.8411837813, 5.3314427735, 8.5363163663}},
                    ZerosCase{"J2prime", common::besselDerivativeZeros, 2, {3.0542369282, 6.7061331942, 9.9694678231}},
                    ZerosCase{"J3prime", common::besselDerivativeZeros, 3, {4.2011889412, 8.0152365984}},
                    ZerosCase{"J4prime", common::besselDerivativeZeros, 4, {5.3175531261, 9.2823962852}},
                    ZerosCase{"J10", common::besselZeros, 10, {14.4755006866, 18.4334636670}},
                    ZerosCase{"J10prime", common::besselDerivativeZeros, 10, {11.7708766750, 16.4478527485}}),
    [](const auto& info) { return info.param.name; });

// The roots are kc times the inner radius a, and ratio is b / a. At ratio 2 the gap is one a wide,
// and the first TM0 root, 3.123, lies close to pi.
struct CrossProductCase {
    std::string name;
    // A function pointer carries no default arguments, so until must be given here, although
    // CoaxialTe11 below calls with two arguments.
    common::AscendingZeros (*zerosOf)(int n, double ratio, double until);
    int n;
    double ratio;
    std::vector<double> zeros;
};

class CrossProductZeros : public testing::TestWithParam<CrossProductCase> {};

TEST_P(CrossProductZeros, MatchTheRootsFoundApart)
{
    const CrossProductCase& c = GetParam();
    common::AscendingZeros zeros = c.zerosOf(c.n, c.ratio, inf);
    // The tolerance is relative because the roots run from 0.18 to 12.6: an absolute one fit for
    // the largest would be some seventy times looser for the smallest.
    for (const double expected : c.zeros) EXPECT_NEAR(zeros.next(), expected, 1e-12 * expected);
}

// Roots found apart at 30 digits (tests/common/coaxial_zeros.py) for outer to
// inner radius ratios from a thick inner conductor to a thin one; 11/3 is
// coaxrect's default line, a = 1.2 mm and b = 4.4 mm.
INSTANTIATE_TEST_SUITE_P(
    ComputedApart, CrossProductZeros,
    testing::Values(
        CrossProductCase{"TE1_ratio1_5", common::derivativeCrossProductZeros, 1, 1.5, {0.805091559973258, 6.37650849654201}},
        CrossProductCase{"TE2_ratio1_5", common::derivativeCrossProductZeros, 2, 1.5, {1.60806297213972}},
        CrossProductCase{"TM0_ratio1_5", common::crossProductZeros, 0, 1.5, {6.27023521579534, 12.5597808188576}},
        CrossProductCase{"TE1_ratio2", common::derivativeCrossProductZeros, 1, 2, {0.677336005136584, 3.28247119116138}},
        CrossProductCase{"TM0_ratio2", common::crossProductZeros, 0, 2, {3.12303091959569, 6.27343571399218}},
        CrossProductCase{"TM1_ratio2", common::crossProductZeros, 1, 2, {3.19657838081064}},
        CrossProductCase{"TE0_ratio2", common::derivativeCrossProductZeros, 0, 2, {3.19657838081064}},
        CrossProductCase{"TE1_ratio3", common::derivativeCrossProductZeros, 1, 3, {0.513621172469668, 1.75776594163014}},
        CrossProductCase{"TE2_ratio3", common::derivativeCrossProductZeros, 2, 3, {0.97749252016529}},
        CrossProductCase{"TE1_default", common::derivativeCrossProductZeros, 1, 4.4 / 1.2, {0.440768233972935, 1.37840768967117}},
        CrossProductCase{"TM0_default", common::crossProductZeros, 0, 4.4 / 1.2, {1.15529581415704, 2.34294797902606}},
        CrossProductCase{"TE1_ratio5", common::derivativeCrossProductZeros, 1, 5, {0.34102314284548, 0.992170958026258}},
        CrossProductCase{"TM1_ratio5", common::crossProductZeros, 1, 5, {0.847149608885202}},
        CrossProductCase{"TE1_ratio10", common::derivativeCrossProductZeros, 1, 10, {0.180347008480539, 0.513713652527543}},
        CrossProductCase{"TE2_ratio10", common::derivativeCrossProductZeros, 2, 10, {0.305294089973328}},
        CrossProductCase{"TM0_ratio10", common::crossProductZeros, 0, 10, {0.331393871505323, 0.685757982834739}}),
    [](const auto& info) { return info.param.name; });

// The integration across the gap, found by index, against the same roots for
// the ratios it takes (b / a up to 2).
struct GapZerosCase {
    std::string name;
    // Gives a single root by its index m, counted from 1, and keeps no sequence between calls.
    long double (*zeroOf)(int n, long double gap, int m);
    int n;
    // The gap in units of the inner radius, b / a - 1: 0.5 stands for ratio 1.5, and 1 for ratio
    // 2.
    long double gap;
    std::vector<double> zeros;
};

class GapZeros : public testing::TestWithParam<GapZerosCase> {};

TEST_P(GapZeros, MatchTheRootsFoundApart)
{
    const GapZerosCase& c = GetParam();
    // Since m counts from 1, the expected root sits at m - 1.
    for (std::size_t m = 1; m <= c.zeros.size(); ++m) {
        const double expected = c.zeros[m - 1];
        // The root is rounded to double before it is compared. The tolerance, 1e-14, is about 45
        // times the double epsilon and a hundred times tighter than the one for the roots drawn
        // with next().
        EXPECT_NEAR(double(c.zeroOf(c.n, c.gap, int(m))), expected, 1e-14 * expected) << "m = " << m;
    }
}

// TM1 and TE0 share the root 3.19657838081064 because J'0 = -J1 and Y'0 = -Y1, which makes the
// derivative cross product of order 0 the plain one of order 1.
INSTANTIATE_TEST_SUITE_P(
    ComputedApart, GapZeros,
    testing::Values(GapZerosCase{"TE1_ratio1_5", common::gapTeZero, 1, 0.5L, {0.805091559973258, 6.37650849654201}},
                    GapZerosCase{"TE2_ratio1_5", common::gapTeZero, 2, 0.5L, {1.60806297213972}},
                    GapZerosCase{"TM0_ratio1_5", common::gapTmZero, 0, 0.5L, {6.27023521579534, 12.5597808188576}},
                    GapZerosCase{"TE1_ratio2", common::gapTeZero, 1, 1, {0.677336005136584, 3.28247119116138}},
                    GapZerosCase{"TM0_ratio2", common::gapTmZero, 0, 1, {3.12303091959569, 6.27343571399218}},
                    GapZerosCase{"TM1_ratio2", common::gapTmZero, 1, 1, {3.19657838081064}},
                    GapZerosCase{"TE0_ratio2", common::gapTeZero, 0, 1, {3.19657838081064}}),
    [](const auto& info) { return info.param.name; });

// The textbook estimate of TE11, kc = 2 / (a + b), the mean circumference one
// wavelength: within a few per cent over the ratios lines are made with.
TEST(CoaxialTe11, LiesNearTheMeanCircumferenceEstimate)
{
    // Steps of ten per cent from 1.05 give 24 ratios, the last about 9.40.
    for (double ratio = 1.05; ratio <= 10; ratio *= 1.1) {
        const double kcA = common::derivativeCrossProductZeros(1, ratio).next();
        // With kc = 2 / (a + b), the product kc a (1 + b / a) / 2 is exactly 1. At ratio 2 the
        // true root gives 0.677336 * 3 / 2 = 1.016, well inside the 4 per cent allowed.
        EXPECT_NEAR(kcA * (1 + ratio) / 2, 1, 0.04) << "b/a = " << ratio;
    }
}

} // namespace
