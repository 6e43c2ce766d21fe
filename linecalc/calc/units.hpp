#pragma once

#include "common/lines/units.hpp"
#include "linecalc/calc/typed_entry.hpp"

#include <span>
#include <string>
#include <string_view>

namespace linecalc {

// The units of the geometry, the section's length and the frequency, the
// default first: мм, мкм, mil, дюйм, м; ГГц, МГц, кГц, Гц.
std::span<const Unit> lengthUnits();
std::span<const Unit> frequencyUnits();

// The unit of that name among those; std::logic_error for a name they lack.
const Unit& unitNamed(std::span<const Unit> units, std::string_view name);

// The one unit of an entry that has no unit box (ε and tg δ none, σ См/м,
// Δ мкм, E МВ/м, Z0 Ом): what its caption names and its text is read in,
// from this one place. std::logic_error for an entry with a unit box.
const Unit& fixedUnit(Entry entry);

} // namespace linecalc
