#pragma once

#include "common/mode_cutoffs.hpp"

#include <cstddef>

namespace common {

// Lists longer than this are cut at their lowest modes: a band of thousands
// of modes says no more than one of a hundred, and costs more.
constexpr std::size_t listedModesAtMost = 100;

// The higher modes of each line with their cutoffs up to upTo (Hz), the
// lowest `limit` of them, free space inside (c = 3e8 m/s, the programs' own).
// The mode the calculations assume is not among them: TE11 of the circular
// guide, whose critical frequency the sweep works out with its own root 1.841,
// TE10 of the rectangular guide, TEM of the coaxial line. Dimensions that make
// no line (zero, negative, not finite; a coaxial b not above a) have none.

// Circular guide of inner radius r (m): TE_nm from the zeros of J'_n, TM_nm
// from those of J_n.
ModeCutoffs circularModes(double radius, double upTo, std::size_t limit = listedModesAtMost);

// Rectangular guide of broad wall a and narrow wall b (m): TE_mn and TM_mn at
// (c / 2) sqrt((m / a)^2 + (n / b)^2). With b > a, TE01 lies below TE10 and
// comes first.
ModeCutoffs rectangularModes(double a, double b, double upTo, std::size_t limit = listedModesAtMost);

// Coaxial line of inner radius a and outer radius b (m): TE_nm and TM_nm from
// the zeros of the Bessel cross products.
ModeCutoffs coaxialModes(double a, double b, double upTo, std::size_t limit = listedModesAtMost);

} // namespace common
