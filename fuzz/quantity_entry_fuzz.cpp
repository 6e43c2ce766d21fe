#include "common/lines/quantity_entry.hpp"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

// Any bytes as the text of each quantity: a finite value or a QuantityError,
// no other exception; the value's exact text reads back as the same double.
// A range is two such values, low first, or a refusal.
namespace {

void check(bool holds)
{
    if (!holds) std::abort();
}

void checkQuantity(std::string_view text, common::lines::Quantity quantity)
{
    using namespace common::lines;
    try {
        const double value = readQuantity(text, quantity);
        check(std::isfinite(value));
        const double again = readQuantity(exactText(value), quantity);
        check(again == value && std::signbit(again) == std::signbit(value));
    } catch (const QuantityError&) {
    }
    try {
        const QuantityRange range = readQuantityRange(text, quantity);
        check(std::isfinite(range.low) && std::isfinite(range.high) && range.low <= range.high);
    } catch (const QuantityError&) {
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using common::lines::Quantity;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    for (const Quantity quantity :
         {Quantity::length, Quantity::frequency, Quantity::conductivity, Quantity::field, Quantity::ratio})
        checkQuantity(text, quantity);
    return 0;
}
