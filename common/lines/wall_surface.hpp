#pragma once

#include "common/lines/materials.hpp"

namespace common::lines {

// A non-magnetic metal wall (mu_r = 1) at a frequency (Hz) of conductivity
// sigma (S/m): the skin depth, m, and the surface resistance, ohm.
double skinDepth(double frequency, double conductivity);
double surfaceResistance(double frequency, double conductivity);

// The factor by which a wall of RMS roughness Delta (m) loses more than a
// smooth one, from 1 (smooth) to 2: Hammerstad and Jensen's fit.
double roughnessFactor(double rmsRoughness, double skinDepth);

// That factor for a wall at a frequency (Hz), at the skin depth there: what
// every mode's smooth-wall loss is multiplied by.
double roughnessAt(const Wall& wall, double frequency);

} // namespace common::lines
