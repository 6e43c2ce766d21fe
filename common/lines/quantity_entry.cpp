#include "common/lines/quantity_entry.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <span>
#include <system_error>

namespace common::lines {

namespace {

// A unit and how it makes SI: a power of ten is divided out (or multiplied in)
// as one correctly rounded step, so that "1.2mm" is the double nearest 1.2 / 1000.
struct Unit {
    std::string_view symbol;
    double factor;    // multiplied in
    double divisor;   // divided out
};

// The inch is 25.4 mm exactly (international yard and pound agreement, 1959).
constexpr std::array lengthUnits = {Unit{"m", 1, 1},       Unit{"mm", 1, 1e3},     Unit{"um", 1, 1e6},
                                    Unit{"µm", 1, 1e6},    Unit{"nm", 1, 1e9},     Unit{"mil", 0.0254, 1e3},
                                    Unit{"in", 0.0254, 1}};
constexpr std::array frequencyUnits = {Unit{"Hz", 1, 1}, Unit{"kHz", 1e3, 1}, Unit{"MHz", 1e6, 1},
                                       Unit{"GHz", 1e9, 1}, Unit{"THz", 1e12, 1}};
constexpr std::array conductivityUnits = {Unit{"S/m", 1, 1}};
constexpr std::array fieldUnits = {Unit{"V/m", 1, 1}, Unit{"kV/cm", 1e5, 1}, Unit{"MV/m", 1e6, 1}};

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
    const std::string_view symbol = trimmed(entry.substr(static_cast<std::size_t>(end - entry.data())));
    if (symbol.empty()) return number;
    const std::span<const Unit> units = unitsOf(quantity);
    const auto unit = std::find_if(units.begin(), units.end(), [symbol](const Unit& u) { return u.symbol == symbol; });
    if (unit == units.end()) throw notA(text, quantity);
    const double value = number * unit->factor / unit->divisor;
    if (!std::isfinite(value)) throw beyondDouble(text);
    return value;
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
