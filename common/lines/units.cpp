#include "common/lines/units.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>
#include <system_error>

namespace common::lines {

namespace {

using enum Quantity;

// The inch is 25.4 mm exactly (international yard and pound agreement, 1959),
// the mil a thousandth of it.
constexpr std::array lengthUnits = {Unit{"m", length},           Unit{"cm", length, -2},
                                    Unit{"mm", length, -3},      Unit{"um", length, -6},
                                    Unit{"µm", length, -6},      Unit{"nm", length, -9},
                                    Unit{"mil", length, -7, 254}, Unit{"in", length, -4, 254}};
constexpr std::array frequencyUnits = {Unit{"Hz", frequency}, Unit{"kHz", frequency, 3}, Unit{"MHz", frequency, 6},
                                       Unit{"GHz", frequency, 9}, Unit{"THz", frequency, 12}};
constexpr std::array conductivityUnits = {Unit{"S/m", conductivity}, Unit{"MS/m", conductivity, 6}};
constexpr std::array fieldUnits = {Unit{"V/m", field}, Unit{"kV/cm", field, 5}, Unit{"kV/mm", field, 6},
                                   Unit{"MV/m", field, 6}};
constexpr std::array impedanceUnits = {Unit{"ohm", impedance}};

struct Decimal {
    std::string digits; // without sign, point or leading zeros
    long long exponent; // of the last digit
    bool negative;
};

// The digits and exponent of a decimal text std::from_chars reads whole as a
// double; none for any other (hexadecimal, inf, nan, beyond a double).
std::optional<Decimal> decimalOf(std::string_view number)
{
    double check = 0;
    const auto [end, fault] = std::from_chars(number.data(), number.data() + number.size(), check);
    // A number beyond a double in its own unit is refused as it is elsewhere, whatever the unit makes of it.
    if (end != number.data() + number.size() || fault != std::errc()) return std::nullopt;
    Decimal decimal{"", 0, number.starts_with('-')};
    if (decimal.negative) number.remove_prefix(1);
    const std::size_t e = number.find_first_of("eE");
    const std::string_view mantissa = number.substr(0, e);
    if (mantissa.find_first_not_of("0123456789.") != std::string_view::npos) return std::nullopt;
    for (const char c : mantissa)
        if (c != '.' && !(decimal.digits.empty() && c == '0')) decimal.digits += c;
    // Zero is zero whatever its exponent.
    if (decimal.digits.empty()) return decimal;
    const std::size_t point = mantissa.find('.');
    if (point != std::string_view::npos) decimal.exponent = -static_cast<long long>(mantissa.size() - point - 1);
    if (e != std::string_view::npos) {
        std::string_view digits = number.substr(e + 1);
        if (digits.starts_with('+')) digits.remove_prefix(1);
        int exponent = 0;
        if (std::from_chars(digits.data(), digits.data() + digits.size(), exponent).ec != std::errc())
            return std::nullopt;
        decimal.exponent += exponent;
    }
    return decimal;
}

// The digits times a small factor, exactly, as schoolbook multiplication.
std::string timesFactor(const std::string& digits, int factor)
{
    std::string product(digits.size(), '0');
    int carry = 0;
    for (std::size_t k = digits.size(); k-- > 0;) {
        const int place = (digits[k] - '0') * factor + carry;
        product[k] = static_cast<char>('0' + place % 10);
        carry = place / 10;
    }
    return carry == 0 ? product : std::to_string(carry) + product;
}

} // namespace

std::span<const Unit> unitsOf(Quantity quantity)
{
    switch (quantity) {
    case length: return lengthUnits;
    case frequency: return frequencyUnits;
    case conductivity: return conductivityUnits;
    case field: return fieldUnits;
    case impedance: return impedanceUnits;
    case ratio: break;
    }
    return {};
}

const Unit* unitNamed(Quantity quantity, std::string_view symbol)
{
    const std::span<const Unit> units = unitsOf(quantity);
    const auto found = std::ranges::find(units, symbol, &Unit::symbol);
    return found == units.end() ? nullptr : &*found;
}

std::optional<double> siValue(std::string_view number, const Unit& unit)
{
    const std::optional<Decimal> decimal = decimalOf(number);
    if (!decimal) return std::nullopt;
    if (decimal->digits.empty()) return decimal->negative ? -0.0 : 0.0;
    const std::string scaled = (decimal->negative ? "-" : "") + timesFactor(decimal->digits, unit.factor) + "e" +
                               std::to_string(decimal->exponent + unit.powerOfTen);
    double value = 0;
    if (std::from_chars(scaled.data(), scaled.data() + scaled.size(), value).ec != std::errc()) return std::nullopt;
    return value;
}

double inUnit(double si, const Unit& unit)
{
    // In long double, whose 64 bits hold every power of ten up to 10^27
    // exactly, then rounded to the double: 10^-p itself is no binary fraction.
    const long double scale = std::pow(10.0L, std::abs(unit.powerOfTen));
    const long double scaled = unit.powerOfTen < 0 ? si * scale : si / scale;
    return static_cast<double>(scaled / unit.factor);
}

} // namespace common::lines
