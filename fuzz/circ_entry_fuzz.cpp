#include "common/number_entry.hpp"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

namespace {

// Rejection is the expected outcome of most inputs.
std::optional<long double> readOrNothing(std::string_view text, char separator)
{
    try {
        return common::readCircNumber(text, separator).value();
    } catch (const common::CommandError&) {
        return std::nullopt;
    }
}

bool sameValue(long double a, long double b) { return a == b && std::signbit(a) == std::signbit(b); }

// An accepted text reads the same with blanks added around it, and with its
// separator swapped for the other one (an accepted text holds no other); a
// re-read that throws escapes and is reported as well.
void checkConsistent(std::string_view text, char separator, long double value)
{
    if (!std::isfinite(value)) std::abort();
    const std::string padded = " " + std::string(text) + " ";
    if (!sameValue(common::readCircNumber(padded, separator).value(), value)) std::abort();
    const char other = separator == '.' ? ',' : '.';
    std::string swapped(text);
    for (char& c : swapped) {
        if (c == separator) c = other;
    }
    if (!sameValue(common::readCircNumber(swapped, other).value(), value)) std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    for (const char separator : {'.', ','}) {
        if (const auto value = readOrNothing(text, separator)) checkConsistent(text, separator, *value);
    }
    return 0;
}
