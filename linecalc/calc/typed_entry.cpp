#include "linecalc/calc/typed_entry.hpp"

#include <array>
#include <charconv>
#include <cmath>

namespace linecalc {

namespace {

constexpr std::string_view blanks = " \t";

std::string_view trimmed(std::string_view text)
{
    const std::size_t first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

// from_chars takes "inf", "nan" and hexadecimal forms: only digits may follow
// the sign, or the decimal point.
bool startsAsNumber(std::string_view text)
{
    const std::size_t digit = !text.empty() && (text[0] == '-' || text[0] == '+') ? 1 : 0;
    if (digit >= text.size()) return false;
    const char c = text[digit];
    return (c >= '0' && c <= '9') || c == '.' || c == ',';
}

enum class Reading { number, empty, noNumber, outOfRange };

// The number's text as std::from_chars reads it ("." its point, no "+") in `number`.
Reading readNumber(std::string_view typed, double& value, std::string& number)
{
    const std::string_view text = trimmed(typed);
    if (text.empty()) return Reading::empty;
    if (!startsAsNumber(text)) return Reading::noNumber;
    number = text.starts_with('+') ? text.substr(1) : text;
    for (char& c : number)
        if (c == ',') c = '.';
    const char* const end = number.data() + number.size();
    const auto [stop, fault] = std::from_chars(number.data(), end, value);
    if (stop != end) return Reading::noNumber;
    if (fault == std::errc::result_out_of_range) return Reading::outOfRange;
    return fault == std::errc() ? Reading::number : Reading::noNumber;
}

} // namespace

std::string_view entryCaption(Entry entry)
{
    static constexpr std::array<std::string_view, 17> captions{
        "Радиус внутреннего проводника a",
        "Внутренний радиус внешнего проводника b",
        "Широкая стенка a",
        "Узкая стенка b",
        "Радиус R",
        "Диэлектрическая проницаемость ε",
        "Тангенс угла потерь tg δ",
        "Удельная проводимость σ",
        "Шероховатость Δ",
        "Частота f",
        "Длина отрезка L",
        "Пробивная напряжённость E",
        "Полоса от",
        "Полоса до",
        "Волновое сопротивление Z0",
        "Диаметр внутреннего проводника d",
        "Внутренний диаметр внешнего проводника D",
    };
    return captions.at(static_cast<std::size_t>(entry));
}

EntryError::EntryError(Entry entry, std::string_view reason)
    : common::CommandError("«" + std::string(entryCaption(entry)) + "»: " + phrased(reason) + "."), entry_(entry)
{
}

// The captions are of every gender ("Частота", "Радиус", "Тангенс угла
// потерь", "Полоса до"): one neuter subject agrees with all of them.
std::string EntryError::phrased(std::string_view reason)
{
    static constexpr std::string_view subject = "значение ";
    for (const std::string_view must : {"должна ", "должен ", "должно "})
        if (reason.starts_with(must)) return std::string(subject) + "должно " + std::string(reason.substr(must.size()));
    if (reason.starts_with("не может ")) return std::string(subject) + std::string(reason);
    return std::string(reason);
}

std::optional<double> typedNumber(std::string_view text)
{
    double value = 0;
    std::string number;
    if (readNumber(text, value, number) != Reading::number) return std::nullopt;
    return value;
}

const Unit& noUnit()
{
    static const common::lines::Unit none{"", common::lines::Quantity::ratio};
    static const Unit shown{"", &none};
    return shown;
}

std::optional<double> typedSi(std::string_view text, const Unit& unit)
{
    double value = 0;
    std::string number;
    if (readNumber(text, value, number) != Reading::number) return std::nullopt;
    return common::lines::siValue(number, *unit.si);
}

double readValue(Entry entry, const TypedValue& typed)
{
    double value = 0;
    std::string number;
    switch (readNumber(typed.text, value, number)) {
    case Reading::empty: throw EntryError(entry, "поле не заполнено");
    case Reading::noNumber: throw EntryError(entry, "«" + std::string(trimmed(typed.text)) + "» — не число");
    case Reading::outOfRange: throw EntryError(entry, "число вне пределов счёта");
    case Reading::number: break;
    }
    const std::optional<double> si = common::lines::siValue(number, *typed.unit->si);
    if (!si || !std::isfinite(*si)) throw EntryError(entry, "число вне пределов счёта");
    return *si;
}

double require(Entry entry, double value, bool holds, std::string_view reason)
{
    if (!holds) throw EntryError(entry, reason);
    return value;
}

} // namespace linecalc
