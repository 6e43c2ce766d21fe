#include "linecalc/calc/converted_text.hpp"

#include "linecalc/calc/shown_numbers.hpp"
#include "linecalc/calc/typed_entry.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace linecalc {

namespace {

constexpr int surelyHeld = 15; // DBL_DIG: every decimal of this many digits survives a double

std::string printed(int digits, double value)
{
    char text[64];
    std::snprintf(text, sizeof text, "%.*g", digits, value);
    return text;
}

double rounded(int digits, double value) { return std::strtod(printed(digits, value).c_str(), nullptr); }

} // namespace

std::string shortestTypedText(double value)
{
    const double held = rounded(surelyHeld, value);
    // Next to the largest double, 15 digits round past it: all 17 are written.
    if (std::isfinite(value) && !std::isfinite(held)) return withDecimalSeparator(printed(17, value));
    int digits = 1;
    while (digits < surelyHeld && rounded(digits, value) != held) ++digits;
    // A whole number of up to 15 digits is written out: 4400, not 4.4e+03.
    const double size = std::fabs(held);
    if (size >= 1 && size < 1e15) digits = std::max(digits, static_cast<int>(std::floor(std::log10(size))) + 1);
    return withDecimalSeparator(printed(digits, value));
}

namespace {

// The text of a value `converted` from one typed, or the typed text where the value left a double.
std::string textOf(std::string_view text, double typed, double converted)
{
    if (!std::isfinite(converted) || (converted == 0 && typed != 0)) return std::string(text);
    return shortestTypedText(converted);
}

} // namespace

std::string convertedTypedText(std::string_view text, const Unit& from, const Unit& to)
{
    const std::optional<double> typed = typedNumber(text);
    const std::optional<double> si = typedSi(text, from);
    if (!typed || !si) return std::string(text);
    return textOf(text, *typed, common::lines::inUnit(*si, *to.si));
}

std::string scaledTypedText(std::string_view text, double factor)
{
    const std::optional<double> typed = typedNumber(text);
    if (!typed) return std::string(text);
    return textOf(text, *typed, *typed * factor);
}

} // namespace linecalc
