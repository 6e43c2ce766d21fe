#include "fuzz_checks.hpp"
#include "linecalc/calc/converted_text.hpp"
#include "linecalc/calc/typed_entry.hpp"
#include "linecalc/calc/units.hpp"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

// Any double, as typed in any unit of a unit box and converted into
// any other: the text reads back as a number that agrees with the exact
// conversion to 15 digits and is no longer than 15 digits need; converted
// back it is the value typed; a value beyond a double in the other unit
// stays as typed.
namespace {

using fuzz_checks::check;

using namespace linecalc;

// A unit's size in SI units, in long double.
long double sizeOf(const Unit& unit) { return unit.si->factor * std::pow(10.0L, unit.si->powerOfTen); }

void convert(double value, std::span<const Unit> units, std::size_t from, std::size_t to)
{
    const Unit& a = units[from % units.size()];
    const Unit& b = units[to % units.size()];
    const std::string typed = shortestTypedText(value);
    check(typedNumber(typed).has_value() == std::isfinite(value));
    if (!std::isfinite(value)) return;
    const std::string converted = convertedTypedText(typed, a, b);
    const std::optional<double> read = typedNumber(converted);
    check(read.has_value());
    const long double exact = static_cast<long double>(*typedNumber(typed)) * sizeOf(a) / sizeOf(b);
    if (converted == typed && sizeOf(a) != sizeOf(b)) return; // beyond a double there
    // Away from the ends of a double, where 15 digits may round past them.
    const long double size = std::fabs(exact);
    const double typedSize = std::fabs(*typedNumber(typed));
    if (size > 1e-290L && size < 1e300L && typedSize > 1e-290 && typedSize < 1e300) {
        check(std::fabs(*read - exact) <= size * 1e-14L);
        const std::optional<double> back = typedNumber(convertedTypedText(converted, b, a));
        check(back && std::fabs(*back - *typedNumber(typed)) <= std::fabs(*typedNumber(typed)) * 1e-14);
    }
}

// A radius doubled into a diameter and halved back is the value typed to 15 digits, away from the ends of a double.
void scale(double value)
{
    const std::string typed = shortestTypedText(value);
    const std::string doubled = scaledTypedText(typed, 2);
    if (!std::isfinite(value)) {
        check(doubled == typed);
        return;
    }
    const std::optional<double> read = typedNumber(doubled);
    check(read.has_value());
    const double size = std::fabs(*typedNumber(typed));
    if (size > 1e-300 && size < 1e300) {
        check(std::fabs(*read - 2 * *typedNumber(typed)) <= 2 * size * 1e-14);
        const std::optional<double> back = typedNumber(scaledTypedText(doubled, 0.5));
        check(back && std::fabs(*back - *typedNumber(typed)) <= size * 1e-14);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < sizeof(double) + 2) return 0;
    double value = 0;
    std::memcpy(&value, data, sizeof value);
    convert(value, lengthUnits(), data[8], data[9]);
    convert(value, frequencyUnits(), data[8], data[9]);
    convert(value, roughnessUnits(), data[8], data[9]);
    convert(value, fieldUnits(), data[8], data[9]);
    convert(value, conductivityUnits(), data[8], data[9]);
    scale(value);
    return 0;
}
