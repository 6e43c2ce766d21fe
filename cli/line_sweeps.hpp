#pragma once

#include "circguide/calc/touchstone_comments.hpp"
#include "cli/captured_sweep.hpp"
#include "coaxrect/calc/typed_entries.hpp"

namespace waveguide_sweep {

// One press of a line's calculate button with the given entries, into
// displays that keep what the windows would show. Each throws the press's
// common::CommandError.
CapturedSweep sweepCirc(const circguide::TypedEntries& entries);
CapturedSweep sweepCoax(const coaxrect::CoaxEntries& entries);
CapturedSweep sweepRect(const coaxrect::RectEntries& entries);

} // namespace waveguide_sweep
