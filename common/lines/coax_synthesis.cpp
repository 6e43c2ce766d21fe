#include "common/lines/coax_synthesis.hpp"

#include "common/lines/guided_wave.hpp"

namespace common::lines {

CoaxialSynthesis synthesiseCoaxialLine(double impedance, double keptRadius, KeptRadius kept, Filling filling,
                                       const Wall& wall)
{
    const bool outer = kept == KeptRadius::outer;
    checkWall(wall);
    const double other = outer ? coaxialInnerRadius(impedance, keptRadius, filling)
                               : coaxialOuterRadius(impedance, keptRadius, filling);
    // The kept radius stays; the ratio b / a sets the other.
    const auto withRatio = [&](double ratio) {
        return outer ? CoaxialLine{keptRadius / ratio, keptRadius, filling, wall}
                     : CoaxialLine{keptRadius, keptRadius * ratio, filling, wall};
    };
    return {outer ? CoaxialLine{other, keptRadius, filling, wall} : CoaxialLine{keptRadius, other, filling, wall},
            withRatio(leastLossRatio()), withRatio(mostPowerRatio())};
}

} // namespace common::lines
