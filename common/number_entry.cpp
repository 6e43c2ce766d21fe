#include "common/number_entry.hpp"

#include "common/decimal_separator.hpp"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <locale.h>
#include <optional>
#include <stdlib.h>
#include <string>
#include <system_error>

namespace common {
namespace {

// What the two entries disagree on; everything else they read alike.
struct Grammar {
    char separator;
    bool lonePointIsZero; // "." and "-." read as 0
    bool bareExponent;    // "1e" and "1e+" read as 1
    bool trailingBlanks;
};

// A number as typed, its parts pointing into the text.
struct NumberParts {
    bool negative = false;
    std::string_view integerDigits;
    std::string_view fractionDigits;
    std::int64_t exponent = 0; // saturated; see exponentLimit
};

class Scanner {
public:
    explicit Scanner(std::string_view text) : text_(text) {}

    bool atEnd() const { return pos_ == text_.size(); }

    bool take(char c)
    {
        if (atEnd() || text_[pos_] != c) return false;
        ++pos_;
        return true;
    }

    bool takeExponentMark() { return take('e') || take('E'); }

    // True for "-"; a "+" or no sign is positive.
    bool takeSign() { return !take('+') && take('-'); }

    void skipBlanks()
    {
        while (take(' ')) {}
    }

    std::string_view takeDigits()
    {
        const std::size_t start = pos_;
        while (!atEnd() && text_[pos_] >= '0' && text_[pos_] <= '9') ++pos_;
        return text_.substr(start, pos_ - start);
    }

private:
    std::string_view text_;
    std::size_t pos_ = 0;
};

// Past this magnitude an exponent cannot bring any mantissa of the text back
// into range (the mantissa has fewer digits than the text has characters), so
// saturating here keeps every result and keeps huge digit strings from
// overflowing.
std::int64_t exponentLimit(std::string_view text)
{
    return static_cast<std::int64_t>(text.size()) + 10000;
}

std::int64_t saturatedValue(std::string_view digits, std::int64_t limit)
{
    std::int64_t value = 0;
    for (const char d : digits) value = std::min<std::int64_t>(value * 10 + (d - '0'), limit);
    return value;
}

std::optional<NumberParts> scan(std::string_view text, const Grammar& grammar)
{
    Scanner s(text);
    NumberParts parts;
    s.skipBlanks();
    parts.negative = s.takeSign();
    parts.integerDigits = s.takeDigits();
    const bool point = s.take(grammar.separator);
    if (point) parts.fractionDigits = s.takeDigits();
    const bool anyDigit = !parts.integerDigits.empty() || !parts.fractionDigits.empty();
    if (!anyDigit && !(point && grammar.lonePointIsZero)) return std::nullopt;
    if (s.takeExponentMark()) {
        const bool negativeExponent = s.takeSign();
        const std::string_view digits = s.takeDigits();
        if (digits.empty() && !grammar.bareExponent) return std::nullopt;
        const std::int64_t magnitude = saturatedValue(digits, exponentLimit(text));
        parts.exponent = negativeExponent ? -magnitude : magnitude;
    }
    if (grammar.trailingBlanks) s.skipBlanks();
    if (!s.atEnd()) return std::nullopt;
    return parts;
}

locale_t makeCLocale()
{
    const locale_t locale = newlocale(LC_NUMERIC_MASK, "C", locale_t{});
    if (locale == locale_t{}) throw std::system_error(errno, std::generic_category(), "newlocale");
    return locale;
}

// Correctly rounded; an infinity means the value is beyond the extended range.
// strtold alone would take its decimal point from setlocale, which Qt calls.
long double toExtended(const NumberParts& parts)
{
    static const locale_t cLocale = makeCLocale();
    std::string plain;
    if (parts.negative) plain += '-';
    if (parts.integerDigits.empty()) plain += '0'; // "." reads as 0
    plain += parts.integerDigits;
    if (!parts.fractionDigits.empty()) {
        plain += '.';
        plain += parts.fractionDigits;
    }
    if (parts.exponent != 0) {
        char exponent[24];
        const auto end = std::to_chars(exponent, std::end(exponent), parts.exponent).ptr;
        plain += 'e';
        plain.append(exponent, end);
    }
    return strtold_l(plain.c_str(), nullptr, cLocale);
}

bool isZero(const NumberParts& parts)
{
    const auto zero = [](std::string_view digits) { return digits.find_first_not_of('0') == std::string_view::npos; };
    return zero(parts.integerDigits) && zero(parts.fractionDigits);
}

// The scaling of coaxrect's entry saturates at this power of ten, beyond the
// extended range either way.
constexpr std::int64_t coaxPowerLimit = 5120;

// The power of ten that scales the mantissa read as a whole number of all its digits.
std::int64_t coaxPowerOfTen(const NumberParts& parts)
{
    const auto fractionLength = static_cast<std::int64_t>(parts.fractionDigits.size());
    return parts.exponent - fractionLength;
}

} // namespace

Ext readCircNumber(std::string_view text, char decimalSeparator)
{
    const Grammar circGrammar{.separator = decimalSeparator, .lonePointIsZero = true, .bareExponent = true, .trailingBlanks = true};
    const std::optional<NumberParts> parts = scan(text, circGrammar);
    if (!parts) throw ConversionError(text);
    const long double value = toExtended(*parts);
    if (std::isinf(value)) throw ConversionError(text);
    return value;
}

Ext readCircNumber(std::string_view text) { return readCircNumber(text, decimalSeparator()); }

Ext readCoaxNumber(std::string_view text)
{
    constexpr Grammar coaxGrammar{.separator = '.', .lonePointIsZero = false, .bareExponent = false, .trailingBlanks = false};
    const std::optional<NumberParts> parts = scan(text, coaxGrammar);
    if (!parts) throw ConversionError(text);
    const auto withSign = [&](long double magnitude) { return parts->negative ? -magnitude : magnitude; };
    // Zero times any power of ten is zero.
    if (isZero(*parts)) return withSign(0.0L);
    const std::int64_t power = coaxPowerOfTen(*parts);
    if (power >= coaxPowerLimit) return withSign(HUGE_VALL);
    if (power <= -coaxPowerLimit) return withSign(0.0L);
    const long double value = toExtended(*parts);
    if (std::isinf(value)) throw FloatError(FloatFault::overflow);
    return value;
}

} // namespace common
