#include "common/number_display.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace {

// "-d.ddddddddddddddE-324" is the longest text.
constexpr std::size_t kMaxLength = 22;
constexpr int kShownDigits = 15;

void require(bool condition)
{
    if (!condition)
        __builtin_trap();
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Leading zeros do not count; fill zeros of a whole number do.
int significantDigits(std::string_view mantissa)
{
    const auto first = std::find_if(mantissa.begin(), mantissa.end(),
                                    [](char c) { return c >= '1' && c <= '9'; });
    return int(std::count_if(first, mantissa.end(), isDigit));
}

// Digits with at most one separator inside, none left over after it.
void checkMantissa(std::string_view mantissa, char separator)
{
    require(!mantissa.empty() && isDigit(mantissa.front()) && isDigit(mantissa.back()));
    require(std::all_of(mantissa.begin(), mantissa.end(),
                        [separator](char c) { return isDigit(c) || c == separator; }));
    const std::size_t point = mantissa.find(separator);
    if (point != std::string_view::npos)
        require(mantissa.find(separator, point + 1) == std::string_view::npos && mantissa.back() != '0');
    require(significantDigits(mantissa) <= kShownDigits);
}

// "E", an optional "-" and digits without a leading zero.
int scientificExponent(std::string_view exponent)
{
    const std::string_view digits = exponent.substr(exponent.starts_with('-') ? 1 : 0);
    require(!digits.empty() && digits.front() != '0' && std::all_of(digits.begin(), digits.end(), isDigit));
    int power = 0;
    std::from_chars(exponent.data(), exponent.data() + exponent.size(), power);
    return power;
}

// The power of ten of the leading digit of a fixed mantissa, which is
// "0" and the separator below 1 and has no leading zero above.
int fixedExponent(std::string_view mantissa, char separator)
{
    if (mantissa.front() != '0')
        return int(std::min(mantissa.find(separator), mantissa.size())) - 1;
    require(mantissa.size() > 2 && mantissa[1] == separator);
    return -int(mantissa.find_first_not_of('0', 2) - 1);
}

void checkFinite(double value, std::string text, char separator)
{
    std::string_view body = text;
    require(std::signbit(value) == body.starts_with('-'));
    body.remove_prefix(body.starts_with('-') ? 1 : 0);

    const std::size_t e = body.find('E');
    const bool fixed = e == std::string_view::npos;
    const std::string_view mantissa = body.substr(0, e);
    checkMantissa(mantissa, separator);
    int power = 0;
    if (fixed) {
        power = fixedExponent(mantissa, separator);
        require(-4 <= power && power <= 14);
    } else {
        require(mantissa.front() != '0' && (mantissa.size() == 1 || mantissa[1] == separator));
        power = scientificExponent(body.substr(e + 1));
        require(power < -4 || power > 14);
    }

    // Read back, the text is the value rounded to 15 digits; the 18-digit
    // step can add up to 0.0005 of the last unit, the extended read-back
    // about 0.0001 more. Extended precision, as the largest doubles round
    // up beyond the double range.
    std::replace(text.begin(), text.end(), separator, '.');
    long double shown = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), shown);
    require(error == std::errc() && end == text.data() + text.size());
    const long double lastUnit = std::pow(10.0L, power - (kShownDigits - 1));
    require(std::fabs(shown - value) <= 0.501L * lastUnit);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    double value = 0;
    if (size < sizeof value + 1)
        return 0;
    std::memcpy(&value, data, sizeof value);
    const char separator = data[sizeof value] % 2 == 0 ? '.' : ',';

    const std::string text = common::formatNumber(value, separator);
    require(!text.empty() && text.size() <= kMaxLength);
    if (value == 0)
        require(text == "0");
    else if (std::isnan(value))
        require(text == "NAN");
    else if (std::isinf(value))
        require(text == (value > 0 ? "INF" : "-INF"));
    else
        checkFinite(value, text, separator);
    return 0;
}
