#pragma once

#include "common/lines/coax_line.hpp"

namespace common::lines {

// Which radius a coaxial synthesis keeps as given; the other is worked out.
enum class KeptRadius { inner, outer };

// The three lines a coaxial synthesis offers, all of the kept radius: the one
// of the impedance asked, then those of least conductor loss and of most
// power before breakdown (leastLossRatio, mostPowerRatio).
struct CoaxialSynthesis {
    CoaxialLine asked;
    CoaxialLine leastLoss;
    CoaxialLine mostPower;
};

// Refused as coaxialInnerRadius and coaxialOuterRadius refuse the impedance,
// the radius and the filling, and as checkWall refuses the walls.
CoaxialSynthesis synthesiseCoaxialLine(double impedance, double keptRadius, KeptRadius kept, Filling filling,
                                       const Wall& wall);

} // namespace common::lines
