#include "common/lines/kelvin_functions.hpp"

#include <cmath>
#include <limits>
#include <numbers>

namespace common::lines {

namespace {

constexpr long double pi = std::numbers::pi_v<long double>;
constexpr long double sqrtHalf = 0.70710678118654752440084436210484903928L;
constexpr long double epsilon = std::numeric_limits<long double>::epsilon();

// kelvinAsymptoticFrom: beyond it the power series of I would lose more than
// 3 of long double's 19 digits to cancellation (their terms reach e^s, their
// sum e^{s / sqrt 2}), and the asymptotic series keep all of a double's:
// their least term is about e^{-2 s}. Between kelvinNearOriginAtMost and it,
// the power series of K would lose e^{1.7 s} to cancellation: a quadrature
// takes their place.

// z = s e^{j pi / 4}, and e^{-z}.
LongComplex onRay(long double s) { return {s * sqrtHalf, s * sqrtHalf}; }
LongComplex decayAlongRay(long double s) { return std::polar(std::exp(-s * sqrtHalf), -s * sqrtHalf); }

// The power series in w = z^2 / 4 = j s^2 / 4: I0 = sum w^k / k!^2 and
// I1 / (z / 2) = sum w^k / (k! (k + 1)!) (DLMF 10.25.2); K0 = -(ln(z / 2) + gamma) I0
// + sum H_k w^k / k!^2 (10.31.2), and from 10.31.1 for n = 1,
// z K1 = 1 + w (2 (ln(z / 2) + gamma) I1 / (z / 2) - sum (H_k + H_{k+1}) w^k / (k! (k + 1)!)),
// H_k the harmonic numbers. Summed until the terms, past their largest,
// fall below long double's last digit.
KelvinFunctions powerSeries(long double s)
{
    const LongComplex w{0, s * s / 4};
    LongComplex evenTerm = 1; // w^k / k!^2
    LongComplex oddTerm = 1;  // w^k / (k! (k + 1)!)
    LongComplex i0 = 0, i1 = 0, k0Sum = 0, k1Sum = 0;
    long double harmonic = 0; // H_k
    for (int k = 0;; ++k) {
        const long double nextHarmonic = harmonic + 1.0L / (k + 1);
        i0 += evenTerm;
        i1 += oddTerm;
        k0Sum += harmonic * evenTerm;
        k1Sum += (harmonic + nextHarmonic) * oddTerm;
        const bool pastLargest = (k + 1) * (k + 1) > std::abs(w);
        if (pastLargest && std::abs(evenTerm) * nextHarmonic <= epsilon * std::abs(i0)) break;
        evenTerm *= w / static_cast<long double>((k + 1) * (k + 1));
        oddTerm *= w / static_cast<long double>((k + 1) * (k + 2));
        harmonic = nextHarmonic;
    }
    const LongComplex logHalf = LongComplex(std::log(s / 2), pi / 4) + std::numbers::egamma_v<long double>;
    return {i0, i1, -logHalf * i0 + k0Sum, 1.0L + w * (2.0L * logHalf * i1 - k1Sum)};
}

// e^z K_n(z) = integral over t from 0 to infinity of exp(-z (cosh t - 1)) cosh(n t)
// (DLMF 10.32.9, Re z > 0), by the trapezoidal rule, whose error falls as
// exp(-2 pi d / h) for an integrand analytic in a strip |Im t| < d: here
// d up to pi / 4, past which exp(-z cosh t) grows, and the step keeps the
// error below 1e-19 of the integral for 2 < s < 20.
// cosh t - 1 = 2 sinh^2(t / 2) keeps its digits near t = 0.
struct ScaledK {
    LongComplex k0;
    LongComplex k1;
};

ScaledK scaledKByQuadrature(long double s)
{
    constexpr double step = 1.0 / 16;
    constexpr double negligible = 46; // e^{-46}: 1e-20
    const long double growth = std::exp(step / 2.0L);
    const long double scale = 2 * sqrtHalf * s;
    long double rising = 1;           // e^{t / 2}, stepped rather than worked out at each node
    LongComplex k0 = 0.5L, k1 = 0.5L; // half the integrand at t = 0
    for (;;) {
        rising *= growth;
        const long double falling = 1 / rising;
        const long double half = (rising - falling) / 2; // sinh(t / 2)
        // z (cosh t - 1) = p (1 + j), p = sqrt 2 s sinh^2(t / 2); the
        // integrand in double, the sum in long double.
        const double p = static_cast<double>(scale * half * half);
        if (p > negligible) break;
        const LongComplex value = std::polar(std::exp(-p), -p);
        k0 += value;
        k1 += value * ((rising * rising + falling * falling) / 2);
    }
    return {k0 * static_cast<long double>(step), k1 * static_cast<long double>(step)};
}

// The asymptotic series in 1 / z (DLMF 10.40.2 and 10.40.5):
// e^z K_n(z) = sqrt(pi / 2 z) S+(n), with S+-(n) = sum (+-1)^k a_k(n) / z^k,
// a_k(n) = (4 n^2 - 1)(4 n^2 - 9)...(4 n^2 - (2k - 1)^2) / (k! 8^k); and
// e^{-z} I_n(z) = (S-(n) + j e^{j n pi} e^{-2 z} S+(n)) / sqrt(2 pi z), the
// second term the one of the upper half-plane, still above the series' last
// digit on this ray at s = 20 (e^{-sqrt 2 s}, 5e-13). Summed until a term
// falls below long double's last digit or stops falling.
KelvinFunctions asymptoticSeries(long double s)
{
    const LongComplex inverseZ = std::polar(1 / s, -pi / 4);
    LongComplex power = 1;    // 1 / z^k
    long double inverseS = 1; // |1 / z^k|
    long double a0 = 1, a1 = 1;
    LongComplex plus0 = 1, minus0 = 1, plus1 = 1, minus1 = 1;
    long double last = std::numeric_limits<long double>::infinity();
    for (int k = 1;; ++k) {
        const long double odd = 2 * k - 1;
        a0 *= -odd * odd / (8 * k);
        a1 *= (4 - odd * odd) / (8 * k);
        power *= inverseZ;
        inverseS /= s;
        const long double size = (std::abs(a0) + std::abs(a1)) * inverseS;
        if (size >= last || size <= epsilon) break;
        last = size;
        const long double sign = k % 2 == 0 ? 1 : -1;
        plus0 += a0 * power;
        minus0 += sign * a0 * power;
        plus1 += a1 * power;
        minus1 += sign * a1 * power;
    }
    const LongComplex root = std::polar(std::sqrt(s), pi / 8); // sqrt z
    const LongComplex kScale = std::sqrt(pi / 2) / root;
    const LongComplex iScale = 1.0L / (std::sqrt(2 * pi) * root);
    // e^{-2 z}, below any digit from s = 100 on (and never a cosine of an
    // infinite argument).
    const LongComplex subdominant = s < 100 ? decayAlongRay(2 * s) : LongComplex{};
    const LongComplex j{0, 1};
    return {iScale * (minus0 + j * subdominant * plus0), iScale * (minus1 - j * subdominant * plus1),
            kScale * plus0, kScale * plus1};
}

} // namespace

KelvinFunctions kelvinNearOrigin(long double s) { return powerSeries(s); }

KelvinFunctions scaledKelvin(long double s)
{
    if (s >= kelvinAsymptoticFrom) return asymptoticSeries(s);
    const KelvinFunctions series = powerSeries(s);
    const LongComplex z = onRay(s);
    const LongComplex decay = decayAlongRay(s);
    const LongComplex i0 = series.i0 * decay;
    const LongComplex i1 = series.i1 * (z / 2.0L) * decay;
    if (s <= kelvinNearOriginAtMost) return {i0, i1, series.k0 / decay, series.k1 / (z * decay)};
    const ScaledK k = scaledKByQuadrature(s);
    return {i0, i1, k.k0, k.k1};
}

} // namespace common::lines
