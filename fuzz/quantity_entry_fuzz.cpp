#include "fuzz_checks.hpp"
#include "common/lines/quantity_entry.hpp"

#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string_view>
#include <system_error>

// Any bytes as the text of each quantity: a finite value or a QuantityError,
// no other exception; the value's exact text reads back as the same double.
// A range is two such values, low first, or a refusal. In every unit, a value
// read from the text and given back in the unit is the number typed, to the
// double's last bit or two (its long double division rounds twice).
namespace {

using fuzz_checks::check;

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

void checkUnits(std::string_view text, common::lines::Quantity quantity)
{
    using namespace common::lines;
    double typed = 0;
    const auto [end, fault] = std::from_chars(text.data(), text.data() + text.size(), typed);
    const bool readWhole = end == text.data() + text.size() && fault == std::errc();
    for (const Unit& unit : unitsOf(quantity)) {
        const std::optional<double> si = siValue(text, unit);
        if (!si) continue;
        check(readWhole && !std::isnan(*si));
        if (!std::isnormal(*si) || !std::isnormal(typed)) continue;
        const double back = inUnit(*si, unit);
        check(std::abs(back - typed) <= 4 * std::abs(std::nextafter(typed, 0.0) - typed));
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using common::lines::Quantity;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    for (const Quantity quantity :
         {Quantity::length, Quantity::frequency, Quantity::conductivity, Quantity::field, Quantity::impedance,
          Quantity::ratio}) {
        checkQuantity(text, quantity);
        checkUnits(text, quantity);
    }
    return 0;
}
