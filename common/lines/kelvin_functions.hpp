#pragma once

#include <complex>

namespace common::lines {

// The modified Bessel functions I_n and K_n of orders 0 and 1 on the ray
// z = s e^{j pi / 4}, s > 0: the field inside a good conductor, whose
// wavenumber's square is -j omega mu sigma. Their order-0 members are the
// Kelvin functions, ber s + j bei s = I0(z) and ker s + j kei s = K0(z)
// (DLMF 10.61.2). In long double, whose range holds any s of two doubles'
// product and every figure worked from it.
using LongComplex = std::complex<long double>;

struct KelvinFunctions {
    LongComplex i0;
    LongComplex i1;
    LongComplex k0;
    LongComplex k1;
};

// Where the power series below hold all their digits: those of K up to
// kelvinNearOriginAtMost, those of I below kelvinAsymptoticFrom, past which
// the asymptotic series take over.
inline constexpr long double kelvinNearOriginAtMost = 2;
inline constexpr long double kelvinAsymptoticFrom = 20;

// The power series, each of the four with its power of z taken out:
// I0(z), I1(z) / (z / 2), K0(z) and z K1(z), so that the tiniest s loses
// nothing (the first, second and fourth tend to 1).
KelvinFunctions kelvinNearOrigin(long double s);

// For any s above 0, scaled so that none overflows: e^{-z} I0(z),
// e^{-z} I1(z), e^{z} K0(z), e^{z} K1(z).
KelvinFunctions scaledKelvin(long double s);

} // namespace common::lines
