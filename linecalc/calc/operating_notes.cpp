#include "linecalc/calc/operating_notes.hpp"

#include "linecalc/calc/shown_numbers.hpp"

#include <algorithm>
#include <array>
#include <string_view>

namespace linecalc {

namespace {

// The captions of what an evanescent wave has not, by how they begin.
constexpr std::array<std::string_view, 9> propagatingOnly{
    "Эффективная проницаемость", "Фазовая скорость",       "Длина волны в линии",
    "Фазовая постоянная",        "Потери в проводниках",   "Потери в диэлектрике",
    "Сопротивление волны",       "Фаза βL",                "Предельная мощность",
};

bool propagatingOnlyCaption(std::string_view caption)
{
    return std::ranges::any_of(propagatingOnly, [caption](std::string_view start) { return caption.starts_with(start); });
}

std::string gigahertz(double frequency) { return shownNumber(frequency / 1e9) + " ГГц"; }

} // namespace

std::vector<std::string> shownResultValues(const LineResults& results)
{
    std::vector<std::string> values = resultValues(results);
    if (results.wave.propagates) return values;
    const std::vector<std::string> captions = resultCaptions(results.kind);
    for (std::size_t i = 0; i < values.size(); ++i)
        if (propagatingOnlyCaption(captions[i])) values[i] = "—";
    return values;
}

std::string operatingWarning(const LineResults& results)
{
    if (!results.wave.propagates)
        return "Частота ниже критической (" + gigahertz(results.cutoff) + "): волна " + results.fundamental +
               " не распространяется, её поле затухает на " + shownNumber(results.wave.attenuationDb) + " дБ/м.";
    if (results.frequency > results.singleModeLimit)
        return "Частота выше предела одномодового режима (" + gigahertz(results.singleModeLimit) +
               "): распространяется и волна " + results.nextMode + ".";
    return {};
}

} // namespace linecalc
