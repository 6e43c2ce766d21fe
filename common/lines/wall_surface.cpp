#include "common/lines/wall_surface.hpp"

#include "common/lines/si_constants.hpp"
#include "common/lines/surface_impedance.hpp"

#include <cmath>
#include <numbers>

namespace common::lines {

// delta_s = sqrt(2 / (omega mu sigma)) and Rs = 1 / (sigma delta_s)
// = sqrt(omega mu / (2 sigma)), mu = mu0 mu_r: Pozar, Microwave Engineering,
// 4th ed., sec. 1.4 (good conductors) and 1.7 (surface resistance).
// Worked out as 1 / sqrt(pi f mu0 sigma) and sqrt(pi f mu0 / sigma) in long
// double, whose range holds the products of any two doubles: a frequency
// near the largest double still has its finite Rs.
double skinDepth(double frequency, double conductivity, double permeability)
{
    const long double product =
        std::numbers::pi_v<long double> * frequency * vacuumPermeability * permeability * conductivity;
    return static_cast<double>(1 / std::sqrt(product));
}

double surfaceResistance(double frequency, double conductivity, double permeability)
{
    const long double ratio =
        std::numbers::pi_v<long double> * frequency * vacuumPermeability * permeability / conductivity;
    return static_cast<double>(std::sqrt(ratio));
}

// 1 + (2 / pi) arctan(1.4 (Delta / delta_s)^2): E. Hammerstad and O. Jensen,
// "Accurate models for microstrip computer-aided design", IEEE MTT-S
// International Microwave Symposium Digest, 1980, pp. 407-409.
// A smooth wall is smooth however thin its skin: a skin depth that rounds to
// 0 (a permeability and conductivity near the top of the doubles) makes no 0 / 0.
double roughnessFactor(double rmsRoughness, double skinDepth)
{
    if (rmsRoughness == 0) return 1;
    const double relative = rmsRoughness / skinDepth;
    return 1 + 2 / std::numbers::pi * std::atan(1.4 * relative * relative);
}

// 1 + exp(-(delta_s / (2 Delta))^1.6): S. Groiss, I. Bardi, O. Biro, K. Preis
// and K. R. Richter, "Parameters of lossy cavity resonators calculated by the
// finite element method", IEEE Trans. Magnetics 32(3), 1996, pp. 894-897.
double groissFactor(double rmsRoughness, double skinDepth)
{
    if (rmsRoughness == 0) return 1;
    return 1 + std::exp(-std::pow(skinDepth / (2 * rmsRoughness), 1.6));
}

// The snowball model on a flat tile (A_matte = A_flat):
// 1 + (3 / 2) (N 4 pi a^2 / A) / (1 + delta_s / a + delta_s^2 / (2 a^2)),
// P. G. Huray et al., "Impact of copper surface texture on loss: a model that
// works", DesignCon 2010, and P. G. Huray, The Foundations of Signal
// Integrity, Wiley 2010, ch. 5. The balls' area per tile is worked out as
// (a / A) a, which keeps a ball or a tile near the ends of the doubles from
// overflowing needlessly; a skin depth infinitely above the ball leaves it 1.
double snowballsArea(const Snowballs& snowballs)
{
    return snowballs.perTile * 4 * std::numbers::pi * (snowballs.radius / snowballs.tileArea) * snowballs.radius;
}

double hurayFactor(const Snowballs& snowballs, double skinDepth)
{
    const double depth = skinDepth / snowballs.radius;
    return 1 + 1.5 * snowballsArea(snowballs) / (1 + depth + depth * depth / 2);
}

double roughnessAt(const Wall& wall, double frequency)
{
    const Metal metal = surfaceMetal(wall);
    const double depth = skinDepth(frequency, conductivityAt(metal, wall.temperature), metal.permeability);
    switch (wall.roughnessModel) {
    case RoughnessModel::hammerstadJensen: return roughnessFactor(wall.rmsRoughness, depth);
    case RoughnessModel::groiss: return groissFactor(wall.rmsRoughness, depth);
    case RoughnessModel::huray: return hurayFactor(wall.snowballs, depth);
    }
    return 1;
}

} // namespace common::lines
