#include "common/bessel_recurrence.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

namespace common {

namespace {

constexpr int highestOrder = 200;
constexpr double lowestArgument = 1e-3;
constexpr double highestArgument = 500;

struct Pair {
    double at;   // Z_n
    double next; // Z_{n+1}
};

// One step of the recurrence, up: Z_{k+1} from Z_k and Z_{k-1}. A Y that has
// overflowed stays so (-inf less -inf would be NaN).
double up(int k, double x, double current, double previous)
{
    return std::isinf(current) ? current : 2 * k / x * current - previous;
}

Pair upwards(int n, double x, double zero, double one)
{
    double previous = zero;
    double current = one;
    for (int k = 1; k <= n; ++k) previous = std::exchange(current, up(k, x, current, previous));
    return {previous, current};
}

// Downwards from an order so far above n and x that J falls off by more than
// a double resolves (an empirical start of the kind Numerical Recipes takes,
// checked against mpmath to 4e-15), rescaled by a power of two whenever it
// grows large, so that no value overflows and no digit is lost.
Pair millerDownwards(int n, double x)
{
    const int reach = std::max(n, static_cast<int>(x) + 1);
    int top = reach + 20 + static_cast<int>(std::sqrt(60.0 * reach));
    top += top % 2;
    constexpr double large = 1e250;
    constexpr int rescale = -830;
    double above = 0;       // J_{k+1}, to scale
    double current = 1e-300; // J_k
    double evenSum = 0;     // 2 (J_2 + J_4 + ...), to scale
    Pair wanted{0, 0};
    for (int k = top; k >= 1; --k) {
        above = std::exchange(current, 2 * k / x * current - above);
        if (k - 1 == n) wanted = {current, above};
        if ((k - 1) % 2 == 0 && k > 1) evenSum += 2 * current;
        if (std::fabs(current) > large) {
            for (double* value : {&current, &above, &evenSum, &wanted.at, &wanted.next})
                *value = std::ldexp(*value, rescale);
        }
    }
    const double norm = current + evenSum; // J_0 + 2 sum J_2k, which is 1
    return {wanted.at / norm, wanted.next / norm};
}

} // namespace

std::optional<BesselOrders> besselByRecurrence(int n, double x)
{
    if (n < 0 || n > highestOrder || !(x >= lowestArgument && x <= highestArgument)) return std::nullopt;
    const Pair j = n + 1 < x ? upwards(n, x, ::j0(x), ::j1(x)) : millerDownwards(n, x);
    const Pair y = upwards(n, x, ::y0(x), ::y1(x));
    return BesselOrders{j.at, j.next, y.at, y.next};
}

} // namespace common
