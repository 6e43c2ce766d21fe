#include "linecalc/calc/operating_notes.hpp"

#include "linecalc/calc/shown_numbers.hpp"

namespace linecalc {

namespace {

std::string gigahertz(double frequency) { return shownNumber(frequency / 1e9) + " ГГц"; }

} // namespace

std::string operatingWarning(const LineResults& results)
{
    if (!results.propagates)
        return "Частота ниже критической (" + gigahertz(results.cutoff) + "): волна " + results.fundamental +
               " не распространяется, её поле затухает на " + shownNumber(results.evanescentLoss) + " дБ/м.";
    if (results.frequency > results.singleModeLimit)
        return "Частота выше предела одномодового режима (" + gigahertz(results.singleModeLimit) +
               "): распространяется и волна " + results.nextMode + ".";
    return {};
}

} // namespace linecalc
