/*
 * Selects entries from mode lists that must already be sorted by ascending cutoff, returning
 * either spans that view the caller's list and must not outlive it or copies of single modes.
 */
#include "common/mode_cutoffs.hpp"

#include <algorithm>
#include <cmath>

namespace common {

namespace {

bool cutoffBelow(const ModeCutoff& mode, double frequency) { return mode.frequency < frequency; }

} // namespace

std::span<const ModeCutoff> modesWithin(std::span<const ModeCutoff> modes, double from, double to)
{
    const auto begin = std::lower_bound(modes.begin(), modes.end(), from, cutoffBelow);
    // Searching from begin keeps the range valid: with to below from it comes out empty. Cutoffs
    // equal to either end count as inside.
    const auto end = std::upper_bound(begin, modes.end(), to,
                                      [](double frequency, const ModeCutoff& mode) { return frequency < mode.frequency; });
    return {begin, end};
}

std::optional<ModeCutoff> firstHigherMode(std::span<const ModeCutoff> modes)
{
    if (modes.empty()) return std::nullopt;
    return modes.front();
}

std::span<const ModeCutoff> firstNamed(std::span<const ModeCutoff> modes)
{
    return modes.first(std::min(modes.size(), namedModesAtMost));
}

// Only the two modes either side of the frequency can be the nearest.
std::optional<ModeCutoff> modeNear(std::span<const ModeCutoff> modes, double frequency, double reach)
{
    if (modes.empty()) return std::nullopt;
    const auto distance = [frequency](auto it) { return std::fabs(it->frequency - frequency); };
    auto nearest = std::lower_bound(modes.begin(), modes.end(), frequency, cutoffBelow);
    // On a tie the lower mode wins: cutoffs 10 and 20 with frequency 15 give 10.
    if (nearest == modes.end() || (nearest != modes.begin() && distance(nearest - 1) <= distance(nearest))) --nearest;
    // Negated so that a NaN distance gives nothing too.
    if (!(distance(nearest) <= reach)) return std::nullopt;
    return *nearest;
}

} // namespace common
