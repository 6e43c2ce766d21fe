#include "common/number_entry.hpp"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string_view>

namespace {

// Rejection and overflow are the expected outcomes of most inputs.
std::optional<long double> readOrNothing(std::string_view text)
{
    try {
        return common::readCoaxNumber(text).value();
    } catch (const common::CommandError&) {
        return std::nullopt;
    }
}

// Every text coaxrect accepts is one circguide accepts with a full stop; where
// coaxrect scales to a finite non-zero value both must agree. A circguide
// error here escapes and is reported.
void checkAgainstCirc(std::string_view text, long double value)
{
    if (std::isnan(value)) std::abort();
    if (std::isinf(value) || value == 0) return;
    if (common::readCircNumber(text, '.').value() != value) std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    if (const auto value = readOrNothing(text)) checkAgainstCirc(text, *value);
    return 0;
}
