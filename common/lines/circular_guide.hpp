#pragma once

#include "common/line_modes.hpp"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace common::lines {

// A circular guide of inner radius r (m), filled with a non-magnetic
// dielectric of relative permittivity eps_r. It is a guide when r is finite
// and positive, eps_r finite and at least 1, and the cutoff per unit zero,
// c / (2 pi r sqrt(eps_r)), a normal double; nothing is worked out for one
// that is not.
struct CircularGuide {
    double radius;       // m
    double permittivity; // eps_r of the filling
};

bool isGuide(const CircularGuide& guide);

// TE_nm (n >= 0, m >= 1) from the m-th zero p'_nm of J'_n, TM_nm from the
// m-th zero p_nm of J_n (J'_0's zero at 0 left out): zero = kc r, and the
// cutoff with the filling fc = zero c / (2 pi r sqrt(eps_r)), Hz, c exact.
struct CircularMode {
    ModeKind kind;
    int n;
    int m;
    double zero;
    double cutoff;
};

// The largest zero kc r looked for. Beyond x = 1000 the library's Bessel
// functions switch to their expansion for large arguments, which for orders
// of some hundreds is wrong in every digit; below it they hold some 13.
// Modes of order n above it have none (p_n1 > n).
constexpr double largestZero = 1000;

// One mode by its indices; none where the guide is no guide, n < 0, m < 1,
// the zero lies beyond largestZero (n or m above some 320 at least), or the
// cutoff beyond a double. The zeros of the lowest modes are found once a
// process (as lowestCircularModes keeps them), any other's at each call.
std::optional<CircularMode> circularMode(const CircularGuide& guide, ModeKind kind, int n, int m);

// How many modes a list holds at most.
constexpr std::size_t listedCircularModesAtMost = 1000;

// The lowest `count` modes (at most listedCircularModesAtMost), by ascending
// cutoff; those of one cutoff (TE_0m and TM_1m, J'_0 = -J_1) each an entry,
// TE before TM. The list ends before a cutoff beyond a double; it is empty
// for what is no guide. The zeros, the same for every guide, are found once
// a process (the first 20 some 300 us, all 1000 some 25 ms) and shared
// between threads.
std::vector<CircularMode> lowestCircularModes(const CircularGuide& guide, std::size_t count);

// "TE11", "TM01"; the indices apart when one has two digits: "TE12,1".
std::string modeName(const CircularMode& mode);

} // namespace common::lines
