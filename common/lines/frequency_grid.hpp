#pragma once

#include <cstddef>
#include <vector>

namespace common::lines {

// A sweep longer than this says no more than one of a million points, and a
// chart or a file of it would cost more than it tells.
inline constexpr std::size_t sweepPointsAtMost = 1'000'000;

// The frequencies (Hz) of a sweep over [from, to]: `points` evenly spaced,
// both ends among them (one point: `from` alone); or from `from` on in steps
// of `step` up to `to`, a last step short of it by a millionth or less
// taken to `to` itself, so that a band of whole steps keeps its upper end
// whatever the rounding of the step. Each point is from + i
// times the spacing, so that no rounding accumulates along a long sweep.
//
// Empty where there is no such sweep: an end not finite or not above 0,
// `to` below `from`, a spacing that rounds away (two points of one double),
// no points, a step not finite or not above 0, or more than
// sweepPointsAtMost points.
std::vector<double> sweepPoints(double from, double to, std::size_t points);
std::vector<double> sweepSteps(double from, double to, double step);

} // namespace common::lines
