#pragma once

#include <span>
#include <string>
#include <string_view>

namespace linecalc {

// A unit a value may be typed in, and how many SI units it is.
struct Unit {
    std::string_view name;
    double inSi;
};

// The units of the geometry, the section's length and the frequency, the
// default first: мм, мкм, mil, дюйм, м; ГГц, МГц, кГц, Гц.
std::span<const Unit> lengthUnits();
std::span<const Unit> frequencyUnits();

// A typed value's text once its unit box changes from one unit to another:
// the same quantity, in twelve significant digits, which keeps a value typed in one unit the same typed in another. A text that
// is no number stays as it is typed, for the mark on it to stay too.
std::string convertedText(std::string_view text, const Unit& from, const Unit& to);

} // namespace linecalc
