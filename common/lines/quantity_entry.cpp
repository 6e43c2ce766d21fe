#include "common/lines/quantity_entry.hpp"

#include <array>
#include <charconv>
#include <cmath>
#include <optional>
#include <span>
#include <string>
#include <system_error>

namespace common::lines {

namespace {

std::string_view nameOf(Quantity quantity)
{
    switch (quantity) {
    case Quantity::length: return "a length";
    case Quantity::frequency: return "a frequency";
    case Quantity::conductivity: return "a conductivity";
    case Quantity::field: return "a field strength";
    case Quantity::impedance: return "an impedance";
    case Quantity::ratio: break;
    }
    return "a number";
}

// "m, cm, mm, um, µm, nm, mil or in".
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
    const std::size_t numberLength = static_cast<std::size_t>(end - entry.data());
    const std::string_view symbol = trimmed(entry.substr(numberLength));
    if (symbol.empty()) return number;
    const Unit* unit = unitNamed(quantity, symbol);
    if (unit == nullptr) throw notA(text, quantity);
    const std::optional<double> si = siValue(entry.substr(0, numberLength), *unit);
    if (!si || !std::isfinite(*si)) throw beyondDouble(text);
    return *si;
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
