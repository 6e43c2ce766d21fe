#pragma once

#include "common/mode_cutoffs.hpp"

#include <cstddef>

namespace common {

// Lists longer than this are cut at their lowest modes: a band of thousands
// of modes says no more than one of a hundred, and costs more.
constexpr std::size_t listedModesAtMost = 100;

enum class ModeKind { TE, TM };

// The higher modes of each line with their cutoffs up to upTo (Hz), the
// lowest `limit` of them, free space inside (c = 3e8 m/s, the programs' own).
// The mode the calculations assume is not among them: TE11 of the circular
// guide, whose critical frequency the sweep works out with its own root 1.841,
// TE10 of the rectangular guide, TEM of the coaxial line. Dimensions that make
// no line (zero, negative, not finite; a coaxial b not above a) have none.
//
// A list holds every mode of every order whose cutoff lies at or below its
// last one, ascending, those of equal cutoff (to 1e-9) as one entry. It ends,
// leaving out all further modes:
// - at the first cutoff beyond the largest double;
// - before an entry that would name more than 64 modes of equal cutoff (walls
//   some 1e300 apart have equal cutoffs without end);
// and every list ends within a bounded number of evaluations, some thousands
// a mode at most. Where a Bessel function cannot be evaluated at an argument
// (the library's reach), the modes of that order from there on are left out.

// Circular guide of inner radius r (m): TE_nm and TM_nm, n >= 0 and m >= 1,
// from the zeros of J'_n and of J_n.
ModeCutoffs circularModes(double radius, double upTo, std::size_t limit = listedModesAtMost);

// Rectangular guide of broad wall a and narrow wall b (m): TE_mn and TM_mn at
// (c / 2) sqrt((m / a)^2 + (n / b)^2). With b > a, TE01 lies below TE10 and
// comes first.
ModeCutoffs rectangularModes(double a, double b, double upTo, std::size_t limit = listedModesAtMost);

// Coaxial line of inner radius a and outer radius b (m): TE_nm and TM_nm,
// n >= 0 and m >= 1, from the zeros of the Bessel cross products; for a gap
// b - a up to a / 4 from the integration across it, which keeps every digit
// shown down to a gap of one step of a double.
ModeCutoffs coaxialModes(double a, double b, double upTo, std::size_t limit = listedModesAtMost);

// One mode of that line, TE_nm or TM_nm, worked out as its list works it out
// but with no list of the modes below it: infinity where the line has none
// (n < 0, m < 1, no line), or its cutoff lies beyond a double or the reach of
// the Bessel functions.
double coaxialCutoff(double a, double b, ModeKind kind, int n, int m);

} // namespace common
