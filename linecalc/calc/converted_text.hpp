#pragma once

#include "linecalc/calc/units.hpp"

#include <string>
#include <string_view>

namespace linecalc {

// A typed value's text once its unit box changes from one unit to another:
// the same quantity in the shortest text whose value agrees with it to 15
// significant digits, all a double holds for sure. The conversion's own
// rounding (4400.000000000001 мкм) is no part of what was typed, and a value
// that travels through units comes back as it was typed: 4,4 мм stays 4,4.
// A text that is no number, or whose value is beyond a double in the other
// unit, stays as it is typed, for the mark on it to stay too.
std::string convertedTypedText(std::string_view text, const Unit& from, const Unit& to);

// A typed value's text times an exact factor (2 or 1/2: a radius to a
// diameter and back) as convertedTypedText writes it; a text that is no
// number, or whose value leaves a double, stays as it is typed.
std::string scaledTypedText(std::string_view text, double factor);

// The shortest text of the value as convertedTypedText writes it, with the
// user's decimal separator: 15 significant digits at most.
std::string shortestTypedText(double value);

} // namespace linecalc
