#include "common/lines/wall_surface.hpp"

#include "common/lines/si_constants.hpp"

#include <cmath>
#include <numbers>

namespace common::lines {

// delta_s = sqrt(2 / (omega mu0 sigma)) and Rs = 1 / (sigma delta_s)
// = sqrt(omega mu0 / (2 sigma)): Pozar, Microwave Engineering, 4th ed.,
// sec. 1.4 (good conductors) and 1.7 (surface resistance).
double skinDepth(double frequency, double conductivity)
{
    return std::sqrt(2 / (2 * std::numbers::pi * frequency * vacuumPermeability * conductivity));
}

double surfaceResistance(double frequency, double conductivity)
{
    return std::sqrt(2 * std::numbers::pi * frequency * vacuumPermeability / (2 * conductivity));
}

// 1 + (2 / pi) arctan(1.4 (Delta / delta_s)^2): E. Hammerstad and O. Jensen,
// "Accurate models for microstrip computer-aided design", IEEE MTT-S
// International Microwave Symposium Digest, 1980, pp. 407-409.
double roughnessFactor(double rmsRoughness, double skinDepth)
{
    const double relative = rmsRoughness / skinDepth;
    return 1 + 2 / std::numbers::pi * std::atan(1.4 * relative * relative);
}

} // namespace common::lines
