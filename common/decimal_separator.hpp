#pragma once

namespace common {

// The user's decimal separator, shared by the number display and the entries.
// The window layer sets it from the regional settings; "." until then.
char decimalSeparator();
void setDecimalSeparator(char separator);

} // namespace common
