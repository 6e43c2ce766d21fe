#pragma once

#include "common/checked.hpp"

#include <string_view>

namespace common {

// circguide's entry: blanks around, a sign, digits with the given decimal
// separator, an optional exponent whose digits may be missing ("1e" is 1).
// Throws ConversionError for anything else and for a value beyond the extended
// range; a value beyond the double range overflows only when stored.
Ext readCircNumber(std::string_view text, char decimalSeparator);
Ext readCircNumber(std::string_view text); // process-wide separator

// coaxrect's entry: leading blanks, a sign, digits with an optional full stop
// ("5." allowed), an optional exponent with at least one digit, nothing after.
// Regional settings play no part. Throws ConversionError for a malformed text;
// a power of ten of 5120 or more gives infinity (or 0 for a negative power);
// a smaller power that leaves the extended range throws FloatError(overflow).
Ext readCoaxNumber(std::string_view text);

} // namespace common
