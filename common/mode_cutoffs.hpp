#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace common {

// A higher mode of a line and the frequency above which it propagates. Modes
// of equal cutoff are one entry, named together: "TE01/TM11".
struct ModeCutoff {
    std::string name;
    double frequency; // Hz

    friend bool operator==(const ModeCutoff&, const ModeCutoff&) = default;
};

// Higher modes by ascending cutoff.
using ModeCutoffs = std::vector<ModeCutoff>;

// How many modes a chart names at most, so that a band full of modes stays
// readable.
constexpr std::size_t namedModesAtMost = 5;

// The modes whose cutoff lies in [from, to].
std::span<const ModeCutoff> modesWithin(std::span<const ModeCutoff> modes, double from, double to);

// The lowest higher mode: above its cutoff the line is no longer single-mode.
std::optional<ModeCutoff> firstHigherMode(std::span<const ModeCutoff> modes);

// The first namedModesAtMost modes, or all when fewer.
std::span<const ModeCutoff> firstNamed(std::span<const ModeCutoff> modes);

// The mode whose cutoff lies nearest the frequency, if no further than reach
// from it.
std::optional<ModeCutoff> modeNear(std::span<const ModeCutoff> modes, double frequency, double reach);

} // namespace common
