#include "common/lines/line_error.hpp"

#include "common/lines/single_mode_margins.hpp"

#include <array>
#include <cmath>
#include <string>

namespace common::lines {

namespace {

struct Part {
    const char* name; // as a log reads it
    LineFault rule;   // the fault its value alone can have
};

constexpr std::array<Part, 26> parts{{
    {"the inner radius", LineFault::notPositive},
    {"the outer radius", LineFault::notPositive},
    {"the broad wall", LineFault::notPositive},
    {"the narrow wall", LineFault::notPositive},
    {"the radius", LineFault::notPositive},
    {"the filling's relative permittivity", LineFault::belowOne},
    {"the filling's loss tangent", LineFault::beyondFirstOrder},
    {"the walls' conductivity", LineFault::notPositive},
    {"the walls' RMS roughness", LineFault::negative},
    {"the frequency", LineFault::notPositive},
    {"the length", LineFault::negative},
    {"the breakdown field", LineFault::notPositive},
    {"the impedance", LineFault::notPositive},
    {"the band's lower end", LineFault::notPositive},
    {"the band's upper end", LineFault::notPositive},
    {"the margin above the cutoff", LineFault::belowOne},
    {"the margin below the next mode", LineFault::notFraction},
    {"the walls' relative permeability", LineFault::belowOne},
    {"the walls' temperature coefficient", LineFault::negative},
    {"a plating's conductivity", LineFault::notPositive},
    {"a plating's thickness", LineFault::beyondOneMetre},
    {"the walls' temperature", LineFault::belowAbsoluteZero},
    {"the snowballs' radius", LineFault::notPositive},
    {"the snowballs per tile", LineFault::negative},
    {"the snowballs' tile area", LineFault::notPositive},
    {"the outer conductor's thickness", LineFault::notPositive},
}};

const Part& partOf(LineParameter parameter) { return parts.at(static_cast<std::size_t>(parameter)); }

const char* why(LineFault fault)
{
    switch (fault) {
    case LineFault::notPositive: return "must be a finite number above 0";
    case LineFault::negative: return "must be a finite number of 0 or more";
    case LineFault::belowOne: return "must be a finite number of 1 or more";
    case LineFault::beyondFirstOrder: return "must be a finite number of 0 to 0.1, the reach of the first-order losses";
    case LineFault::notAboveInnerRadius: return "must be above the inner radius";
    case LineFault::widerThanBroadWall: return "must be no wider than the broad wall";
    case LineFault::beyondDouble: return "leaves the line's figures beyond a double";
    case LineFault::belowBandLow: return "must not lie below the band's lower end";
    case LineFault::notFraction: return "must be a finite number above 0 and at most 1";
    case LineFault::beyondOneMetre: return "must be a finite number of 0 to 1 m";
    case LineFault::belowAbsoluteZero: return "must be a finite number of 0 K or more";
    case LineFault::noResistivityLeft: return "leaves the metal no resistivity by its temperature coefficient";
    }
    return "";
}

bool keeps(LineFault rule, double value)
{
    if (!std::isfinite(value)) return false;
    switch (rule) {
    case LineFault::notPositive: return value > 0;
    case LineFault::negative: return value >= 0;
    case LineFault::belowOne: return value >= 1;
    case LineFault::beyondFirstOrder: return value >= 0 && value <= firstOrderLossTangentAtMost;
    case LineFault::notFraction: return value > 0 && value <= 1;
    case LineFault::beyondOneMetre: return value >= 0 && value <= 1;
    case LineFault::belowAbsoluteZero: return value >= 0;
    default: return true;
    }
}

} // namespace

LineError::LineError(LineParameter parameter, LineFault fault)
    : CommandError(std::string(partOf(parameter).name) + " " + why(fault)), parameter_(parameter), fault_(fault)
{
}

void checkValue(LineParameter parameter, double value)
{
    const LineFault rule = partOf(parameter).rule;
    if (!keeps(rule, value)) {
        // A negative tangent or thickness is negative, not beyond its reach.
        const bool negativeTangent = rule == LineFault::beyondFirstOrder && value < 0;
        const bool negativeThickness = rule == LineFault::beyondOneMetre && value < 0;
        throw LineError(parameter, negativeTangent || negativeThickness ? LineFault::negative : rule);
    }
}

void checkMargins(SingleModeMargins margins)
{
    checkValue(LineParameter::marginAboveCutoff, margins.aboveCutoff);
    checkValue(LineParameter::marginBelowNext, margins.belowNextMode);
}

void checkBand(double low, double high)
{
    checkValue(LineParameter::bandLow, low);
    checkValue(LineParameter::bandHigh, high);
    if (high < low) throw LineError(LineParameter::bandHigh, LineFault::belowBandLow);
}

} // namespace common::lines
