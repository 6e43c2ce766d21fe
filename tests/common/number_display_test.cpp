#include "common/number_display.hpp"

#include "common/decimal_separator.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <ostream>
#include <string>

namespace {

using common::formatNumber;

struct DisplayCase {
    double value;
    std::string text; // with "." as separator
};

std::ostream& operator<<(std::ostream& out, const DisplayCase& c)
{
    return out << std::hexfloat << c.value << " -> \"" << c.text << '"';
}

class NumberDisplayTest : public testing::TestWithParam<DisplayCase> {};

TEST_P(NumberDisplayTest, WithFullStop)
{
    EXPECT_EQ(formatNumber(GetParam().value, '.'), GetParam().text);
}

// The separator is the only character that changes.
TEST_P(NumberDisplayTest, WithComma)
{
    std::string expected = GetParam().text;
    std::replace(expected.begin(), expected.end(), '.', ',');
    EXPECT_EQ(formatNumber(GetParam().value, ','), expected);
}

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNan = std::numeric_limits<double>::quiet_NaN();

INSTANTIATE_TEST_SUITE_P(Examples, NumberDisplayTest, testing::Values(
    DisplayCase{0.5, "0.5"},
    DisplayCase{-2.5, "-2.5"},
    DisplayCase{0.0001, "0.0001"},
    DisplayCase{0.00001, "1E-5"},
    DisplayCase{1.5e-7, "1.5E-7"},
    DisplayCase{1e15, "1E15"},
    DisplayCase{1.0 / 3.0, "0.333333333333333"}));

INSTANTIATE_TEST_SUITE_P(SpecialValues, NumberDisplayTest, testing::Values(
    DisplayCase{0.0, "0"},
    DisplayCase{-0.0, "0"},
    DisplayCase{kInf, "INF"},
    DisplayCase{-kInf, "-INF"},
    DisplayCase{kNan, "NAN"},
    DisplayCase{-kNan, "NAN"}));

// Fixed notation spans 0.d x 10^-3 to 0.d x 10^15; the exponent is the one
// after rounding, so a value just outside can round into the range.
INSTANTIATE_TEST_SUITE_P(NotationBoundaries, NumberDisplayTest, testing::Values(
    DisplayCase{0.001, "0.001"},
    // 0.000999999999999998936...: 16th digit 9 lifts the 15th from 8 to 9.
    DisplayCase{0.000999999999999999, "0.000999999999999999"},
    // 0.000999999999999999803...: rounds up to 10^-3.
    DisplayCase{0.0009999999999999998, "0.001"},
    // 0.0000999999999999999912...: rounds up to 10^-4, back in fixed range.
    DisplayCase{0x1.a36e2eb1c432cp-14, "0.0001"},
    // 0.0000999999999999998963...: stays below 10^-4.
    DisplayCase{0.0000999999999999999, "9.99999999999999E-5"},
    DisplayCase{12345678901234.5, "12345678901234.5"},
    // 123456789012345.59375: all 15 digits are whole, so no separator.
    DisplayCase{123456789012345.6, "123456789012346"},
    // 999999999999999.375
    DisplayCase{999999999999999.4, "999999999999999"},
    // Exactly 999999999999999.5: the 16th digit 5 carries into 10^15.
    DisplayCase{999999999999999.5, "1E15"},
    DisplayCase{1e16, "1E16"},
    DisplayCase{1.2e16, "1.2E16"}));

INSTANTIATE_TEST_SUITE_P(CarryOutOfFirstDigit, NumberDisplayTest, testing::Values(
    // 1 - 2^-53 = 0.999999999999999888...
    DisplayCase{0x1.fffffffffffffp-1, "1"},
    // The double nearest 9.999999999999995 is 9.99999999999999467..., below
    // the halfway point, so it does not carry.
    DisplayCase{9.999999999999995, "9.99999999999999"},
    // 10 - 2^-48 = 9.99999999999999644...
    DisplayCase{0x1.3fffffffffffep+3, "10"},
    // 99999999999999.984375: carry fills the whole part with zeros.
    DisplayCase{99999999999999.99, "100000000000000"},
    // 10^21 - 131072 = 999999999999999868928
    DisplayCase{0x1.b1ae4d6e2ef4fp+69, "1E21"},
    DisplayCase{-0x1.b1ae4d6e2ef4fp+69, "-1E21"}));

// Doubles whose 16th to 19th digits are 4995 or more but below 5000: rounding
// straight to 15 digits would drop the tail, but the 18-digit step turns
// ...499|5... into ...500 first, and then the 16th digit 5 rounds up.
INSTANTIATE_TEST_SUITE_P(EighteenDigitRounding, NumberDisplayTest, testing::Values(
    // 0.25 + 9 * 2^-54 = 0.25000000000000049960036...
    DisplayCase{0.25 + 9 * 0x1p-54, "0.250000000000001"},
    // 123456.789012345499994114...
    DisplayCase{0x1.e240c9fcb68c1p+16, "123456.789012346"},
    // 2.50000000000000499842...E-13
    DisplayCase{0x1.19799812dea1bp-42, "2.50000000000001E-13"},
    // 9.99999999999999499508...E-291 becomes 9.99999999999999500E-291 and
    // then carries out of the first digit.
    DisplayCase{0x1.8f2b061aea06ep-964, "1E-290"},
    // Controls just below: 1.00000000000000499459...E-5 keeps 499 at 18
    // digits, and 10^18 + 4992 (a multiple of the spacing 128) is exact.
    DisplayCase{0x1.4f8b588e3690ep-17, "1E-5"},
    DisplayCase{1e18 + 4992, "1E18"},
    DisplayCase{1e18 + 5120, "1.00000000000001E18"}));

INSTANTIATE_TEST_SUITE_P(Extremes, NumberDisplayTest, testing::Values(
    // 4.940656458412465441...E-324
    DisplayCase{std::numeric_limits<double>::denorm_min(), "4.94065645841247E-324"},
    // 2.225073858507201383...E-308: the 15th digit 0 is dropped.
    DisplayCase{std::numeric_limits<double>::min(), "2.2250738585072E-308"},
    // 1.797693134862315708...E308
    DisplayCase{std::numeric_limits<double>::max(), "1.79769313486232E308"},
    DisplayCase{-std::numeric_limits<double>::max(), "-1.79769313486232E308"}));

INSTANTIATE_TEST_SUITE_P(Integers, NumberDisplayTest, testing::Values(
    DisplayCase{1, "1"},
    DisplayCase{100, "100"},
    DisplayCase{120, "120"},
    DisplayCase{1e14, "100000000000000"},
    DisplayCase{123456789012345, "123456789012345"},
    // The double is 123456789012345680.
    DisplayCase{123456789012345678.0, "1.23456789012346E17"},
    DisplayCase{-123456789012345678.0, "-1.23456789012346E17"}));

INSTANTIATE_TEST_SUITE_P(Negative, NumberDisplayTest, testing::Values(
    DisplayCase{-0.0001, "-0.0001"},
    DisplayCase{-0.00001, "-1E-5"},
    DisplayCase{-1.5e-7, "-1.5E-7"},
    DisplayCase{-1e15, "-1E15"},
    DisplayCase{-999999999999999.4, "-999999999999999"},
    DisplayCase{-1.0 / 3.0, "-0.333333333333333"},
    DisplayCase{-std::numeric_limits<double>::denorm_min(), "-4.94065645841247E-324"}));

// Restores the process-wide separator so no other test sees a change.
class ProcessSeparatorDisplayTest : public testing::Test {
protected:
    void TearDown() override { common::setDecimalSeparator(saved_); }

private:
    char saved_ = common::decimalSeparator();
};

TEST_F(ProcessSeparatorDisplayTest, IsFullStopUntilSet)
{
    EXPECT_EQ(common::decimalSeparator(), '.');
    EXPECT_EQ(formatNumber(0.5), "0.5");
}

TEST_F(ProcessSeparatorDisplayTest, FollowsTheLatestSetting)
{
    common::setDecimalSeparator(',');
    EXPECT_EQ(formatNumber(-2.5), "-2,5");
    EXPECT_EQ(formatNumber(1.5e-7), "1,5E-7");
    common::setDecimalSeparator('.');
    EXPECT_EQ(formatNumber(-2.5), "-2.5");
}

} // namespace
