#pragma once

namespace common::lines {

// How far inside its single-mode band a guide is to work: the band's lowest
// frequency at least aboveCutoff times the fundamental's cutoff (>= 1), its
// highest at most belowNextMode times the cutoff of the next mode (in (0, 1]).
struct SingleModeMargins {
    double aboveCutoff;
    double belowNextMode;
};

// LineError (line_error.hpp) for margins out of those ranges.
void checkMargins(SingleModeMargins margins);

} // namespace common::lines
