#include "common/lines/quantity_entry.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <system_error>

namespace common::lines {

namespace {

// A unit and how it makes SI: times factor 10^powerOfTen. The power of ten
// goes into the number's exponent before it is read, so that "8.2GHz" is the
// double nearest 8.2e9 and "1.2mm" the one nearest 1.2e-3.
struct Unit {
    std::string_view symbol;
    int powerOfTen;
    double factor = 1;
};

// The inch is 25.4 mm exactly (international yard and pound agreement, 1959).
constexpr std::array lengthUnits = {Unit{"m", 0},  Unit{"mm", -3}, Unit{"um", -6},        Unit{"µm", -6},
                                    Unit{"nm", -9}, Unit{"mil", -7, 254}, Unit{"in", -4, 254}};
constexpr std::array frequencyUnits = {Unit{"Hz", 0}, Unit{"kHz", 3}, Unit{"MHz", 6}, Unit{"GHz", 9},
                                       Unit{"THz", 12}};
constexpr std::array conductivityUnits = {Unit{"S/m", 0}};
constexpr std::array fieldUnits = {Unit{"V/m", 0}, Unit{"kV/cm", 5}, Unit{"MV/m", 6}};

std::span<const Unit> unitsOf(Quantity quantity)
{
    switch (quantity) {
    case Quantity::length: return lengthUnits;
    case Quantity::frequency: return frequencyUnits;
    case Quantity::conductivity: return conductivityUnits;
    case Quantity::field: return fieldUnits;
    case Quantity::ratio: break;
    }
    return {};
}

std::string_view nameOf(Quantity quantity)
{
    switch (quantity) {
    case Quantity::length: return "a length";
    case Quantity::frequency: return "a frequency";
    case Quantity::conductivity: return "a conductivity";
    case Quantity::field: return "a field strength";
    case Quantity::ratio: break;
    }
    return "a number";
}

// "m, mm, um, µm, nm, mil or in".
std::string unitList(std::span<const Unit> units)
{
    std::string list;
    for (std::size_t k = 0; k < units.size(); ++k) {
        if (k > 0) list += k + 1 == units.size() ? " or " : ", ";
        list += units[k].symbol;
    }
    return list;
}

QuantityError notA(std::string_view text, Quantity quantity)
{
    const std::span<const Unit> units = unitsOf(quantity);
    std::string message = "'" + std::string(text) + "' is not " + std::string(nameOf(quantity));
    if (!units.empty()) message += ": expected a number with " + unitList(units);
    return QuantityError(message);
}

QuantityError beyondDouble(std::string_view text)
{
    return QuantityError("'" + std::string(text) + "' is beyond the range of a double");
}

// The number's text (one from_chars has read whole, not zero) times
// 10^power, read again with the power in its exponent; nothing beyond a double.
std::optional<double> scaledByPowerOfTen(std::string_view number, int power)
{
    const std::size_t e = number.find_first_of("eE");
    long long exponent = 0;
    if (e != std::string_view::npos) {
        std::string_view digits = number.substr(e + 1);
        if (digits.starts_with('+')) digits.remove_prefix(1);
        // A value of a double with an exponent near a long long's end would
        // need more digits than a text can hold.
        if (std::from_chars(digits.data(), digits.data() + digits.size(), exponent).ec != std::errc() ||
            exponent > std::numeric_limits<int>::max() || exponent < std::numeric_limits<int>::min())
            return std::nullopt;
    }
    const std::string shifted = std::string(number.substr(0, e)) + "e" + std::to_string(exponent + power);
    double value = 0;
    if (std::from_chars(shifted.data(), shifted.data() + shifted.size(), value).ec != std::errc()) return std::nullopt;
    return value;
}

std::string_view trimmed(std::string_view text)
{
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

} // namespace

double readQuantity(std::string_view text, Quantity quantity)
{
    const std::string_view entry = trimmed(text);
    double number = 0;
    const auto [end, fault] = std::from_chars(entry.data(), entry.data() + entry.size(), number);
    if (fault == std::errc::result_out_of_range) throw beyondDouble(text);
    if (fault != std::errc() || !std::isfinite(number)) throw notA(text, quantity);
    const std::size_t numberLength = static_cast<std::size_t>(end - entry.data());
    const std::string_view symbol = trimmed(entry.substr(numberLength));
    if (symbol.empty()) return number;
    const std::span<const Unit> units = unitsOf(quantity);
    const auto unit = std::find_if(units.begin(), units.end(), [symbol](const Unit& u) { return u.symbol == symbol; });
    if (unit == units.end()) throw notA(text, quantity);
    if (number == 0) return number * unit->factor;
    const std::optional<double> scaled = scaledByPowerOfTen(entry.substr(0, numberLength), unit->powerOfTen);
    if (!scaled || !std::isfinite(*scaled * unit->factor)) throw beyondDouble(text);
    return *scaled * unit->factor;
}

QuantityRange readQuantityRange(std::string_view text, Quantity quantity)
{
    const std::size_t colon = text.find(':');
    if (colon == std::string_view::npos)
        throw QuantityError("'" + std::string(text) + "' is no range: expected LOW:HIGH, e.g. 8.2GHz:12.4GHz");
    const QuantityRange range{readQuantity(text.substr(0, colon), quantity),
                              readQuantity(text.substr(colon + 1), quantity)};
    if (range.low > range.high)
        throw QuantityError("'" + std::string(text) + "' is upside down: its low end is above its high end");
    return range;
}

std::string exactText(double value)
{
    std::array<char, 32> digits{};
    const auto end = std::to_chars(digits.data(), digits.data() + digits.size(), value).ptr;
    return std::string(digits.data(), end);
}

} // namespace common::lines
