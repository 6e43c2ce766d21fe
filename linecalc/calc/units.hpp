#pragma once

#include "common/lines/units.hpp"
#include "linecalc/calc/typed_entry.hpp"

#include <span>
#include <string>
#include <string_view>

namespace linecalc {

// The units of the geometry, the section's length, the frequency, the walls'
// roughness, the breakdown field and the conductivity, the default first:
// мм, мкм, mil, дюйм, м; ГГц, МГц, кГц, Гц; мкм, нм, мм; МВ/м, кВ/мм, кВ/см,
// В/м; См/м, МСм/м. Each is a unit of common::lines' one table.
std::span<const Unit> lengthUnits();
std::span<const Unit> frequencyUnits();
std::span<const Unit> roughnessUnits();
std::span<const Unit> fieldUnits();
std::span<const Unit> conductivityUnits();

// The unit of that name among those; std::logic_error for a name they lack.
const Unit& unitNamed(std::span<const Unit> units, std::string_view name);

// The one unit of an entry that has no unit box (ε and tg δ none, Z0 Ом):
// what its caption names and its text is read in, from this one place.
// std::logic_error for an entry with a unit box.
const Unit& fixedUnit(Entry entry);

} // namespace linecalc
