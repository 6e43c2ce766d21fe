#pragma once

#include "common/lines/circular_guide.hpp"

namespace common::lines {

// The attenuation, Np/m, of a mode of a circular guide at a frequency (Hz)
// by the loss in its walls of surface resistance Rs (ohm), or of conductivity
// sigma (S/m, smooth). Worked out by perturbation: the fields of the lossless
// guide drive the wall currents. The mode is one of that guide's. NaN at or
// below its cutoff, where the mode carries no power, and for what is no
// guide, a frequency not finite, an Rs negative or not finite, a sigma not
// positive or not finite.
double conductorAttenuation(const CircularGuide& guide, const CircularMode& mode, double frequency,
                            double surfaceResistance);
double conductorAttenuationOfMetal(const CircularGuide& guide, const CircularMode& mode, double frequency,
                                   double conductivity);

} // namespace common::lines
