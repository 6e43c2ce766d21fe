#include "cli/press_displays.hpp"

#include "common/decimal_separator.hpp"

#include <algorithm>
#include <stdexcept>

namespace waveguide_sweep {

namespace {

// The calculations show numbers with the separator the entries read; a
// script's output must not depend on the regional settings. The number
// display writes no other character that could be taken for it.
void useFullStop(std::string& shown)
{
    const char separator = common::decimalSeparator();
    if (separator != '.') std::replace(shown.begin(), shown.end(), separator, '.');
}

} // namespace

void KeptCaption::setCaption(const std::string& text)
{
    text_ = text;
    useFullStop(text_);
}

void KeptLine::append(const std::string& line)
{
    text_ = line;
    useFullStop(text_);
}

void ListRows::take(std::size_t column, const std::string& line)
{
    if (taken_[column]) throw std::logic_error("a list got a second line before the point's other lists got theirs");
    fields_[column] = line;
    useFullStop(fields_[column]);
    taken_[column] = true;
    if (++takenCount_ < columns_.size()) return;
    const std::string_view row[] = {fields_[0], fields_[1], fields_[2]};
    output_.row(row);
    taken_ = {};
    takenCount_ = 0;
}

} // namespace waveguide_sweep
