#include "linecalc/calc/chart_texts.hpp"

#include "linecalc/calc/shown_numbers.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace linecalc {

namespace {

constexpr int readoutDigits = 4;
constexpr double gigahertz = 1e9;

std::string from(double low, double high, std::string_view unit)
{
    return "от " + readoutNumber(low) + " до " + readoutNumber(high) + std::string(unit);
}

} // namespace

std::string readoutNumber(double value)
{
    const double size = std::fabs(value);
    if (!std::isfinite(value) || (size != 0 && (size < 1e-4 || size >= 1e7))) return shownNumber(value);
    const int exponent = size == 0 ? 0 : static_cast<int>(std::floor(std::log10(size)));
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", std::max(0, readoutDigits - 1 - exponent), value);
    return withDecimalSeparator(text);
}

std::string pointReadout(std::string_view curve, double x, std::string_view xUnit, double y, std::string_view yUnit)
{
    return std::string(curve) + ": " + readoutNumber(x) + " " + std::string(xUnit) + ", " + readoutNumber(y) + " " +
           std::string(yUnit);
}

std::string chartSummary(const LineSweep& sweep, std::vector<double> SweepCurve::*values, std::string_view quantity)
{
    std::string text(quantity);
    const char* separator = ": ";
    for (const SweepCurve& curve : sweep.curves) {
        const std::vector<double>& points = curve.*values;
        std::vector<double> frequencies;
        std::vector<double> held;
        for (std::size_t i = 0; i < points.size() && i < sweep.frequencies.size(); ++i) {
            if (std::isnan(points[i])) continue;
            frequencies.push_back(sweep.frequencies[i] / gigahertz);
            held.push_back(points[i]);
        }
        text += separator + curve.name;
        separator = "; ";
        if (held.empty()) continue;
        const auto [low, high] = std::ranges::minmax(held);
        text += " " + from(frequencies.front(), frequencies.back(), " ГГц") + ", " + from(low, high, "");
    }
    return text + ".";
}

} // namespace linecalc
