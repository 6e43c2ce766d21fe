#pragma once

#include "common/lines/single_mode_margins.hpp"

#include "common/lines/rectangular_guide.hpp"

#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace common::lines {

// One of the EIA standard rectangular guides, air-filled: its inner walls
// (inch) and the band recommended for it (Hz).
struct StandardWaveguide {
    std::string_view eia; // "WR-90"
    std::string_view iec; // "R100"
    double aInches;
    double bInches;
    double lowestFrequency;
    double highestFrequency;

    double aMillimetres() const;
    double bMillimetres() const;
    RectangularGuide guide() const; // m, air
};

// WR-2300 to WR-10, largest first.
std::span<const StandardWaveguide> standardWaveguides();

// The margins of the rectangular guides' recommended bands: 1.25 above TE10's
// cutoff, 0.95 below the next mode's.
inline constexpr SingleModeMargins rectangularMargins{1.25, 0.95};

// A standard guide that carries a band in TE10 alone, and the room it leaves:
// the smaller of fmin / (aboveCutoff fc(TE10)) and belowNextMode fc(next) /
// fmax, at least 1 as it fits.
struct StandardFit {
    const StandardWaveguide* waveguide;
    double headroom;
};

// The standard guides that carry [fmin, fmax] (Hz) in TE10 alone within the
// margins, best first: the largest headroom, the band farthest from both
// edges. None for a band no guide carries, or fmin, fmax not finite with
// 0 < fmin <= fmax, or margins out of their ranges.
std::vector<StandardFit> standardWaveguidesFor(double lowestFrequency, double highestFrequency,
                                               SingleModeMargins margins = rectangularMargins);

// The walls that carry [fmin, fmax] (Hz) in TE10 alone within the margins,
// filled with epsR, leaving the same headroom at both edges; b = a / 2, the
// tallest guide whose next mode is still TE20 (TE01 joins it there): the
// lowest loss and the highest power for that band. Nothing when the band is
// wider than the margins allow (fmax / fmin above 2 belowNextMode /
// aboveCutoff), the walls come out beyond a double, or for inputs as
// standardWaveguidesFor refuses them.
std::optional<RectangularGuide> singleModeGuideFor(double lowestFrequency, double highestFrequency,
                                                   SingleModeMargins margins = rectangularMargins, double epsR = 1);

} // namespace common::lines
