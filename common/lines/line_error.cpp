#include "common/lines/line_error.hpp"

#include <array>
#include <cmath>
#include <string>

namespace common::lines {

namespace {

struct Part {
    const char* name; // as a log reads it
    LineFault rule;   // the fault its value alone can have
};

constexpr std::array<Part, 14> parts{{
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
        // A negative tangent is negative, not beyond the first order.
        const bool negativeTangent = rule == LineFault::beyondFirstOrder && value < 0;
        throw LineError(parameter, negativeTangent ? LineFault::negative : rule);
    }
}

} // namespace common::lines
