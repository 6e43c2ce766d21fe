#pragma once

#include <string>
#include <string_view>

namespace common {

// The message box title: the executable's file name without folder and
// extension, capitalised ("/usr/bin/circguide" gives "Circguide").
std::string errorReportTitle(std::string_view executablePath);

// The message box text: the message, with "." added when its last character
// sorts above "." (a digit or a letter, Cyrillic included).
std::string errorReportText(std::string_view message);

} // namespace common
