#include "linecalc/calc/shown_numbers.hpp"

#include "common/decimal_separator.hpp"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace linecalc {

namespace {

std::string printed(const char* format, int digits, double value)
{
    char text[64];
    std::snprintf(text, sizeof text, format, digits, value);
    return text;
}

std::string superscript(int exponent)
{
    static const char* const digits[] = {"⁰", "¹", "²", "³", "⁴", "⁵", "⁶", "⁷", "⁸", "⁹"};
    std::string text = exponent < 0 ? "⁻" : "";
    for (char c : std::to_string(std::abs(exponent))) text += digits[c - '0'];
    return text;
}

} // namespace

std::string shownNumber(double value)
{
    if (std::isnan(value)) return "—";
    if (std::isinf(value)) return value > 0 ? "∞" : "−∞";
    constexpr int digits = 7;
    const double size = std::fabs(value);
    if (size == 0 || (size >= 1e-4 && size < 1e7)) return withDecimalSeparator(printed("%.*g", digits, value));
    // "1.498962e+08": the mantissa, then the power of ten in superscript.
    const std::string scientific = printed("%.*e", digits - 1, value);
    const std::size_t e = scientific.find('e');
    std::string mantissa = scientific.substr(0, e);
    while (mantissa.back() == '0') mantissa.pop_back();
    if (mantissa.back() == '.') mantissa.pop_back();
    return withDecimalSeparator(mantissa) + "·10" + superscript(std::atoi(scientific.c_str() + e + 1));
}

std::string withDecimalSeparator(std::string text)
{
    for (char& c : text)
        if (c == '.') c = common::decimalSeparator();
    return text;
}

std::string typedText(double value) { return withDecimalSeparator(printed("%.*g", 12, value)); }

} // namespace linecalc
