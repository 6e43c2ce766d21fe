/*
 * Writes a double as text with up to 15 significant digits. A finite non-zero value is first split
 * into 18 decimal digits and an exponent, then rounded to 15, and only then is the fixed or
 * scientific layout chosen, because rounding can raise the exponent. Both layout writers rely on a
 * non-zero first digit and on trailing zeros being stripped.
 */
#include "common/number_display.hpp"

#include "common/decimal_separator.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstddef>

namespace common {

namespace {

constexpr int kRoundingDigits = 18;
constexpr int kShownDigits = 15;
constexpr int kMinFixedExponent = -3; // 0.0001 is still written in full
constexpr int kMaxFixedExponent = 15; // 1E15 is not

// value = 0.d1...dn x 10^exponent with d1 != 0
struct Decimal {
    std::array<char, kRoundingDigits> digits;
    int count;
    int exponent;
};

// to_chars rounds exactly (to nearest, ties to even) and, unlike the printf
// family, ignores the C locale the window layer sets.
Decimal roundedToEighteenDigits(double magnitude)
{
    std::array<char, 32> text; // "d.ddddddddddddddddde-324"
    const char* const end = std::to_chars(text.data(), text.data() + text.size(), magnitude,
                                          std::chars_format::scientific, kRoundingDigits - 1)
                                .ptr;
    Decimal decimal{};
    decimal.digits[0] = text[0];
    std::copy_n(text.data() + 2, kRoundingDigits - 1, decimal.digits.data() + 1);
    decimal.count = kRoundingDigits;

    const char* exponentText = text.data() + kRoundingDigits + 2; // past the 'e'
    // from_chars accepts a minus sign but not a plus.
    if (*exponentText == '+')
        ++exponentText;
    int scientificExponent = 0;
    std::from_chars(exponentText, end, scientificExponent);
    // The point moves before the first digit: 1.5e3 becomes 0.15 x 10^4.
    decimal.exponent = scientificExponent + 1;
    return decimal;
}

// Only the 16th digit decides: the 18-digit step may already have lifted a
// ...4995 tail to ...500 and so tipped it upwards.
void roundToShownDigits(Decimal& decimal)
{
    const bool roundUp = decimal.digits[kShownDigits] >= '5';
    decimal.count = kShownDigits;
    if (roundUp) {
        // The carry runs left through nines. If all 15 are nines the number becomes the next power
        // of ten: 999999999999999.875 turns into 0.1 x 10^16 and is written 1E15.
        int position = kShownDigits - 1;
        while (position >= 0 && decimal.digits[position] == '9')
            decimal.digits[position--] = '0';
        if (position < 0) {
            decimal.digits[0] = '1';
            ++decimal.exponent;
        } else {
            ++decimal.digits[position];
        }
    }
    // Stops at the first digit at the latest, as that one is never zero here.
    while (decimal.digits[decimal.count - 1] == '0')
        --decimal.count;
}

char* writeFixed(char* out, const Decimal& decimal, char separator)
{
    const char* const digits = decimal.digits.data();
    if (decimal.exponent <= 0) {
        *out++ = '0';
        *out++ = separator;
        // 0.0015 is 0.15 x 10^-2, so two zeros follow the separator before 15.
        out = std::fill_n(out, -decimal.exponent, '0');
        return std::copy_n(digits, decimal.count, out);
    }
    const int whole = std::min(decimal.exponent, decimal.count);
    out = std::copy_n(digits, whole, out);
    // Puts back whole-number zeros stripped by the rounding: 1500 is 15 with exponent 4, so two
    // are added.
    out = std::fill_n(out, decimal.exponent - whole, '0');
    if (decimal.count > whole) {
        *out++ = separator;
        out = std::copy_n(digits + whole, decimal.count - whole, out);
    }
    return out;
}

char* writeScientific(char* out, const Decimal& decimal, char separator)
{
    *out++ = decimal.digits[0];
    if (decimal.count > 1) {
        *out++ = separator;
        out = std::copy_n(decimal.digits.data() + 1, decimal.count - 1, out);
    }
    *out++ = 'E';
    // Back to one digit before the separator; to_chars writes no plus and no leading zeros, as in
    // 1.5E-7.
    return std::to_chars(out, out + 8, decimal.exponent - 1).ptr;
}

} // namespace

std::string formatNumber(double value, char decimalSeparator)
{
    // Catches negative zero too, which therefore shows no sign.
    if (value == 0)
        return "0";
    // Tested before the sign, so a NaN with its sign bit set shows no minus.
    if (std::isnan(value))
        return "NAN";

    std::array<char, 32> text; // at most "-d.ddddddddddddddE-324"
    char* out = text.data();
    if (std::signbit(value))
        *out++ = '-';
    if (std::isinf(value))
        return std::string(text.data(), out) + "INF";

    Decimal decimal = roundedToEighteenDigits(std::fabs(value));
    roundToShownDigits(decimal);
    const bool fixed = kMinFixedExponent <= decimal.exponent && decimal.exponent <= kMaxFixedExponent;
    out = fixed ? writeFixed(out, decimal, decimalSeparator)
                : writeScientific(out, decimal, decimalSeparator);
    return std::string(text.data(), out);
}

std::string formatNumber(double value)
{
    return formatNumber(value, decimalSeparator());
}

} // namespace common
