#pragma once

// The rule by which a manual page reads whole without Russian: each Russian
// text is followed by its English in parentheses. A Russian text is a quoted
// one ("...") holding a Cyrillic letter, else a run of Cyrillic words (with
// the blanks, digits, Latin words, hyphens, "№" and "…" between them, and
// ending in a Cyrillic letter or "…"); after it and its
// closing quote, "(" and a Latin letter must follow, blanks allowed between.

#include <string>
#include <vector>

namespace doc_tests {

// The Russian texts of a rendered line that no English follows, as UTF-8.
std::vector<std::string> unglossedTexts(const std::string& line);

} // namespace doc_tests
