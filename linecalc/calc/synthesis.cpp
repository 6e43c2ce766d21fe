#include "linecalc/calc/synthesis.hpp"

#include "common/lines/circular_synthesis.hpp"
#include "common/lines/coax_synthesis.hpp"
#include "common/lines/standard_waveguides.hpp"
#include "linecalc/calc/shown_numbers.hpp"

namespace linecalc {

namespace {

using namespace common::lines;

std::string millimetres(double metres) { return shownNumber(metres * 1e3); }

} // namespace

std::vector<CoaxChoice> coaxSynthesis(const CoaxEntries& entries, const TypedValue& impedance, bool outerGiven)
{
    const double kept = coaxRadius(outerGiven ? Entry::outerRadius : Entry::innerRadius,
                                   outerGiven ? entries.outerRadius : entries.innerRadius, entries.sizes);
    const Material material = readMaterial(entries.material);
    const double z0 = readValue(Entry::impedance, impedance);
    CoaxialSynthesis lines{};
    try {
        lines = synthesiseCoaxialLine(z0, kept, outerGiven ? KeptRadius::outer : KeptRadius::inner, material.filling,
                                      material.wall);
    } catch (const common::lines::LineError& error) {
        throw refusal(error, coaxSizeEntry(entryOf(error.parameter()), entries.sizes));
    }
    const auto choice = [&entries](std::string_view name, const CoaxialLine& line) {
        return CoaxChoice{std::string(name), line.innerRadius, line.outerRadius, coaxialImpedance(line), entries.sizes};
    };
    return {choice(coaxChoiceNames[0], lines.asked), choice(coaxChoiceNames[1], lines.leastLoss),
            choice(coaxChoiceNames[2], lines.mostPower)};
}

std::vector<StandardChoice> standardGuides(const RectEntries& entries)
{
    const Band band = readBand(entries.operation);
    std::vector<StandardChoice> choices;
    for (const StandardFit& fit : standardWaveguidesFor(band.from, band.to)) {
        const StandardWaveguide& size = *fit.waveguide;
        const RectangularGuide guide = size.guide();
        choices.push_back({std::string(size.eia) + " (" + std::string(size.iec) + ")",
                           (fit.recommended ? "" : "вне рекомендуемой полосы: ") + shownNumber(size.aMillimetres()) +
                               " × " + shownNumber(size.bMillimetres()) + " мм, " +
                               shownNumber(size.lowestFrequency / 1e9) + "–" +
                               shownNumber(size.highestFrequency / 1e9) + " ГГц; запас " +
                               shownNumber(fit.roomBelow * 100) + " % над отсечкой TE10 и " +
                               shownNumber(fit.roomAbove * 100) + " % под отсечкой следующей волны",
                           guide.a, guide.b});
    }
    return choices;
}

std::string noStandardGuideText(const RectEntries& entries)
{
    const Band band = readBand(entries.operation);
    const SingleModeBand nearest = nearestSingleModeBand(band.from, band.to);
    return "Ни одно стандартное сечение не пропускает эту полосу одной волной TE10. Ближайшая полоса одной волны — у " +
           std::string(nearest.waveguide->eia) + " (" + std::string(nearest.waveguide->iec) + "): от " +
           shownNumber(nearest.cutoff / 1e9) + " ГГц (отсечка TE10) до " + shownNumber(nearest.nextCutoff / 1e9) +
           " ГГц (отсечка следующей волны).";
}

std::string radiusMarginsText()
{
    return "нижний край полосы не ниже " + shownNumber(circularMargins.aboveCutoff) +
           " отсечки TE11, верхний — не выше " + shownNumber(circularMargins.belowNextMode) + " отсечки TM01";
}

RadiusChoice singleModeRadii(const CircEntries& entries)
{
    const Band band = readBand(entries.operation);
    const double permittivity = readMaterial(entries.material).filling.permittivity;
    const std::optional<RadiusRange> radii = common::lines::singleModeRadii(band.from, band.to, permittivity);
    if (radii) return {radii->smallest, radii->largest};
    const std::optional<RadiusRange> bare = common::lines::singleModeRadii(band.from, band.to, permittivity, {1, 1});
    throw EntryError(Entry::bandTo,
                     "ни один радиус не пропускает эту полосу одной волной TE11, если " + radiusMarginsText() +
                         ": так полоса от " + shownNumber(band.from / 1e9) + " ГГц доходит самое большее до " +
                         shownNumber(band.from * widestSingleModeSpan() / 1e9) + " ГГц; " +
                         (bare ? "без запаса её пропускают радиусы от " + millimetres(bare->smallest) + " до " +
                                     millimetres(bare->largest) + " мм"
                               : "без запаса тоже ни один: одна волна TE11 идёт в полосе не шире " +
                                     shownNumber(widestSingleModeSpan({1, 1})) + " раза"));
}

std::string choiceText(const CoaxChoice& choice)
{
    const bool diameters = choice.sizes == CoaxSizes::diameters;
    const double scale = diameters ? 2 : 1;
    return (diameters ? "d = " : "a = ") + millimetres(scale * choice.innerRadius) + (diameters ? " мм, D = " : " мм, b = ") +
           millimetres(scale * choice.outerRadius) + " мм, Z0 = " + shownNumber(choice.impedance) + " Ом";
}

std::string choiceText(const RadiusChoice& choice)
{
    return "R от " + millimetres(choice.smallest) + " до " + millimetres(choice.largest) + " мм";
}

} // namespace linecalc
