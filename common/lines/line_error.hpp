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
    impedance,      // the coaxial synthesis's Z0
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
// frequency, breakdown field, impedance and thickness finite and above 0; eps_r finite,
// at least 1; tan delta finite, 0 to firstOrderLossTangentAtMost; roughness
// and length finite, 0 or more. LineError where it does not.
void checkValue(LineParameter parameter, double value);

} // namespace common::lines
