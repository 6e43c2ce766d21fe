#pragma once

// Extended-precision arithmetic that fails loudly.
//
// Every intermediate value is an `Ext` (x86-64 80-bit long double). An operation
// that would be an invalid operation, a division by zero or an overflow throws a
// FloatError instead of producing a NaN or an infinity, so a calculation stops at
// the failing step. Underflow and inexact results stay silent.
//
// Inside a step run by `runStep` (common/checked_step.hpp) the four basic
// operations are plain long double and the step's faults are read at its end
// from the exception flags; everywhere else every operation is checked.
//
// `Stored` is a 64-bit double field: arithmetic on it is done as `Ext`, and
// assigning an `Ext` rounds to double, throwing on overflow before anything is
// written. A formula therefore reads like its maths:
//     s.freqMin = c / s.lambdaMax;

#include "common/errors.hpp"

#include <cmath>
#include <compare>
#include <cstdint>

namespace common {

namespace detail {
// False only while a step runs its plain long double arithmetic.
inline thread_local bool checkEachOperation = true;
} // namespace detail

class Ext {
public:
    constexpr Ext() = default;
    constexpr Ext(long double v) : v_(v) {}
    constexpr Ext(double v) : v_(v) {}
    constexpr Ext(int v) : v_(v) {}

    constexpr long double value() const { return v_; }

    // Rounds to the nearest double; a finite value beyond the double range overflows.
    double toDouble() const
    {
        const double d = static_cast<double>(v_);
        if (std::isinf(d) && std::isfinite(v_)) throw FloatError(FloatFault::overflow);
        return d;
    }

private:
    long double v_ = 0;
};

namespace detail {

// A NaN out of non-NaN operands is an invalid operation; an infinity out of
// finite operands is an overflow.
inline long double checkedResult(long double r, long double a, long double b)
{
    if (std::isnan(r) && !std::isnan(a) && !std::isnan(b)) throw FloatError(FloatFault::invalidOperation);
    if (std::isinf(r) && std::isfinite(a) && std::isfinite(b)) throw FloatError(FloatFault::overflow);
    return r;
}

// Out of line, so that the plain arithmetic beside them keeps its registers.
[[gnu::noinline]] inline long double checkedSum(long double a, long double b) { return checkedResult(a + b, a, b); }
[[gnu::noinline]] inline long double checkedDifference(long double a, long double b) { return checkedResult(a - b, a, b); }
[[gnu::noinline]] inline long double checkedProduct(long double a, long double b) { return checkedResult(a * b, a, b); }
[[gnu::noinline]] inline long double checkedQuotient(long double a, long double b)
{
    if (b == 0 && std::isfinite(a) && a != 0) throw FloatError(FloatFault::divisionByZero);
    return checkedResult(a / b, a, b);
}

} // namespace detail

inline Ext operator+(Ext a, Ext b)
{
    if (detail::checkEachOperation) [[unlikely]] return detail::checkedSum(a.value(), b.value());
    return a.value() + b.value();
}
inline Ext operator-(Ext a, Ext b)
{
    if (detail::checkEachOperation) [[unlikely]] return detail::checkedDifference(a.value(), b.value());
    return a.value() - b.value();
}
inline Ext operator*(Ext a, Ext b)
{
    if (detail::checkEachOperation) [[unlikely]] return detail::checkedProduct(a.value(), b.value());
    return a.value() * b.value();
}
inline Ext operator/(Ext a, Ext b)
{
    if (detail::checkEachOperation) [[unlikely]] return detail::checkedQuotient(a.value(), b.value());
    return a.value() / b.value();
}
inline Ext operator-(Ext a) { return -a.value(); }

inline bool operator==(Ext a, Ext b) { return a.value() == b.value(); }
inline std::partial_ordering operator<=>(Ext a, Ext b) { return a.value() <=> b.value(); }

inline Ext sqrt(Ext x)
{
    if (x.value() < 0) throw FloatError(FloatFault::invalidOperation);
    return std::sqrt(x.value());
}

// Natural logarithm.
inline Ext ln(Ext x)
{
    if (x.value() < 0) throw FloatError(FloatFault::invalidOperation);
    if (x.value() == 0) throw FloatError(FloatFault::divisionByZero);
    return std::log(x.value());
}

inline Ext exp(Ext x)
{
    const long double r = std::exp(x.value());
    if (std::isinf(r) && std::isfinite(x.value())) throw FloatError(FloatFault::overflow);
    return r;
}

// Cuts toward zero and stays floating.
inline Ext trunc(Ext x) { return std::trunc(x.value()); }

// Cuts toward zero into a signed 64-bit integer; no such integer for |x| >= 2^63.
inline std::int64_t truncToInt64(Ext x)
{
    constexpr long double limit = 9223372036854775808.0L; // 2^63
    if (!(std::fabs(x.value()) < limit)) throw FloatError(FloatFault::invalidOperation);
    return static_cast<std::int64_t>(x.value());
}

// A 64-bit double field of a calculation record.
class Stored {
public:
    constexpr Stored() = default;
    constexpr Stored(double v) : v_(v) {}
    Stored(Ext x) : v_(x.toDouble()) {}

    Stored& operator=(Ext x)
    {
        v_ = x.toDouble();
        return *this;
    }
    // Lets a plain number be assigned (`f = 0.0` would otherwise be ambiguous
    // with copying a Stored(double)); a long double still gets the overflow check.
    Stored& operator=(long double v) { return *this = Ext(v); }

    constexpr operator Ext() const { return Ext(v_); }
    constexpr double value() const { return v_; }

private:
    double v_ = 0.0;
};

} // namespace common
