#include "linecalc/calc/chart_texts.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

using namespace linecalc;

struct ReadoutCase {
    double value;
    const char* text;
};

class ReadoutNumberTest : public ::testing::TestWithParam<ReadoutCase> {};

TEST_P(ReadoutNumberTest, FourSignificantDigitsInFixedNotation)
{
    EXPECT_EQ(readoutNumber(GetParam().value), GetParam().text);
}

// Beyond 1e-4 and 1e7 the results' notation, a power of ten of seven digits.
INSTANTIATE_TEST_SUITE_P(Values, ReadoutNumberTest,
                         ::testing::Values(ReadoutCase{9.24264264264264, "9.243"}, ReadoutCase{0.0592187997560902, "0.05922"},
                                           ReadoutCase{498.97437, "499.0"}, ReadoutCase{10264.2, "10264"},
                                           ReadoutCase{-0.25, "-0.2500"}, ReadoutCase{0, "0.000"},
                                           ReadoutCase{2.5e7, "2.5·10⁷"}, ReadoutCase{3e-5, "3·10⁻⁵"},
                                           ReadoutCase{INFINITY, "∞"}, ReadoutCase{NAN, "—"}));

TEST(PointReadout, CurveThenBothValuesInTheirUnits)
{
    EXPECT_EQ(pointReadout("TE10", 9.24264264264264, "ГГц", 0.0592187997560902, "дБ/м"), "TE10: 9.243 ГГц, 0.05922 дБ/м");
}

// A curve's range is that of its points with values; a curve without any is named alone.
TEST(ChartSummary, EachCurveWithTheRangesOfItsValues)
{
    LineSweep sweep;
    sweep.frequencies = {8e9, 9e9, 10e9, 11e9};
    sweep.curves = {{"TE10", {0.2, 0.15, 0.12, 0.11}, {}, {}, {}},
                    {"TE20", {NAN, NAN, 0.9, 0.4}, {}, {}, {}},
                    {"TE01", {NAN, NAN, NAN, NAN}, {}, {}, {}}};
    EXPECT_EQ(chartSummary(sweep, &SweepCurve::lossDb, "Затухание, дБ/м"),
              "Затухание, дБ/м: TE10 от 8.000 до 11.00 ГГц, от 0.1100 до 0.2000; TE20 от 10.00 до 11.00 ГГц, от "
              "0.4000 до 0.9000; TE01.");
}

} // namespace
