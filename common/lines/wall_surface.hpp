#pragma once

#include "common/lines/materials.hpp"

namespace common::lines {

// A metal wall of relative permeability mu_r (1 unless given) at a frequency
// (Hz) of conductivity sigma (S/m): the skin depth, m, and the surface
// resistance, ohm.
double skinDepth(double frequency, double conductivity, double permeability = 1);
double surfaceResistance(double frequency, double conductivity, double permeability = 1);

// The factor by which a wall of RMS roughness Delta (m) loses more than a
// smooth one at a skin depth (m): Hammerstad and Jensen's fit, from 1
// (smooth) to 2, and Groiss's, from 1 to 2 too; both 1 for Delta = 0.
double roughnessFactor(double rmsRoughness, double skinDepth);
double groissFactor(double rmsRoughness, double skinDepth);

// Huray's: from 1 (no balls) up to 1 + 6 pi N a^2 / A at the highest
// frequencies; and the balls' area per tile's, 4 pi N a^2 / A.
double hurayFactor(const Snowballs& snowballs, double skinDepth);
double snowballsArea(const Snowballs& snowballs);

// The factor of a wall's model at a frequency (Hz), at the skin depth of its
// surface metal at its temperature there: what every mode's smooth-wall loss
// is multiplied by.
double roughnessAt(const Wall& wall, double frequency);

} // namespace common::lines
