#pragma once

#include <cstdint>
#include <functional>
#include <limits>

namespace common {

// The zeros of a continuous function in ascending order. A forward scan in
// steps shorter than the gap between two zeros finds each sign change, and the
// Illinois method (a false position that keeps the zero bracketed) refines it.
class AscendingZeros {
public:
    AscendingZeros(std::function<double(double)> f, double from, double step,
                   double until = std::numeric_limits<double>::infinity());

    // The next zero; infinity past `until`, where the function stops being
    // finite, where the scan stops moving, or where a long scan meets no sign
    // change.
    double next();

private:
    std::function<double(double)> f_;
    double x_;
    double fx_;
    double step_;
    double until_;
};

// How many Bessel functions, and steps across a coaxial gap, this thread has
// evaluated: what a list of modes costs, and what bounds its time.
std::uint64_t besselEvaluations();

// The zeros on x > 0 of J_n(x) and of its derivative J'_n(x) (J'_0's zero at
// x = 0 left out), up to `until`: the cutoffs kc r of the TM_n and TE_n modes
// of a circular guide of radius r.
AscendingZeros besselZeros(int n, double until = std::numeric_limits<double>::infinity());
AscendingZeros besselDerivativeZeros(int n, double until = std::numeric_limits<double>::infinity());

// The zeros in x of the cross products, for outer to inner radius ratio > 1:
//     J_n(x) Y_n(ratio x) - J_n(ratio x) Y_n(x)
//     J'_n(x) Y'_n(ratio x) - J'_n(ratio x) Y'_n(x)
// up to `until`: the cutoffs kc a of the TM_n and TE_n modes of a coaxial line
// of inner radius a. As the ratio nears 1 the products cancel; for a gap
// below the inner radius, gapTmZero and gapTeZero are the ones to use.
AscendingZeros crossProductZeros(int n, double ratio, double until = std::numeric_limits<double>::infinity());
AscendingZeros derivativeCrossProductZeros(int n, double ratio, double until = std::numeric_limits<double>::infinity());

// The zeros in X = kc b of J_0(X) Y_0(X a / b) - J_0(X a / b) Y_0(X), the
// TM_0m of a coaxial line whose ratio b / a = e^logRatio lies beyond the
// largest double, up to `until`. Its other modes are those of the circular
// guide of radius b to all the digits of a double: they differ by some
// (a / b)^(2n).
AscendingZeros thinInnerTm0Zeros(double logRatio, double until = std::numeric_limits<double>::infinity());

// The m-th zero (m = 1, 2, ...) of the same cross products, as kc a, for a
// gap = (b - a) / a in (0, 1]: the cutoff of TM_nm and of TE_nm, from TE_n1
// near kc = 2n / (a + b) to the modes across the gap near m pi / (b - a),
// found to the precision of a long double however thin the gap.
long double gapTmZero(int n, long double gap, int m);
long double gapTeZero(int n, long double gap, int m);

} // namespace common
