#pragma once

#include "circguide/calc/touchstone_comments.hpp"
#include "cli/captured_sweep.hpp"
#include "coaxrect/calc/typed_entries.hpp"

namespace waveguide_sweep {

// Whether a press keeps the charts' points as well as the lists: only the
// Touchstone file needs them, and a long sweep holds many.
enum class Charts { kept, notKept };

// One press of a line's calculate button with the given entries, into
// displays that keep what the windows would show. Each throws the press's
// common::CommandError.
CapturedSweep sweepCirc(const circguide::TypedEntries& entries, Charts charts);
CapturedSweep sweepCoax(const coaxrect::CoaxEntries& entries, Charts charts);
CapturedSweep sweepRect(const coaxrect::RectEntries& entries, Charts charts);

} // namespace waveguide_sweep
