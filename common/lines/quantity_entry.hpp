#pragma once

#include "common/errors.hpp"
#include "common/lines/units.hpp"

#include <string>
#include <string_view>

namespace common::lines {

// A text that is no value of its quantity; the message says why and names the
// text, for the caller to put the option's or the box's name before it.
class QuantityError : public CommandError {
public:
    using CommandError::CommandError;
};

// A value as an engineer types it: a number, "." as the decimal point
// whatever the regional settings, then optionally blanks and one of the
// quantity's units, exactly as units.hpp spells them ("18 GHz", "0.5µm", "50mil");
// a bare number is in SI units (m, Hz, S/m, V/m). Blanks around are allowed.
// Returns the SI value, finite; throws QuantityError for anything else,
// including NaN, infinities, an empty text and a value beyond a double
// before or after its unit is applied.
double readQuantity(std::string_view text, Quantity quantity);

struct QuantityRange {
    double low;
    double high;
};

// Two values of one quantity as "LOW:HIGH" ("8.2GHz:12.4GHz"), low <= high;
// throws QuantityError as readQuantity does, and for a range upside down.
QuantityRange readQuantityRange(std::string_view text, Quantity quantity);

// The shortest decimal text of a finite value that readQuantity reads back
// as the same double, "." whatever the regional settings: "0.02286".
std::string exactText(double value);

} // namespace common::lines
