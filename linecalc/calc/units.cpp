#include "linecalc/calc/units.hpp"

#include "linecalc/calc/shown_numbers.hpp"
#include "linecalc/calc/typed_entry.hpp"

#include <array>
#include <cmath>

namespace linecalc {

namespace {

// A mil is a thousandth of an inch, the inch 25.4 mm exactly.
constexpr std::array lengths{Unit{"мм", 1e-3}, Unit{"мкм", 1e-6}, Unit{"mil", 25.4e-6}, Unit{"дюйм", 25.4e-3},
                             Unit{"м", 1}};
constexpr std::array frequencies{Unit{"ГГц", 1e9}, Unit{"МГц", 1e6}, Unit{"кГц", 1e3}, Unit{"Гц", 1}};

} // namespace

std::span<const Unit> lengthUnits() { return lengths; }

std::span<const Unit> frequencyUnits() { return frequencies; }

std::string convertedText(std::string_view text, const Unit& from, const Unit& to)
{
    const std::optional<double> typed = typedNumber(text);
    if (!typed) return std::string(text);
    const double converted = *typed * from.inSi / to.inSi;
    if (!std::isfinite(converted)) return std::string(text);
    return typedText(converted);
}

} // namespace linecalc
