#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace common {

// The message box title: the executable's file name without folder and
// extension, capitalised ("/usr/bin/circguide" gives "Circguide").
std::string errorReportTitle(std::string_view executablePath);

// The message box text: the message, with "." added when its last character
// sorts above "." (a digit or a letter, Cyrillic included).
std::string errorReportText(std::string_view message);

// The length, in characters, of the part of a message a report may shorten
// to fit the screen: the text in its first quotes, '…' or «…», up to the last
// closing mark of their kind, as an entry or a file is quoted; the whole
// message when nothing is quoted.
std::size_t quoteLength(std::string_view message);

// The message with that part cut down to its first and last characters,
// `kept` in all, with "…" between them; as it is when the part is no longer.
// A character is a UTF-8 code point: none is cut in two.
std::string withQuoteShortened(std::string_view message, std::size_t kept);

} // namespace common
