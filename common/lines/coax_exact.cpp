#include "common/lines/coax_exact.hpp"

#include "common/errors.hpp"
#include "common/lines/guided_wave.hpp"
#include "common/lines/kelvin_functions.hpp"
#include "common/lines/line_error.hpp"
#include "common/lines/si_constants.hpp"
#include "common/lines/wall_surface.hpp"

#include <cmath>
#include <numbers>

namespace common::lines {

namespace {

constexpr long double pi = std::numbers::pi_v<long double>;
constexpr long double sqrtTwo = std::numbers::sqrt2_v<long double>;
const LongComplex onePlusJ{1, 1};

// Past this many skin depths a tube is as thick as a wall without end: its
// far surface's share, e^{-2 t / delta}, lies below any digit (2e-22).
constexpr long double thickFrom = 25;

// A conductor's metal at a frequency, in long double: its surface resistance
// Rs = sqrt(omega mu0 / 2 sigma) and 1 / delta = sqrt(omega mu0 sigma / 2)
// (Pozar, Microwave Engineering, 4th ed., sec. 1.7), and j omega mu0.
struct Skin {
    long double conductivity;
    long double surfaceResistance;
    long double inverseDepth;
    long double angularFrequency;
};

Skin skinOf(const Wall& wall, double frequency)
{
    const long double product = pi * frequency * vacuumPermeability;
    return {.conductivity = wall.conductivity,
            .surfaceResistance = std::sqrt(product / wall.conductivity),
            .inverseDepth = std::sqrt(product * wall.conductivity),
            .angularFrequency = 2 * pi * frequency};
}

// The field in the metal goes as I_n and K_n of q r, q = sqrt(j omega mu0 sigma)
// = (1 + j) / delta, on the ray where kelvin_functions.hpp has them:
// s = |q r| = sqrt 2 r / delta.
long double rayArgument(long double radius, const Skin& skin) { return sqrtTwo * radius * skin.inverseDepth; }

// Z = (q / 2 pi a sigma) I0(q a) / I1(q a): S. A. Schelkunoff, "The
// electromagnetic theory of coaxial transmission lines and cylindrical
// shields", Bell Syst. Tech. J. 13 (1934), eq. (25), in I for his J of
// -j q a (Ramo, Whinnery and Van Duzer, Fields and Waves in Communication
// Electronics, 3rd ed., sec. 5.15). Near DC with I1's z / 2 taken out,
// R_dc = 1 / (pi a^2 sigma) times a ratio tending to 1, so that the internal
// reactance, a part s^2 / 8 of it, keeps its digits; beyond,
// q / sigma = (1 + j) Rs.
LongComplex smoothSolidImpedance(long double radius, const Skin& skin)
{
    const long double s = rayArgument(radius, skin);
    if (s < kelvinAsymptoticFrom) {
        const KelvinFunctions f = kelvinNearOrigin(s);
        return f.i0 / f.i1 / (pi * radius * radius * skin.conductivity);
    }
    const KelvinFunctions f = scaledKelvin(s);
    return onePlusJ * skin.surfaceResistance / (2 * pi * radius) * f.i0 / f.i1;
}

// A thin tube's cross products from their Taylor series in u = t / b about
// b, where they cancel: each solves r^2 y'' + r y' - (1 + q^2 r^2) y = 0,
// whose coefficients d_n (of u^n) follow
// (n + 2)(n + 1) d_{n+2} = -(n + 1)(2n + 1) d_{n+1} - (n^2 - 1) d_n + Q (d_n + 2 d_{n-1} + d_{n-2}),
// Q = (q b)^2 = j s_b^2; D from D(b) = 0 and b D'(b) = 1 (the Wronskian), and
// z_b N from z_b N(b) = 1 and b (z_b N)'(b) = -1. Then Z = (1 / 2 pi sigma b^2)
// z_b N / D: each imaginary part a sum of explicit terms, no difference.
LongComplex thinTubeImpedance(long double innerRadius, long double thickness, const Skin& skin)
{
    const long double sb = rayArgument(innerRadius, skin);
    const LongComplex q2{0, sb * sb};
    const long double u = thickness / innerRadius;
    struct Series {
        LongComplex previous2, previous, current, next; // d_{n-2} .. d_{n+1}
        LongComplex sum;
    };
    const auto solve = [&](LongComplex first, LongComplex slope) {
        Series y{0, 0, first, slope, first + slope * u};
        long double power = u; // u^{n+1}
        for (int n = 0; n < 400; ++n) {
            const long double k = n;
            const LongComplex following =
                (-(k + 1) * (2 * k + 1) * y.next - (k * k - 1) * y.current +
                 q2 * (y.current + 2.0L * y.previous + y.previous2)) /
                ((k + 2) * (k + 1));
            power *= u;
            const LongComplex term = following * power;
            y.sum += term;
            y = {y.previous, y.current, y.next, following, y.sum};
            if (std::abs(term) <= 1e-21L * std::abs(y.sum) && n > 2) break;
        }
        return y.sum;
    };
    const LongComplex cross = solve(0, 1);
    const LongComplex numerator = solve(1, -1);
    return numerator / (2 * pi * skin.conductivity * innerRadius * innerRadius * cross);
}

// A tube from b to c = b + t, its field A I0(q r) + B K0(q r) with no
// magnetic field at c: Z = (q / 2 pi b sigma) N / D,
// N = I0(q b) K1(q c) + K0(q b) I1(q c), D = I1(q c) K1(q b) - I1(q b) K1(q c)
// (Schelkunoff 1934, eq. (31), the impedance of the inner surface of a tube
// whose outer surface carries no current; in I and K for his J and H). Four
// forms of the same: a thin wall's above; the wall without end past thickFrom skin depths,
// Z = (q / 2 pi b sigma) K0(q b) / K1(q b); near DC with the powers of z
// taken out, Z = z_c N / (2 pi sigma b c D) with
// z_c N = I0(b) c K1(c) + K0(b) (z_c^2 / 2) I1(c) / (z_c / 2) and
// D = ((c / b) I1(c) / (z_c / 2) z_b K1(b) - (b / c) I1(b) / (z_b / 2) z_c K1(c)) / 2,
// which tends to 1 / (pi sigma (c^2 - b^2)); and beyond, scaled by
// e^{-+ z} with E = e^{-2 q t} to keep every product a double.
LongComplex smoothTubeImpedance(long double innerRadius, long double thickness, const Skin& skin)
{
    const long double outer = innerRadius + thickness;
    const long double sb = rayArgument(innerRadius, skin);
    const long double sc = rayArgument(outer, skin);
    const long double depths = thickness * skin.inverseDepth;
    if (depths > thickFrom) {
        if (sb <= kelvinNearOriginAtMost) {
            // q / (2 pi b sigma) times z_b / (z_b K1) = j omega mu0 / 2 pi
            const KelvinFunctions b = kelvinNearOrigin(sb);
            return LongComplex(0, skin.angularFrequency * vacuumPermeability / (2 * pi)) * b.k0 / b.k1;
        }
        const KelvinFunctions b = scaledKelvin(sb);
        return onePlusJ * skin.surfaceResistance / (2 * pi * innerRadius) * b.k0 / b.k1;
    }
    if (thickness <= innerRadius / 8 && depths <= 1) return thinTubeImpedance(innerRadius, thickness, skin);
    if (sc <= kelvinNearOriginAtMost) {
        const KelvinFunctions b = kelvinNearOrigin(sb);
        const KelvinFunctions c = kelvinNearOrigin(sc);
        const LongComplex halfSquare{0, sc * sc / 2}; // z_c^2 / 2
        const LongComplex numerator = b.i0 * c.k1 + b.k0 * halfSquare * c.i1;
        const LongComplex denominator = (outer / innerRadius * c.i1 * b.k1 - innerRadius / outer * b.i1 * c.k1) / 2.0L;
        return numerator / (2 * pi * skin.conductivity * innerRadius * outer * denominator);
    }
    const KelvinFunctions b = scaledKelvin(sb);
    const KelvinFunctions c = scaledKelvin(sc);
    const LongComplex farShare = std::polar(std::exp(-2 * depths), -2 * depths); // e^{-2 q t}
    const LongComplex numerator = b.k0 * c.i1 + b.i0 * c.k1 * farShare;
    const LongComplex denominator = c.i1 * b.k1 - b.i1 * c.k1 * farShare;
    return onePlusJ * skin.surfaceResistance / (2 * pi * innerRadius) * numerator / denominator;
}

// The roughness factor of the first-order figures, applied to the whole
// internal impedance: where a causal roughness model replaces it, here.
LongComplex roughened(const LongComplex& smooth, const Wall& wall, double frequency)
{
    return smooth * static_cast<long double>(roughnessAt(wall, frequency));
}

void checkThickness(double thickness) { checkValue(LineParameter::outerThickness, thickness); }

double finite(long double value)
{
    const double rounded = static_cast<double>(value);
    if (!std::isfinite(rounded)) throw FloatError(FloatFault::overflow);
    return rounded;
}

std::complex<double> finite(const LongComplex& value) { return {finite(value.real()), finite(value.imag())}; }

LongComplex solidImpedance(double radius, const Wall& wall, double frequency)
{
    return roughened(smoothSolidImpedance(radius, skinOf(wall, frequency)), wall, frequency);
}

LongComplex tubeImpedance(double innerRadius, double thickness, const Wall& wall, double frequency)
{
    return roughened(smoothTubeImpedance(innerRadius, thickness, skinOf(wall, frequency)), wall, frequency);
}

} // namespace

CoaxialConductors conductorsOf(const CoaxialLine& line, double outerThickness)
{
    return {.inner = line.wall, .outer = line.wall, .outerThickness = outerThickness};
}

std::complex<double> solidConductorImpedance(double radius, const Wall& wall, double frequency)
{
    checkValue(LineParameter::innerRadius, radius);
    checkWall(wall);
    checkFrequency(frequency);
    return finite(solidImpedance(radius, wall, frequency));
}

std::complex<double> tubeConductorImpedance(double innerRadius, double thickness, const Wall& wall,
                                            double frequency)
{
    checkValue(LineParameter::outerRadius, innerRadius);
    checkThickness(thickness);
    checkWall(wall);
    checkFrequency(frequency);
    return finite(tubeImpedance(innerRadius, thickness, wall, frequency));
}

// L_ext = (mu0 / 2 pi) ln(b / a) and C = 2 pi eps / ln(b / a) (Pozar, 4th
// ed., sec. 2.1), each from Z0 = (eta / 2 pi) ln(b / a) as the first-order
// line works it out: L_ext = Z0 / v and C = 1 / (Z0 v), v = c / sqrt(eps_r).
// gamma and Zc the roots of the product and the quotient in long double,
// which hold any two doubles' product: the root of the product keeps alpha's
// digits however small beside beta (a product of the roots would subtract
// two nearly equal parts), and is never negative.
ExactCoaxialTem exactCoaxialTem(const CoaxialLine& line, const CoaxialConductors& conductors, double frequency)
{
    checkThickness(conductors.outerThickness);
    checkWall(conductors.outer);
    checkFrequency(frequency);
    const double z0 = coaxialImpedance({line.innerRadius, line.outerRadius, line.filling, conductors.inner});
    const long double speed = speedOfLight / std::sqrt(static_cast<long double>(line.filling.permittivity));
    const long double externalInductance = z0 / speed;
    const long double capacitance = 1 / (z0 * speed);
    const long double omega = 2 * pi * frequency;
    const long double conductance = omega * capacitance * line.filling.lossTangent;
    const LongComplex inner = solidImpedance(line.innerRadius, conductors.inner, frequency);
    const LongComplex outer = tubeImpedance(line.outerRadius, conductors.outerThickness, conductors.outer, frequency);
    const LongComplex series = inner + outer + LongComplex(0, omega * externalInductance);
    const LongComplex shunt{conductance, omega * capacitance};
    return {.innerImpedance = finite(inner),
            .outerImpedance = finite(outer),
            .resistance = finite(series.real()),
            .inductance = finite(series.imag() / omega),
            .conductance = finite(conductance),
            .capacitance = finite(capacitance),
            .propagation = finite(std::sqrt(series * shunt)),
            .impedance = finite(std::sqrt(series / shunt))};
}

} // namespace common::lines
