#include "linecalc/calc/units.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>

namespace linecalc {

namespace {

using common::lines::Quantity;

const common::lines::Unit& si(Quantity quantity, std::string_view symbol)
{
    if (const common::lines::Unit* unit = common::lines::unitNamed(quantity, symbol)) return *unit;
    throw std::logic_error("no unit " + std::string(symbol));
}

} // namespace

std::span<const Unit> lengthUnits()
{
    static const std::array units{Unit{"мм", &si(Quantity::length, "mm")}, Unit{"мкм", &si(Quantity::length, "um")},
                                  Unit{"mil", &si(Quantity::length, "mil")}, Unit{"дюйм", &si(Quantity::length, "in")},
                                  Unit{"м", &si(Quantity::length, "m")}};
    return units;
}

std::span<const Unit> frequencyUnits()
{
    static const std::array units{Unit{"ГГц", &si(Quantity::frequency, "GHz")},
                                  Unit{"МГц", &si(Quantity::frequency, "MHz")},
                                  Unit{"кГц", &si(Quantity::frequency, "kHz")},
                                  Unit{"Гц", &si(Quantity::frequency, "Hz")}};
    return units;
}

std::span<const Unit> roughnessUnits()
{
    static const std::array units{Unit{"мкм", &si(Quantity::length, "um")}, Unit{"нм", &si(Quantity::length, "nm")},
                                  Unit{"мм", &si(Quantity::length, "mm")}};
    return units;
}

std::span<const Unit> fieldUnits()
{
    static const std::array units{Unit{"МВ/м", &si(Quantity::field, "MV/m")}, Unit{"кВ/мм", &si(Quantity::field, "kV/mm")},
                                  Unit{"кВ/см", &si(Quantity::field, "kV/cm")}, Unit{"В/м", &si(Quantity::field, "V/m")}};
    return units;
}

std::span<const Unit> conductivityUnits()
{
    static const std::array units{Unit{"См/м", &si(Quantity::conductivity, "S/m")},
                                  Unit{"МСм/м", &si(Quantity::conductivity, "MS/m")}};
    return units;
}

const Unit& unitNamed(std::span<const Unit> units, std::string_view name)
{
    const auto found = std::ranges::find(units, name, &Unit::name);
    if (found == units.end()) throw std::logic_error("no unit " + std::string(name));
    return *found;
}

const Unit& fixedUnit(Entry entry)
{
    static const Unit ohm{"Ом", &si(Quantity::impedance, "ohm")};
    switch (entry) {
    case Entry::impedance: return ohm;
    case Entry::permittivity:
    case Entry::lossTangent: return noUnit();
    default: throw std::logic_error("an entry with a unit box has no fixed unit");
    }
}

} // namespace linecalc
