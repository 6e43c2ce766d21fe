#include "common/bessel_zeros.hpp"

#include "common/bessel_recurrence.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <exception>
#include <limits>
#include <numbers>
#include <optional>
#include <utility>

namespace common {

namespace {

constexpr double infinity = std::numeric_limits<double>::infinity();
constexpr double notANumber = std::numeric_limits<double>::quiet_NaN();
constexpr int longestScan = 10000;      // steps without a sign change before a scan gives up
constexpr int mostRefinements = 200;
constexpr double closeEnough = 1e-13;   // relative: as near as the products of Bessel functions tell a zero
constexpr double besselStep = 0.25;     // the zeros of J_n and J'_n lie more than 2.9 apart
constexpr double crossProductStep = 0.3; // over (ratio - 1): the zeros lie some pi / (ratio - 1) apart

thread_local std::uint64_t evaluations = 0;

bool negative(long double value) { return value < 0; }

// Illinois false position on [a, b], f(a) and f(b) of opposite signs: the end
// that stays twice in a row has its value halved, so that both ends close in.
// It ends where an estimate moves less than `tolerance` times itself from the
// one before, or but a few steps of the subnormal numbers, as far as those
// tell a zero.
template <typename Real, typename F>
Real refine(const F& f, Real a, Real fa, Real b, Real fb, Real tolerance)
{
    constexpr Real resolution = 4 * std::numeric_limits<Real>::denorm_min();
    int keptEnd = 0; // -1: a stayed last time, +1: b did
    Real last = a;
    for (int i = 0; i < mostRefinements; ++i) {
        Real x = b - fb * (b - a) / (fb - fa);
        if (!(a < x && x < b)) x = a + (b - a) / 2;
        if (x == a || x == b) return x;
        const Real fx = f(x);
        if (fx == 0 || std::fabs(x - last) <= tolerance * x + resolution) return x;
        last = x;
        if (negative(fx) == negative(fb)) {
            b = x;
            fb = fx;
            if (keptEnd == -1) fa /= 2;
            keptEnd = -1;
        } else {
            a = x;
            fa = fx;
            if (keptEnd == +1) fb /= 2;
            keptEnd = +1;
        }
    }
    return std::fabs(fa) < std::fabs(fb) ? a : b;
}

// The library's functions signal an argument beyond their reach by an
// exception; here it is a value that is not finite, which ends a scan.
double besselJ(int n, double x)
{
    ++evaluations;
    try {
        return std::cyl_bessel_j(n, x);
    } catch (const std::exception&) {
        return notANumber;
    }
}

// Near the smallest normal double the library's Y_n fails, slowly, by an
// exception; below 1e-10 the leading terms of Abramowitz and Stegun 9.1.13
// and 9.1.9 are exact to a double, the next ones some x^2 smaller:
// Y_0(x) = (2 / pi)(ln(x / 2) + gamma), Y_n(x) = -(n - 1)! / pi (2 / x)^n.
constexpr double smallForY = 1e-10;

double besselY(int n, double x)
{
    ++evaluations;
    if (x < smallForY) {
        if (n == 0) return 2 / std::numbers::pi * (std::log(x / 2) + std::numbers::egamma);
        return -std::tgamma(n) / std::numbers::pi * std::pow(2 / x, n);
    }
    try {
        return std::cyl_neumann(n, x);
    } catch (const std::exception&) {
        return notANumber;
    }
}

// n Z_n(x) / x - Z_{n+1}(x), valid for J and Y alike and at n = 0 too.
double derivative(int n, double x, double z, double zNext) { return n / x * z - zNext; }

template <double (*Z)(int, double)>
double derivative(int n, double x)
{
    return derivative(n, x, Z(n, x), Z(n + 1, x));
}

// Where the scans of the coaxial line start, in x = kc a. As in the guide,
// kc b is at least n. A field that vanishes on both conductors, as Ez of a TM
// mode does, varies across the gap at least as fast as the gap's half sine:
// kc^2 >= (a / b) (pi / (b - a))^2, which also holds for TE_0m, whose zeros are
// those of TM_1m.
double azimuthalBound(int n, double ratio) { return n / ratio; }
double acrossGapBound(double ratio) { return std::numbers::pi / ((ratio - 1) * std::sqrt(ratio)); }

// Where x = kc a is so small that Y_n(x) (and Y'_n(x)) leave the range of a
// double, the term with it outweighs the other by some x^(2n), and the cross
// product has the sign of -J_n(ratio x) Y_n(x), Y_n(x) < 0, or of
// -J'_n(ratio x) Y'_n(x), Y'_n(x) > 0 (Abramowitz and Stegun 9.1.9).
constexpr double smallArgument = 1;

// J and Y of orders n and n + 1 at x: by the recurrences where they reach, as
// precise and a quarter of the cost of the library's calls for each, whose
// values, for n + 1 only where the derivatives need them, serve beyond.
BesselOrders besselOrders(int n, double x, bool withNext)
{
    if (const std::optional<BesselOrders> orders = besselByRecurrence(n, x)) {
        evaluations += 2;
        return *orders;
    }
    return {.j = besselJ(n, x),
            .jNext = withNext ? besselJ(n + 1, x) : notANumber,
            .y = besselY(n, x),
            .yNext = withNext ? besselY(n + 1, x) : notANumber};
}

double crossProduct(int n, double ratio, double x)
{
    const double rx = ratio * x;
    const BesselOrders atX = besselOrders(n, x, false);
    if (!std::isfinite(atX.y) && x < smallArgument) return besselOrders(n, rx, false).j;
    const BesselOrders atRx = besselOrders(n, rx, false);
    return atX.j * atRx.y - atRx.j * atX.y;
}

double derivativeCrossProduct(int n, double ratio, double x)
{
    const double rx = ratio * x;
    const BesselOrders atX = besselOrders(n, x, true);
    const BesselOrders atRx = besselOrders(n, rx, true);
    const double yx = derivative(n, x, atX.y, atX.yNext);
    const double jrx = derivative(n, rx, atRx.j, atRx.jNext);
    if (!std::isfinite(yx) && x < smallArgument) return -jrx;
    return derivative(n, x, atX.j, atX.jNext) * derivative(n, rx, atRx.y, atRx.yNext) - jrx * yx;
}

// Across a gap the radial part u(r) of Ez (TM) or Hz (TE) solves Bessel's
// equation r^2 u'' + r u' + (kc^2 r^2 - n^2) u = 0 (Abramowitz and Stegun
// 9.1.1; Marcuvitz, "Waveguide Handbook", sec. 2.4), with u = 0 on both
// conductors for TM and u' = 0 for TE. In rho = r / a and K = kc a it is
// stepped from the inner conductor to the outer by its Taylor series about
// each point rho0, tau = rho - rho0, whose terms e_j = d_j h^j follow from
// putting the series into the equation:
//     rho0^2 (j+1)(j+2) d_{j+2} = -[rho0 (j+1)(2j+1) d_{j+1} + (j^2 + K^2 rho0^2 - n^2) d_j
//                                   + 2 K^2 rho0 d_{j-1} + K^2 d_{j-2}]
// A step of at most an eighth of rho0 (the series converge out to rho = 0),
// of 1 / K and of 2 rho0 / n keeps the terms falling off fast, and the
// solution's phase within a radian.
struct GapState {
    long double u;
    long double w; // rho du/drho
};

constexpr int mostTerms = 80;
constexpr long double termsSmall = std::numeric_limits<long double>::epsilon();

// 1 / ((j + 1)(j + 2)), the recurrence's divisors.
constexpr auto reciprocals = [] {
    std::array<long double, mostTerms> values{};
    for (int j = 0; j < mostTerms; ++j) values[j] = 1.0L / ((j + 1.0L) * (j + 2.0L));
    return values;
}();

// The recurrence divided by rho0^2, in sigma = h / rho0, A = K^2 rho0^2 - n^2
// and B = K^2 rho0^2:
//     e_{j+2} = -[(j+1)(2j+1) sigma e_{j+1} + (j^2 + A) sigma^2 e_j
//                 + 2 B sigma^3 e_{j-1} + B sigma^4 e_{j-2}] / ((j+1)(j+2))
GapState taylorStep(int n, long double K, long double rho0, GapState s, long double h)
{
    ++evaluations;
    const long double sigma = h / rho0;
    const long double sigma2 = sigma * sigma;
    const long double B = K * rho0 * K * rho0;
    const long double A = B - static_cast<long double>(n) * n;
    const long double third = 2 * B * sigma2 * sigma;
    const long double fourth = B * sigma2 * sigma2;
    long double e[4] = {0, 0, s.u, s.w * sigma}; // e_{j-2}, e_{j-1}, e_j, e_{j+1} at j = 0
    long double u = e[2] + e[3];
    long double slope = e[3]; // h du/dtau
    for (int j = 0; j < mostTerms; ++j) {
        const long double jj = j;
        const long double next = -((jj + 1) * (2 * jj + 1) * sigma * e[3] + (jj * jj + A) * sigma2 * e[2] + third * e[1]
                                   + fourth * e[0])
                               * reciprocals[j];
        u += next;
        slope += (jj + 2) * next;
        if (j >= 2 && std::fabs(next) + std::fabs(e[3]) <= termsSmall * (std::fabs(u) + std::fabs(slope))) break;
        e[0] = e[1];
        e[1] = e[2];
        e[2] = e[3];
        e[3] = next;
    }
    return {u, (rho0 + h) * slope / h};
}

// How far the Pruefer angle theta = atan2(u, rho u') turns from the inner
// conductor to the outer, followed continuously: it passes each multiple of
// pi where u vanishes and each odd multiple of pi / 2 where u' does, always
// upwards, and at the outer conductor it grows with K (Birkhoff and Rota,
// "Ordinary Differential Equations", ch. 10, the Pruefer substitution and
// Sturm's comparison theorem). Taken of (K u, rho u') rather than (u, rho u')
// it turns evenly with the wave's phase, by less than a quarter turn a step,
// and passes the same multiples of pi / 2 at the same K: there the zero is
// well told at either. Summed from zero rather than from theta at the inner
// conductor, a thin gap's small turn keeps its digits.
long double outerTurn(int n, long double K, long double gap, GapState s)
{
    long double turn = 0;
    const long double wavenumber = std::max(1.0L, K);
    // The way across, from 0 to gap, kept apart from rho = 1 + across: a thin
    // gap would lose its digits in the sum.
    for (long double across = 0; across < gap;) {
        const long double rho = 1 + across;
        const long double h = std::min({rho / 8, 1 / K, 2 * rho / n, gap - across});
        const GapState next = taylorStep(n, K, rho, s, h);
        turn += std::atan2(wavenumber * (s.w * next.u - s.u * next.w),
                           s.w * next.w + wavenumber * wavenumber * s.u * next.u);
        const long double length = std::hypot(wavenumber * next.u, next.w);
        s = {next.u / length, next.w / length};
        across += h;
    }
    return turn;
}

// Far beyond any root's estimate: a bracket not closed below it leaves the
// mode out of reach instead of searching on.
constexpr long double largestEstimate = 1e30L;

// The K at which the angle turns by halfWaves pi across the gap: bracketed
// about the thin gap's estimate, the azimuthal 2n / (2 + gap) and the radial
// halfWaves pi / gap (below K = 0 it cannot lie), then refined.
long double gapZero(int n, long double gap, GapState inner, int halfWaves)
{
    const long double target = halfWaves * std::numbers::pi_v<long double>;
    const auto f = [=](long double K) { return outerTurn(n, K, gap, inner) - target; };
    const long double estimate = std::hypot(2 * n / (2 + gap), halfWaves * std::numbers::pi_v<long double> / gap);
    long double lo = 0.8L * estimate;
    long double flo = f(lo);
    if (flo >= 0) {
        lo = 0;
        flo = f(lo);
    }
    long double hi = 1.25L * estimate + 1;
    long double fhi = f(hi);
    while (fhi <= 0 && hi < largestEstimate) {
        lo = hi;
        flo = fhi;
        hi *= 2;
        fhi = f(hi);
    }
    if (!(fhi > 0)) return std::numeric_limits<long double>::infinity();
    return refine(f, lo, flo, hi, fhi, 16 * std::numeric_limits<long double>::epsilon());
}

} // namespace

AscendingZeros::AscendingZeros(std::function<double(double)> f, double from, double step, double until)
    : f_(std::move(f)), x_(from), fx_(f_(from)), step_(step), until_(until)
{
}

double AscendingZeros::next()
{
    for (int i = 0; i < longestScan && std::isfinite(fx_) && x_ <= until_; ++i) {
        const double x = x_ + step_;
        if (x == x_) break;
        const double fx = f_(x);
        const double from = std::exchange(x_, x);
        const double fFrom = std::exchange(fx_, fx);
        if (std::isfinite(fx) && negative(fx) != negative(fFrom)) return refine(f_, from, fFrom, x, fx, closeEnough);
    }
    fx_ = infinity;
    return infinity;
}

std::uint64_t besselEvaluations() { return evaluations; }

// No zero of order n lies below x = n: kc^2 is at least the azimuthal n^2 / r^2.
AscendingZeros besselZeros(int n, double until)
{
    return {[n](double x) { return besselJ(n, x); }, double(n), besselStep, until};
}

AscendingZeros besselDerivativeZeros(int n, double until)
{
    return {[n](double x) { return derivative<besselJ>(n, x); }, std::max(double(n), besselStep), besselStep, until};
}

AscendingZeros crossProductZeros(int n, double ratio, double until)
{
    return {[n, ratio](double x) { return crossProduct(n, ratio, x); },
            std::max(azimuthalBound(n, ratio), acrossGapBound(ratio)), crossProductStep / (ratio - 1), until};
}

AscendingZeros derivativeCrossProductZeros(int n, double ratio, double until)
{
    return {[n, ratio](double x) { return derivativeCrossProduct(n, ratio, x); },
            n > 0 ? azimuthalBound(n, ratio) : acrossGapBound(ratio), crossProductStep / (ratio - 1), until};
}

// With X a / b below 1e-300, J_0(X a / b) = 1 and Y_0(X a / b) is the leading
// term of Abramowitz and Stegun 9.1.13, (2 / pi)(ln(X / 2) - logRatio + gamma).
// Near X = 0 the product nears -2 logRatio / pi, far from a zero: the scan
// starts a step out.
AscendingZeros thinInnerTm0Zeros(double logRatio, double until)
{
    const auto product = [logRatio](double X) {
        const double y0Inner = 2 / std::numbers::pi * (std::log(X / 2) - logRatio + std::numbers::egamma);
        return besselJ(0, X) * y0Inner - besselY(0, X);
    };
    return {product, besselStep, besselStep, until};
}

// TM: u(a) = 0, theta starts at 0 and turns by m pi.
long double gapTmZero(int n, long double gap, int m) { return gapZero(n, gap, {0, 1}, m); }

// TE: u'(a) = 0, theta starts at pi / 2. TE_n1 of n > 0 has u of one sign,
// theta back at pi / 2; TE_0 has its u = constant there at K = 0 (the TEM
// line), so its m-th mode has one more half wave.
long double gapTeZero(int n, long double gap, int m) { return gapZero(n, gap, {1, 0}, n == 0 ? m : m - 1); }

} // namespace common
