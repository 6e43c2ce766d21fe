#pragma once

#include "circguide/calc/touchstone_comments.hpp"
#include "cli/sweep_output.hpp"
#include "coaxrect/calc/typed_entries.hpp"

namespace waveguide_sweep {

// One press of a line's calculate button with the given entries, into
// displays that hand what the windows would show on to the output. Each
// throws the press's common::CommandError.
void sweepCirc(const circguide::TypedEntries& entries, SweepOutput& output);
void sweepCoax(const coaxrect::CoaxEntries& entries, SweepOutput& output);
void sweepRect(const coaxrect::RectEntries& entries, SweepOutput& output);

} // namespace waveguide_sweep
