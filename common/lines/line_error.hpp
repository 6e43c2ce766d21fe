#pragma once

#include "common/errors.hpp"

namespace common::lines {

// What a line or its operating point is given, each value by its part.
enum class LineParameter {
    innerRadius, // the coaxial line's a
    outerRadius, // its b
    broadWall,   // the rectangular guide's a
    narrowWall,  // its b
    radius,      // the circular guide's
    permittivity,
    lossTangent,
    conductivity,
    roughness,
    frequency,
    length,
    breakdownField,
    impedance,              // the coaxial synthesis's Z0
    bandLow,                // a band search's lower end
    bandHigh,               // its upper end
    marginAboveCutoff,      // a band's low end at least this many times the fundamental's cutoff
    marginBelowNext,        // its high end at most this many times the next mode's
    permeability,           // a wall metal's mu_r
    temperatureCoefficient, // a wall metal's, of its resistivity
    platingConductivity,
    platingThickness,
    temperature, // the walls', K
    ballRadius,  // Huray's snowballs
    ballsPerTile,
    tileArea,
    outerThickness, // the coaxial line's outer conductor's wall
};

// Why a value was refused.
enum class LineFault {
    notPositive,         // it must be a finite number above 0
    negative,            // it must be a finite number of 0 or more
    belowOne,            // eps_r must be a finite number of 1 or more
    beyondFirstOrder,    // tan delta beyond the reach of the first-order losses
    notAboveInnerRadius, // b of a coaxial line not above its a
    widerThanBroadWall,  // b of a rectangular guide above its a
    beyondDouble,        // the line's figures (cutoffs, a radius worked out) beyond a double
    belowBandLow,        // a band's upper end below its lower one
    notFraction,         // it must be a finite number above 0 and at most 1
    beyondOneMetre,      // a plating's thickness beyond 1 m, no plating at all
    belowAbsoluteZero,   // a temperature below 0 K
    noResistivityLeft,   // a temperature at which the linear coefficient leaves no resistivity
};

// The largest loss tangent taken: every dielectric loss here is the first
// term of Im sqrt(1 - j tan delta) in tan delta, which at 0.1 is 0.12 % above
// the whole (tan^2 delta / 8 relative), and grows with its square beyond.
inline constexpr double firstOrderLossTangentAtMost = 0.1;

// The one refusal of every function of a line: the value's part and why, for
// each front end to name by its own option or entry and say in its own
// language. Its message, in English, is for a log.
class LineError : public CommandError {
public:
    LineError(LineParameter parameter, LineFault fault);
    LineParameter parameter() const { return parameter_; }
    LineFault fault() const { return fault_; }

private:
    LineParameter parameter_;
    LineFault fault_;
};

// The rule one value of that part keeps by itself: dimensions, conductivity,
// frequency, breakdown field, impedance, ball radius, tile area and the outer
// conductor's thickness finite and above 0; eps_r and mu_r finite, at least 1;
// tan delta finite, 0 to firstOrderLossTangentAtMost; roughness, length, balls
// per tile, temperature coefficient finite, 0 or more; a plating's thickness
// finite, 0 to 1 m; a temperature finite, 0 K or more. LineError where it does not.
void checkValue(LineParameter parameter, double value);

// A band of a search: each end as checkValue refuses it, the upper end not below the lower.
void checkBand(double low, double high);

} // namespace common::lines
