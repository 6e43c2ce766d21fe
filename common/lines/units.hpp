#pragma once

#include <optional>
#include <span>
#include <string_view>

namespace common::lines {

// What a value stands for, which decides the units it may carry.
enum class Quantity {
    length,       // m, cm, mm, um or µm, nm, mil, in
    frequency,    // Hz, kHz, MHz, GHz, THz
    conductivity, // S/m, MS/m
    field,        // V/m, kV/cm, kV/mm, MV/m
    impedance,    // ohm
    ratio,        // no unit
};

// A unit of a quantity: a number in it is number * factor * 10^powerOfTen in
// SI units. Both apply to the number's decimal digits before they are rounded
// to a double, so that "8.2 GHz" is the double nearest 8.2e9 and "0.75 in" the
// one nearest 0.01905, not a product of two roundings.
struct Unit {
    std::string_view symbol;
    Quantity quantity;
    int powerOfTen = 0;
    int factor = 1;
};

// The units of a quantity, its SI unit first; none for a ratio.
std::span<const Unit> unitsOf(Quantity quantity);

// The unit of that symbol among a quantity's; none for one it lacks.
const Unit* unitNamed(Quantity quantity, std::string_view symbol);

// The SI value of a number typed in a unit: `number` a decimal text as
// std::from_chars reads it whole ("22.86", "1e-3", "-.5"); none for any other
// text and for a value beyond a double, in the unit or in SI.
std::optional<double> siValue(std::string_view number, const Unit& unit);

// A value (SI) in a unit: divided by the unit's size in long double, then
// rounded to a double.
double inUnit(double si, const Unit& unit);

} // namespace common::lines
