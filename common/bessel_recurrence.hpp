#pragma once

#include <optional>

namespace common {

// Bessel functions of the first and second kind of one integer order and the
// next, at one argument: what the cross products of a coaxial line take.
struct BesselOrders {
    double j;     // J_n(x)
    double jNext; // J_{n+1}(x)
    double y;     // Y_n(x)
    double yNext; // Y_{n+1}(x)
};

// All four at once, by the three-term recurrence Z_{k+1} = (2k / x) Z_k - Z_{k-1}
// (Abramowitz and Stegun 9.1.27) from glibc's j0, j1, y0 and y1: Y upwards,
// where it grows; J upwards while k stays below x, and else downwards from far
// above the order (Miller's algorithm, normalised by J_0 + 2 sum J_2k = 1,
// Abramowitz and Stegun 9.1.46; Press et al., Numerical Recipes, sec. 6.5).
// Within 4e-15 of the envelope of each function in this reach, tighter than
// the library's general-order functions (which err by up to 1e-12 near x = 300).
// Nothing for n outside [0, 200] or x outside [1e-3, 500], where the cost of the
// recurrences or their range is not that of a few library calls. A Y that
// overflows (small x, high order) is -infinity.
std::optional<BesselOrders> besselByRecurrence(int n, double x);

} // namespace common
