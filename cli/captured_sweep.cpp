#include "cli/captured_sweep.hpp"

#include "common/decimal_separator.hpp"

#include <algorithm>

namespace waveguide_sweep {

namespace {

// The calculations show numbers with the separator the entries read; a
// script's output must not depend on the regional settings. The number
// display writes no other character that could be taken for it.
std::string withFullStop(std::string shown)
{
    const char separator = common::decimalSeparator();
    if (separator != '.') std::replace(shown.begin(), shown.end(), separator, '.');
    return shown;
}

} // namespace

void KeptCaption::setCaption(const std::string& text) { text_ = withFullStop(text); }

void KeptLines::append(const std::string& line) { lines_.push_back(withFullStop(line)); }

} // namespace waveguide_sweep
