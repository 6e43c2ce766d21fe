#pragma once

#include <string>

namespace linecalc {

// A result as the window shows it: seven significant digits, the user's
// decimal separator, a power of ten written out ("1,498962·10⁸") beyond the
// range fixed notation reads well in; "∞" for an infinity, "—" for a value
// that is not there (NaN).
std::string shownNumber(double value);

// A value put back into an entry (a unit changed, a synthesis applied): twelve
// significant digits, the user's decimal separator, as an engineer would type it.
std::string typedText(double value);

// A number's text with its "." the user's decimal separator.
std::string withDecimalSeparator(std::string text);

} // namespace linecalc
