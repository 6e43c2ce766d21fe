#pragma once

#include "common/checked.hpp"

namespace common {

// The constants the sweeps of both programs share, as extended values.
inline constexpr Ext pi{3.1415926535897932385L};
inline constexpr Ext twoPi{2 * pi.value()};
inline constexpr Ext speedOfLight{3e8L}; // m/s: the round value the results are built on

// The rounded values the programs' results are built on, kept as they are so
// that every figure they show stays the same.
inline constexpr Ext roundedPi{3.14L};   // pi to three digits, where a sweep rounds it
inline constexpr Ext dbPerNeper{8.686L}; // 20 log10(e) = 20 / ln 10 dB a neper, to four digits
// The wall loss of a waveguide in dB, Rs / eta without the sqrt(f / sigma) of
// the surface resistance Rs = sqrt(pi f mu0 / sigma) of a good conductor, with
// mu0 = 4 pi 1e-7 H/m and eta = 120 pi ohm (Pozar, "Microwave Engineering",
// 4th ed., secs. 1.7 and 3.3): 8.686 sqrt(pi mu0 c) / eta = 8.686 / sqrt(120),
// to three digits.
inline constexpr Ext wallLossDb{0.793L};

} // namespace common
