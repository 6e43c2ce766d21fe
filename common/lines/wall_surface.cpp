#include "common/lines/wall_surface.hpp"

#include "common/lines/si_constants.hpp"

#include <cmath>
#include <numbers>

namespace common::lines {

// delta_s = sqrt(2 / (omega mu0 sigma)) and Rs = 1 / (sigma delta_s)
// = sqrt(omega mu0 / (2 sigma)): Pozar, Microwave Engineering, 4th ed.,
// sec. 1.4 (good conductors) and 1.7 (surface resistance).
// Worked out as 1 / sqrt(pi f mu0 sigma) and sqrt(pi f mu0 / sigma) in long
// double, whose range holds the products of any two doubles: a frequency
// near the largest double still has its finite Rs.
double skinDepth(double frequency, double conductivity)
{
    const long double product = std::numbers::pi_v<long double> * frequency * vacuumPermeability * conductivity;
    return static_cast<double>(1 / std::sqrt(product));
}

double surfaceResistance(double frequency, double conductivity)
{
    const long double ratio = std::numbers::pi_v<long double> * frequency * vacuumPermeability / conductivity;
    return static_cast<double>(std::sqrt(ratio));
}

// 1 + (2 / pi) arctan(1.4 (Delta / delta_s)^2): E. Hammerstad and O. Jensen,
// "Accurate models for microstrip computer-aided design", IEEE MTT-S
// International Microwave Symposium Digest, 1980, pp. 407-409.
double roughnessFactor(double rmsRoughness, double skinDepth)
{
    const double relative = rmsRoughness / skinDepth;
    return 1 + 2 / std::numbers::pi * std::atan(1.4 * relative * relative);
}

double roughnessAt(const Wall& wall, double frequency)
{
    return roughnessFactor(wall.rmsRoughness, skinDepth(frequency, wall.conductivity));
}

} // namespace common::lines
