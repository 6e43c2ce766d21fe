#pragma once

#include "common/errors.hpp"
#include "common/lines/units.hpp"

#include <optional>
#include <string>
#include <string_view>

namespace linecalc {

// The entries of the window's tabs, each of which a reading may refuse.
enum class Entry {
    innerRadius,
    outerRadius,
    broadWall,
    narrowWall,
    radius,
    permittivity,
    lossTangent,
    conductivity,
    roughness,
    frequency,
    length,
    breakdownField,
    bandFrom,
    bandTo,
    impedance,
    innerDiameter, // the coaxial line's sizes typed as diameters
    outerDiameter,
};

// The entry's caption as the window shows it, without its unit: "Частота f".
std::string_view entryCaption(Entry entry);

// An entry that cannot be read, or whose value the line cannot have; the
// message names the entry and says why, in Russian, in words that need not
// agree with the caption's gender or number: «Частота f»: значение должно
// быть больше нуля. A reason that is a predicate ("должна быть не меньше 1",
// "не может быть отрицательным") gets "значение" as its subject, its verb
// put in agreement with it; any other reason stands as given.
class EntryError : public common::CommandError {
public:
    EntryError(Entry entry, std::string_view reason);
    // The message's text after the caption: "значение должно быть больше нуля".
    static std::string phrased(std::string_view reason);
    Entry entry() const { return entry_; }

private:
    Entry entry_;
};

// A number as typed: blanks around, a sign, digits with "," or "." as the
// decimal point, an optional exponent ("1,5e-3"). The value, finite; none for
// anything else.
std::optional<double> typedNumber(std::string_view text);

// A unit as the window names it ("мкм"), and which unit it is.
struct Unit {
    std::string_view name;
    const common::lines::Unit* si;
};

// What a ratio (ε, tg δ) is typed in.
const Unit& noUnit();

// A number typed in a unit, as typedNumber reads it, in SI units: the unit
// applied to its decimal digits (common::lines::siValue); none for a text
// typedNumber refuses or a value beyond a double.
std::optional<double> typedSi(std::string_view text, const Unit& unit);

// An entry's text and the unit it is typed in.
struct TypedValue {
    std::string text;
    const Unit* unit = &noUnit();
};

// The entry's SI value, finite. Throws EntryError for a text that is empty,
// no number, or beyond a double, typed (1e-400 too) or in SI units.
double readValue(Entry entry, const TypedValue& typed);

// The value, or EntryError with the reason when it does not hold.
double require(Entry entry, double value, bool holds, std::string_view reason);

} // namespace linecalc
