#include "common/lines/surface_impedance.hpp"

#include "common/lines/line_error.hpp"
#include "common/lines/si_constants.hpp"
#include "common/lines/wall_surface.hpp"

#include <cmath>
#include <numbers>

namespace common::lines {

namespace {

// 20 degrees C, where the handbook conductivities are given.
constexpr double handbookTemperature = 293.15;

using Impedance = std::complex<long double>;

// rho(T) = rho_20 (1 + alpha (T - 20 degrees C)), the linear law the
// handbooks' coefficients are defined by (IEC 60028 for copper).
long double resistivityRatio(const Metal& metal, double temperature)
{
    return 1 + static_cast<long double>(metal.temperatureCoefficient) * (temperature - handbookTemperature);
}

void checkMetal(const Metal& metal, LineParameter conductivity, double temperature)
{
    checkValue(conductivity, metal.conductivity);
    checkValue(LineParameter::permeability, metal.permeability);
    checkValue(LineParameter::temperatureCoefficient, metal.temperatureCoefficient);
    if (!(resistivityRatio(metal, temperature) > 0))
        throw LineError(LineParameter::temperature, LineFault::noResistivityLeft);
    // A temperature so far from 20 degrees C that the conductivity rounds to 0.
    if (!(conductivityAt(metal, temperature) > 0)) throw LineError(LineParameter::temperature, LineFault::beyondDouble);
}

void checkRoughness(const Wall& wall)
{
    checkValue(LineParameter::roughness, wall.rmsRoughness);
    if (wall.roughnessModel != RoughnessModel::huray) return;
    checkValue(LineParameter::ballRadius, wall.snowballs.radius);
    checkValue(LineParameter::ballsPerTile, wall.snowballs.perTile);
    checkValue(LineParameter::tileArea, wall.snowballs.tileArea);
    if (!std::isfinite(snowballsArea(wall.snowballs)))
        throw LineError(LineParameter::ballsPerTile, LineFault::beyondDouble);
}

// A metal many skin depths thick: eta = (1 + j) / (sigma delta) = (1 + j) Rs
// with delta = sqrt(2 / (omega mu0 mu_r sigma)) (Pozar, Microwave
// Engineering, 4th ed., sec. 1.7, with mu = mu0 mu_r), its own propagation
// constant gamma = (1 + j) / delta; displacement current, omega eps0 / sigma
// some 1e-8 at 10 GHz, left out as there.
struct MetalWave {
    Impedance eta;
    Impedance gamma;
};

// In long double throughout, whose range holds the products of any three
// doubles: a layer whose eta or gamma lies beyond a double still transforms
// its load into a wall that may have one.
MetalWave metalWave(const Metal& metal, double frequency, double temperature)
{
    const long double sigma = conductivityAt(metal, temperature);
    const long double omegaMuOverTwo =
        std::numbers::pi_v<long double> * frequency * vacuumPermeability * metal.permeability;
    const long double rs = std::sqrt(omegaMuOverTwo / sigma);
    const long double inverseDepth = std::sqrt(omegaMuOverTwo * sigma);
    return {{rs, rs}, {inverseDepth, inverseDepth}};
}

// A layer of thickness t over a load Z_L seen as a line of its own:
// Z_in = eta (Z_L + eta tanh(gamma t)) / (eta + Z_L tanh(gamma t)), Pozar,
// 4th ed., sec. 2.7 (the terminated lossy line), the layer's wave
// normal to the wall.
Impedance overLoad(const MetalWave& layer, double thickness, Impedance load)
{
    const Impedance tangent = std::tanh(layer.gamma * static_cast<long double>(thickness));
    return layer.eta * (load + layer.eta * tangent) / (layer.eta + load * tangent);
}

std::complex<double> smoothImpedance(const Wall& wall, double frequency)
{
    if (wall.platings.empty()) {
        // A bulk wall's Rs = Xs, worked out as the smooth walls always were.
        const double rs = surfaceResistance(frequency, conductivityAt(wall.base(), wall.temperature),
                                            wall.permeability);
        return {rs, rs};
    }
    Impedance z = metalWave(wall.base(), frequency, wall.temperature).eta;
    for (auto plating = wall.platings.rbegin(); plating != wall.platings.rend(); ++plating)
        z = overLoad(metalWave(plating->metal, frequency, wall.temperature), plating->thickness, z);
    return {static_cast<double>(z.real()), static_cast<double>(z.imag())};
}

} // namespace

double conductivityAt(const Metal& metal, double temperature)
{
    if (temperature == handbookTemperature) return metal.conductivity;
    return static_cast<double>(metal.conductivity / resistivityRatio(metal, temperature));
}

Metal surfaceMetal(const Wall& wall) { return wall.platings.empty() ? wall.base() : wall.platings.front().metal; }

void checkWallSurface(const Wall& wall)
{
    checkValue(LineParameter::temperature, wall.temperature);
    checkMetal(wall.base(), LineParameter::conductivity, wall.temperature);
    for (const Plating& plating : wall.platings) {
        checkMetal(plating.metal, LineParameter::platingConductivity, wall.temperature);
        checkValue(LineParameter::platingThickness, plating.thickness);
    }
    checkRoughness(wall);
}

SurfaceImpedance surfaceImpedance(const Wall& wall, double frequency)
{
    checkWallSurface(wall);
    checkValue(LineParameter::frequency, frequency);
    return {smoothImpedance(wall, frequency), roughnessAt(wall, frequency)};
}

SlopeSpan slopeSpan(double frequency, double step)
{
    const double above = frequency * (1 + step);
    return {frequency * (1 - step), std::isfinite(above) ? above : frequency};
}

double SlopeSpan::slope(double rise) const { return rise == 0 ? 0 : rise / (2 * std::numbers::pi * (above - below)); }

WallAtFrequency wallAt(const Wall& wall, double frequency)
{
    const SurfaceImpedance impedance = surfaceImpedance(wall, frequency);
    // A bulk wall's Xs grows as sqrt(omega).
    if (wall.platings.empty())
        return {impedance, impedance.reactance() / 2 / (2 * std::numbers::pi * frequency)};
    const SlopeSpan span = slopeSpan(frequency);
    return {impedance, span.slope(smoothImpedance(wall, span.above).imag() - smoothImpedance(wall, span.below).imag())};
}

} // namespace common::lines
