/*
 * Finds the band that a set of points spans, picks the higher modes with cutoffs inside it and
 * words them as text lines, keeping a missing line or missing points apart from a band without
 * modes.
 */
#include "common/mode_comments.hpp"

#include "common/number_display.hpp"

#include <algorithm>

namespace common {

std::optional<ModeCutoffs> higherModesInBand(const display::ModesUpTo& modes, std::span<const ChartPoint> points)
{
    if (!modes || points.empty()) return std::nullopt;
    // The points need not be sorted by x.
    const auto [lowest, highest] =
        std::ranges::minmax(points, [](const ChartPoint& a, const ChartPoint& b) { return a.x < b.x; });
    const ModeCutoffs line = modes(highest.x).modes;
    const auto inBand = modesWithin(line, lowest.x, highest.x);
    // Copied out because the span views line, which dies on return.
    return ModeCutoffs(inBand.begin(), inBand.end());
}

std::vector<std::string> higherModeComments(const display::ModesUpTo& modes, std::span<const ChartPoint> points)
{
    const std::optional<ModeCutoffs> inBand = higherModesInBand(modes, points);
    if (!inBand) return {};
    if (inBand->empty()) return {"Высших типов волн в полосе нет"};
    std::vector<std::string> lines = {"Высшие типы волн в полосе:"};
    for (const ModeCutoff& mode : *inBand) lines.push_back(mode.name + " fкр " + formatNumber(mode.frequency, '.') + " Гц");
    return lines;
}

} // namespace common
