#pragma once

#include <string>

namespace common {

// General format with 15 significant digits: fixed notation for
// 0.0001 <= |value| < 1E15, scientific ("1.5E-7") otherwise; "0", "INF",
// "-INF", "NAN" for the special values.
std::string formatNumber(double value, char decimalSeparator);

// The same with the process-wide separator.
std::string formatNumber(double value);

} // namespace common
