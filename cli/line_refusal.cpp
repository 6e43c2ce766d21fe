#include "cli/line_refusal.hpp"

#include <array>

namespace waveguide_sweep {

namespace {

using common::lines::LineFault;
using common::lines::LineParameter;

struct Refusal {
    LineParameter parameter;
    LineFault fault;
    const char* text;
};

constexpr std::array refusals{
    Refusal{LineParameter::innerRadius, LineFault::notPositive, "--a: the inner conductor's radius must be above zero"},
    Refusal{LineParameter::outerRadius, LineFault::notPositive, "--b: the outer conductor's radius must be above zero"},
    Refusal{LineParameter::outerRadius, LineFault::notAboveInnerRadius,
            "--b: the outer conductor's radius must be above the inner one --a"},
    Refusal{LineParameter::broadWall, LineFault::notPositive, "--a: the broad wall must be wider than zero"},
    Refusal{LineParameter::broadWall, LineFault::beyondDouble,
            "--a: the broad wall leaves the guide's cutoffs beyond a double"},
    Refusal{LineParameter::narrowWall, LineFault::notPositive, "--b: the narrow wall must be higher than zero"},
    Refusal{LineParameter::narrowWall, LineFault::widerThanBroadWall,
            "--b: the narrow wall must be no wider than the broad wall --a; a guide on its side is the same guide "
            "with --a and --b swapped"},
    Refusal{LineParameter::radius, LineFault::notPositive, "--radius: the radius must be above zero"},
    Refusal{LineParameter::radius, LineFault::beyondDouble,
            "--radius: the radius leaves the guide's cutoffs beyond a double"},
    Refusal{LineParameter::permittivity, LineFault::belowOne,
            "--er: the filling's relative permittivity must be at least 1"},
    Refusal{LineParameter::lossTangent, LineFault::negative, "--tand: the filling's loss tangent cannot be negative"},
    Refusal{LineParameter::lossTangent, LineFault::beyondFirstOrder,
            "--tand: the filling's loss tangent must be at most 0.1: the losses are first order in it, 0.12 % off "
            "there and more beyond"},
    Refusal{LineParameter::conductivity, LineFault::notPositive, "--sigma: the walls' conductivity must be above zero"},
    Refusal{LineParameter::roughness, LineFault::negative, "--roughness: the walls' RMS roughness cannot be negative"},
    Refusal{LineParameter::frequency, LineFault::notPositive, "--f: the frequency must be above zero"},
    Refusal{LineParameter::length, LineFault::negative, "--length: the length cannot be negative"},
    Refusal{LineParameter::breakdownField, LineFault::notPositive, "--ebd: the breakdown field must be above zero"},
    Refusal{LineParameter::impedance, LineFault::notPositive, "--z0: the impedance must be above zero"},
    Refusal{LineParameter::bandLow, LineFault::notPositive, "--band: the band must lie above zero"},
    Refusal{LineParameter::marginAboveCutoff, LineFault::belowOne,
            "--above-cutoff: the band's low end cannot lie below TE11's cutoff: the margin must be at least 1"},
    Refusal{LineParameter::marginBelowNext, LineFault::notFraction,
            "--below-next: the band's high end cannot lie above TM01's cutoff: the margin must be above 0 and at "
            "most 1"},
    Refusal{LineParameter::impedance, LineFault::beyondDouble,
            "--z0: no coaxial line of doubles has that impedance and radius"},
};

} // namespace

std::string refusalText(const common::lines::LineError& error)
{
    for (const Refusal& refusal : refusals)
        if (refusal.parameter == error.parameter() && refusal.fault == error.fault()) return refusal.text;
    // A refusal this table lacks still says what the physics said.
    return error.what();
}

} // namespace waveguide_sweep
