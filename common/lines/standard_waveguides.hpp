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

// A standard guide that carries a band in TE10 alone, TE10's cutoff below the
// band and the next mode's above it, and the room it leaves at each end.
struct StandardFit {
    const StandardWaveguide* waveguide;
    double roomBelow;  // fmin / fc(TE10) - 1: how far above TE10's cutoff the band begins
    double roomAbove;  // 1 - fmax / fc(next): how far below the next mode's cutoff it ends
    bool recommended;  // the band lies within the guide's recommended band
    // The rank: the smaller of fmin / (1.25 fc(TE10)) and 0.95 fc(next) /
    // fmax, at least 1 within the margins of the recommended bands.
    double headroom;
};

// The standard guides that carry [fmin, fmax] (Hz) in TE10 alone, within
// their recommended bands or beyond them, best first: the largest headroom;
// none for a band no guide carries. Refused as checkBand refuses the band.
std::vector<StandardFit> standardWaveguidesFor(double lowestFrequency, double highestFrequency);

// Where a standard guide carries TE10 alone: from TE10's cutoff to the next mode's.
struct SingleModeBand {
    const StandardWaveguide* waveguide;
    double cutoff;     // TE10's, Hz
    double nextCutoff; // Hz, TE20's (and TE01's where b = a / 2)
};

// The standard guide whose single-mode band is the one nearest [fmin, fmax]
// (Hz), its middle nearest the band's on a scale of ratios: what comes closest
// to a band no guide carries. Refused as checkBand refuses the band.
SingleModeBand nearestSingleModeBand(double lowestFrequency, double highestFrequency);

// The walls that carry [fmin, fmax] (Hz) in TE10 alone within the margins,
// filled with epsR, leaving the same headroom at both edges; b = a / 2, the
// tallest guide whose next mode is still TE20 (TE01 joins it there): the
// lowest loss and the highest power for that band. Nothing when the band is
// wider than the margins allow (fmax / fmin above 2 belowNextMode /
// aboveCutoff) or the walls come out beyond a double; refused with LineError:
// the band, the margins and eps_r as checkBand, checkMargins and checkValue
// refuse them.
std::optional<RectangularGuide> singleModeGuideFor(double lowestFrequency, double highestFrequency,
                                                   SingleModeMargins margins = rectangularMargins, double epsR = 1);

} // namespace common::lines
