#include "common/lines/circular_synthesis.hpp"

#include "common/bessel_zeros.hpp"
#include "common/lines/line_error.hpp"
#include "common/lines/si_constants.hpp"

#include <cmath>
#include <numbers>

namespace common::lines {

namespace {

// The radius at which a mode of zero kc r has its cutoff at a frequency:
// r = zero c / (2 pi f sqrt(eps_r)) (Pozar, Microwave Engineering, 4th ed.,
// sec. 3.4), in long double, whose range holds it.
double radiusAt(double zero, double frequency, double permittivity)
{
    return static_cast<double>(zero * static_cast<long double>(speedOfLight)
                               / (2 * std::numbers::pi_v<long double> * frequency
                                  * std::sqrt(static_cast<long double>(permittivity))));
}

} // namespace

// fc(TE11) <= lowest / aboveCutoff holds from the smallest radius up, and
// highest <= belowNextMode fc(TM01) up to the largest: cutoffs fall as 1 / r.
std::optional<RadiusRange> singleModeRadii(double lowest, double highest, double permittivity,
                                           SingleModeMargins margins)
{
    checkBand(lowest, highest);
    checkValue(LineParameter::permittivity, permittivity);
    checkMargins(margins);
    const double te11 = besselDerivativeZeros(1).next();
    const double tm01 = besselZeros(0).next();
    const RadiusRange range{radiusAt(te11 * margins.aboveCutoff, lowest, permittivity),
                            radiusAt(tm01 * margins.belowNextMode, highest, permittivity)};
    if (!std::isnormal(range.smallest) || !std::isnormal(range.largest) || range.smallest > range.largest)
        return std::nullopt;
    return range;
}

double widestSingleModeSpan(SingleModeMargins margins)
{
    checkMargins(margins);
    return margins.belowNextMode * besselZeros(0).next() / (margins.aboveCutoff * besselDerivativeZeros(1).next());
}

} // namespace common::lines
