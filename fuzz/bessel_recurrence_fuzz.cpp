// Any order and argument: nothing beyond the recurrences' reach, and within it
// J finite and bounded by 1 (Abramowitz and Stegun 9.1.60), Y finite or -inf.
#include "fuzz_checks.hpp"
#include "common/bessel_recurrence.hpp"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {

using fuzz_checks::check;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    int n = 0;
    double x = 0;
    if (size < sizeof n + sizeof x) return 0;
    std::memcpy(&n, data, sizeof n);
    std::memcpy(&x, data + sizeof n, sizeof x);
    const auto orders = common::besselByRecurrence(n, x);
    if (!orders) return 0;
    check(n >= 0 && n <= 200 && x >= 1e-3 && x <= 500);
    for (const double j : {orders->j, orders->jNext}) check(std::fabs(j) <= 1);
    for (const double y : {orders->y, orders->yNext}) check(std::isfinite(y) || y == -INFINITY);
    return 0;
}
