#include "common/lines/frequency_grid.hpp"

#include <algorithm>
#include <cmath>
#include <functional>

namespace common::lines {

namespace {

bool isBand(double from, double to) { return std::isfinite(from) && std::isfinite(to) && from > 0 && to >= from; }

// from + i spacing, the last point put at `last`. Empty where the spacing,
// rounded near the points' own resolution (subnormal ones above all), makes
// two points one or runs past the last.
std::vector<double> evenlySpaced(double from, double spacing, std::size_t points, double last)
{
    std::vector<double> frequencies(points);
    for (std::size_t i = 0; i < points; ++i) frequencies[i] = from + static_cast<double>(i) * spacing;
    frequencies.back() = last;
    if (std::ranges::adjacent_find(frequencies, std::greater_equal{}) != frequencies.end()) return {};
    return frequencies;
}

} // namespace

std::vector<double> sweepPoints(double from, double to, std::size_t points)
{
    if (!isBand(from, to) || points == 0 || points > sweepPointsAtMost) return {};
    if (points == 1) return {from};
    return evenlySpaced(from, (to - from) / static_cast<double>(points - 1), points, to);
}

std::vector<double> sweepSteps(double from, double to, double step)
{
    if (!isBand(from, to) || !std::isfinite(step) || !(step > 0)) return {};
    const double steps = std::floor((to - from) / step + 1e-6);
    if (!(steps < static_cast<double>(sweepPointsAtMost))) return {};
    const double last = std::min(from + steps * step, to);
    return evenlySpaced(from, step, static_cast<std::size_t>(steps) + 1, last);
}

} // namespace common::lines
