#include "common/bessel_zeros.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <utility>

namespace common {

namespace {

constexpr double infinity = std::numeric_limits<double>::infinity();
constexpr int longestScan = 100000;     // steps without a sign change before a scan gives up
constexpr int mostRefinements = 200;
constexpr double closeEnough = 1e-13;   // relative: as near as the products of Bessel functions tell a zero
constexpr double besselStep = 0.25;     // the zeros of J_n and J'_n lie more than 2.9 apart
constexpr double crossProductStep = 0.3; // over (ratio - 1): the zeros lie some pi / (ratio - 1) apart

bool negative(double value) { return value < 0; }

// Illinois false position on [a, b], f(a) and f(b) of opposite signs: the end
// that stays twice in a row has its value halved, so that both ends close in.
// It ends where an estimate moves less than a hair from the one before.
double refine(const std::function<double(double)>& f, double a, double fa, double b, double fb)
{
    int keptEnd = 0; // -1: a stayed last time, +1: b did
    double last = a;
    for (int i = 0; i < mostRefinements; ++i) {
        double x = b - fb * (b - a) / (fb - fa);
        if (!(a < x && x < b)) x = a + (b - a) / 2;
        if (x == a || x == b) return x;
        const double fx = f(x);
        if (fx == 0 || std::fabs(x - last) <= closeEnough * x) return x;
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

double besselJ(int n, double x) { return std::cyl_bessel_j(n, x); }
double besselY(int n, double x) { return std::cyl_neumann(n, x); }

// n Z_n(x) / x - Z_{n+1}(x), valid for J and Y alike and at n = 0 too.
template <double (*Z)(int, double)>
double derivative(int n, double x)
{
    return n / x * Z(n, x) - Z(n + 1, x);
}

// Where the scans of the coaxial line start, in x = kc a. As in the guide,
// kc b is at least n. A field that vanishes on both conductors, as Ez of a TM
// mode does, varies across the gap at least as fast as the gap's half sine:
// kc^2 >= (a / b) (pi / (b - a))^2, which also holds for TE_0m, whose zeros are
// those of TM_1m.
double azimuthalBound(int n, double ratio) { return n / ratio; }
double acrossGapBound(double ratio) { return std::numbers::pi / ((ratio - 1) * std::sqrt(ratio)); }

} // namespace

AscendingZeros::AscendingZeros(std::function<double(double)> f, double from, double step)
    : f_(std::move(f)), x_(from), fx_(f_(from)), step_(step)
{
}

double AscendingZeros::next()
{
    for (int i = 0; i < longestScan && std::isfinite(fx_); ++i) {
        const double x = x_ + step_;
        const double fx = f_(x);
        const double from = std::exchange(x_, x);
        const double fFrom = std::exchange(fx_, fx);
        if (std::isfinite(fx) && negative(fx) != negative(fFrom)) return refine(f_, from, fFrom, x, fx);
    }
    fx_ = infinity;
    return infinity;
}

// No zero of order n lies below x = n: kc^2 is at least the azimuthal n^2 / r^2.
AscendingZeros besselZeros(int n)
{
    return {[n](double x) { return besselJ(n, x); }, double(n), besselStep};
}

AscendingZeros besselDerivativeZeros(int n)
{
    return {[n](double x) { return derivative<besselJ>(n, x); }, std::max(double(n), besselStep), besselStep};
}

AscendingZeros crossProductZeros(int n, double ratio)
{
    const double step = crossProductStep / (ratio - 1);
    return {[n, ratio](double x) { return besselJ(n, x) * besselY(n, ratio * x) - besselJ(n, ratio * x) * besselY(n, x); },
            std::max(azimuthalBound(n, ratio), acrossGapBound(ratio)), step};
}

AscendingZeros derivativeCrossProductZeros(int n, double ratio)
{
    const double step = crossProductStep / (ratio - 1);
    return {[n, ratio](double x) {
                return derivative<besselJ>(n, x) * derivative<besselY>(n, ratio * x)
                     - derivative<besselJ>(n, ratio * x) * derivative<besselY>(n, x);
            },
            n > 0 ? azimuthalBound(n, ratio) : acrossGapBound(ratio), step};
}

} // namespace common
