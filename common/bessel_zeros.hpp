#pragma once

#include <functional>

namespace common {

// The zeros of a continuous function in ascending order. A forward scan in
// steps shorter than the gap between two zeros finds each sign change, and the
// Illinois method (a false position that keeps the zero bracketed) refines it.
class AscendingZeros {
public:
    AscendingZeros(std::function<double(double)> f, double from, double step);

    // The next zero; infinity where the function stops being finite, or where
    // a long scan meets no sign change.
    double next();

private:
    std::function<double(double)> f_;
    double x_;
    double fx_;
    double step_;
};

// The zeros on x > 0 of J_n(x) and of its derivative J'_n(x) (J'_0's zero at
// x = 0 left out): the cutoffs kc r of the TM_n and TE_n modes of a circular
// guide of radius r.
AscendingZeros besselZeros(int n);
AscendingZeros besselDerivativeZeros(int n);

// The zeros in x of the cross products, for outer to inner radius ratio > 1:
//     J_n(x) Y_n(ratio x) - J_n(ratio x) Y_n(x)
//     J'_n(x) Y'_n(ratio x) - J'_n(ratio x) Y'_n(x)
// the cutoffs kc a of the TM_n and TE_n modes of a coaxial line of inner
// radius a.
AscendingZeros crossProductZeros(int n, double ratio);
AscendingZeros derivativeCrossProductZeros(int n, double ratio);

} // namespace common
