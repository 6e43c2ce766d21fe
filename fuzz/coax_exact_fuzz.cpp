#include "fuzz_checks.hpp"
#include "common/errors.hpp"
#include "common/lines/coax_exact.hpp"

#include <cmath>
#include <complex>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

// Any doubles for a coaxial line, its two walls, its outer wall's thickness
// and a frequency: the exact line and each conductor's internal impedance end
// with a result or a common::CommandError (LineError, FloatError), never
// another exception, and what they return holds together: no NaN, no
// infinity, a resistance, inductance and capacitance of 0 or more, a wave
// that decays and advances, and Zc in the right half-plane.
namespace {

using fuzz_checks::check;
using fuzz_checks::refusedOrDone;

constexpr std::size_t doubles = 10;

void checkNumber(std::complex<double> value) { check(std::isfinite(value.real()) && std::isfinite(value.imag())); }

void checkInternal(std::complex<double> impedance)
{
    checkNumber(impedance);
    check(impedance.real() >= 0 && impedance.imag() >= 0);
}

void analyse(const common::lines::CoaxialLine& line, const common::lines::CoaxialConductors& conductors,
             double frequency)
{
    using namespace common::lines;
    const ExactCoaxialTem tem = exactCoaxialTem(line, conductors, frequency);
    checkInternal(tem.innerImpedance);
    checkInternal(tem.outerImpedance);
    for (double value : {tem.resistance, tem.inductance, tem.conductance, tem.capacitance})
        check(std::isfinite(value) && value >= 0);
    checkNumber(tem.propagation);
    checkNumber(tem.impedance);
    check(tem.propagation.real() >= 0 && tem.propagation.imag() >= 0);
    check(tem.impedance.real() >= 0);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace common::lines;
    double x[doubles];
    if (size < sizeof x) return 0;
    std::memcpy(x, data, sizeof x);
    const CoaxialLine line{x[0], x[1], {x[2], x[3]}, {x[4], x[5]}};
    const CoaxialConductors conductors{.inner = {x[4], x[5]}, .outer = {x[6], x[7]}, .outerThickness = x[8]};
    const double frequency = x[9];

    refusedOrDone<common::CommandError>([&] { analyse(line, conductors, frequency); });
    refusedOrDone<common::CommandError>([&] { checkInternal(solidConductorImpedance(x[0], conductors.inner, frequency)); });
    refusedOrDone<common::CommandError>([&] { checkInternal(tubeConductorImpedance(x[1], x[8], conductors.outer, frequency)); });
    return 0;
}
