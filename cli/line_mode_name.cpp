/*
 * Reads a mode's name into its kind and two indices, and refuses any other text with one message
 * that quotes it. With a comma each side is a whole index; without one, exactly two characters
 * must follow the kind, one an index.
 */
#include "cli/line_mode_name.hpp"

#include "common/lines/quantity_entry.hpp"

#include <charconv>
#include <optional>
#include <string>
#include <system_error>

namespace waveguide_sweep {

namespace {

// An index of digits alone, within an int.
std::optional<int> indexOf(std::string_view digits)
{
    int index = 0;
    const char* end = digits.data() + digits.size();
    const auto [last, fault] = std::from_chars(digits.data(), end, index);
    // from_chars stops at the first character it cannot use, so "1x" is caught by `last`, an
    // overflow by `fault`. It accepts a minus sign and would read "-0" as 0, hence the last test.
    if (digits.empty() || fault != std::errc() || last != end || digits.front() == '-') return std::nullopt;
    return index;
}

} // namespace

ModeName readModeName(std::string_view text)
{
    const auto refused = [text] {
        std::string message = "'"; // appended, not added up: gcc 12's -O3 warns of a false -Wrestrict at "'" + text
        message.append(text).append("' is no mode: expected TE or TM and two indices, e.g. TE10, TM11, TE12,1");
        return common::lines::QuantityError(message);
    };
    // A text shorter than two characters gives a shorter kind and is refused, so the substr(2)
    // below cannot throw.
    const std::string_view kind = text.substr(0, 2);
    if (kind != "TE" && kind != "TM") throw refused();
    const std::string_view indices = text.substr(2);
    const std::size_t comma = indices.find(',');
    const bool apart = comma != std::string_view::npos;
    if (!apart && indices.size() != 2) throw refused();
    const std::optional<int> first = indexOf(apart ? indices.substr(0, comma) : indices.substr(0, 1));
    // "TE12,1" gives 12 and 1. In "TE1,2,3" this part is "2,3", which indexOf refuses.
    const std::optional<int> second = indexOf(apart ? indices.substr(comma + 1) : indices.substr(1));
    if (!first || !second) throw refused();
    return {kind == "TE" ? common::ModeKind::TE : common::ModeKind::TM, *first, *second};
}

} // namespace waveguide_sweep
