#pragma once

#include "common/lines/circular_guide.hpp"

namespace common::lines {

// The power, W, TE11 carries at a frequency (Hz) when its strongest electric
// field, at the centre of the guide, reaches the breakdown field E_bd (V/m) of
// the filling. NaN at or below TE11's cutoff and for what is no guide, a
// frequency not finite, or an E_bd negative or not finite.
double te11PeakPower(const CircularGuide& guide, double frequency, double breakdownField);

} // namespace common::lines
