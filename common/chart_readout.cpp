/*
 * Composes the text lines of a chart's read-out; the K line gains a level in decibels when the
 * logarithm exists.
 */
#include "common/chart_readout.hpp"

#include "common/decimal_separator.hpp"
#include "common/number_display.hpp"

#include <array>
#include <charconv>
#include <cmath>
#include <optional>

namespace common {

namespace {

constexpr int levelDecimals = 3;
const std::string minus = "\u2212";

// The magnitude in fixed notation with the user's separator.
std::string fixedMagnitude(double value)
{
    // At most 309 integer digits, the point and three decimals make 313 characters, so the
    // conversion cannot run out of room.
    std::array<char, 400> text; // the widest double in fixed notation
    const auto end = std::to_chars(text.begin(), text.end(), std::fabs(value), std::chars_format::fixed, levelDecimals).ptr;
    std::string magnitude(text.begin(), end);
    // to_chars writes a point whatever the locale, here four places from the end: index 1 in
    // "6.021".
    magnitude[magnitude.size() - levelDecimals - 1] = decimalSeparator();
    return magnitude;
}

std::optional<std::string> levelOf(double k)
{
    const double level = 20 * std::log10(k);
    if (std::isnan(level)) return std::nullopt;
    const std::string magnitude = std::isinf(level) ? "INF" : fixedMagnitude(level);
    // The sign is judged on the rounded text: -0.0004 gives "0.000" and no minus, while the
    // letters of "INF" let it keep one.
    const bool shownNegative = level < 0 && magnitude.find_first_not_of(std::string("0") + decimalSeparator()) != std::string::npos;
    return (shownNegative ? minus : "") + magnitude;
}

} // namespace

std::string transferReadout(double k)
{
    const std::string value = "K = " + formatNumber(k);
    const auto level = levelOf(k);
    return level ? value + " (" + *level + " дБ)" : value;
}

std::string cutoffReadout(const ModeCutoff& mode)
{
    return mode.name + ": fкр = " + formatNumber(mode.frequency);
}

std::string curvePointReadout(const std::string& curve, const std::string& xLine) { return curve + ": " + xLine; }

} // namespace common
