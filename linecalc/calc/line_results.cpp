#include "linecalc/calc/line_results.hpp"

#include "common/lines/line_analysis.hpp"
#include "linecalc/calc/shown_numbers.hpp"

#include <array>

namespace linecalc {

namespace {

using namespace common::lines;

struct ResultRow {
    const char* caption;
    bool coaxial;   // shown for the coaxial line
    bool waveguide; // and for the guides
    std::string (*value)(const LineResults&);
};

const std::array rows{
    ResultRow{"Тип волны", true, true, [](const LineResults& r) { return r.fundamental; }},
    ResultRow{"Критическая частота, ГГц", false, true, [](const LineResults& r) { return shownNumber(r.cutoff / 1e9); }},
    ResultRow{"Волновое сопротивление Z0, Ом", true, false, [](const LineResults& r) { return shownNumber(r.impedance); }},
    ResultRow{"Сопротивление волны Zв, Ом", false, true, [](const LineResults& r) { return shownNumber(r.impedance); }},
    ResultRow{"Эффективная проницаемость εэфф", true, true,
              [](const LineResults& r) { return shownNumber(r.effectivePermittivity); }},
    ResultRow{"Фазовая скорость, м/с", true, true, [](const LineResults& r) { return shownNumber(r.wave.phaseVelocity); }},
    ResultRow{"Длина волны в линии, мм", true, true,
              [](const LineResults& r) { return shownNumber(r.wave.guideWavelength * 1e3); }},
    ResultRow{"Фазовая постоянная β, рад/м", true, true,
              [](const LineResults& r) { return shownNumber(r.wave.phaseConstant); }},
    ResultRow{"Потери в проводниках, дБ/м", true, true,
              [](const LineResults& r) { return shownNumber(r.wave.conductorAttenuation * decibelsPerNeper); }},
    ResultRow{"Потери в диэлектрике, дБ/м", true, true,
              [](const LineResults& r) { return shownNumber(r.wave.dielectricAttenuation * decibelsPerNeper); }},
    ResultRow{"Полные потери, дБ/м", true, true, [](const LineResults& r) { return shownNumber(r.wave.attenuationDb); }},
    ResultRow{"Потери на длине L, дБ", true, true, [](const LineResults& r) { return shownNumber(r.section.lossDb); }},
    ResultRow{"Коэффициент передачи K", true, true,
              [](const LineResults& r) { return shownNumber(r.section.transmission); }},
    ResultRow{"Фаза βL, рад", true, true, [](const LineResults& r) { return shownNumber(r.section.phase); }},
    ResultRow{"Первый высший тип волны", true, true, [](const LineResults& r) { return r.nextMode; }},
    ResultRow{"Одномодовый режим до, ГГц", true, true,
              [](const LineResults& r) { return shownNumber(r.singleModeLimit / 1e9); }},
    ResultRow{"Предельная мощность, кВт", true, true, [](const LineResults& r) { return shownNumber(r.peakPower / 1e3); }},
};

bool shown(const ResultRow& row, LineKind kind) { return kind == LineKind::coaxial ? row.coaxial : row.waveguide; }

LineResults resultsOf(const LineAnalysis& analysis, LineKind kind, double frequency)
{
    return {kind,
            analysis.fundamental,
            frequency,
            analysis.cutoff,
            analysis.impedance,
            analysis.effectivePermittivity,
            analysis.wave,
            analysis.section,
            analysis.nextMode.empty() ? "—" : analysis.nextMode,
            analysis.singleModeLimit,
            analysis.peakPower};
}

// The tab's line at its operating point; the table of modes is the tab's own.
template <typename Line>
LineResults lineResults(const Line& line, const OperationEntries& entries, LineKind kind)
{
    const Operation operation = readOperation(entries);
    const OperatingPoint point{operation.frequency, operation.length, operation.breakdownField, 1};
    return resultsOf(analyseLine(line, point), kind, operation.frequency);
}

} // namespace

LineResults coaxResults(const CoaxEntries& entries)
{
    return lineResults(readCoax(entries), entries.operation, LineKind::coaxial);
}

LineResults rectResults(const RectEntries& entries)
{
    return lineResults(readRect(entries), entries.operation, LineKind::waveguide);
}

LineResults circResults(const CircEntries& entries)
{
    return lineResults(readCirc(entries), entries.operation, LineKind::waveguide);
}

std::vector<std::string> resultCaptions(LineKind kind)
{
    std::vector<std::string> captions;
    for (const ResultRow& row : rows)
        if (shown(row, kind)) captions.emplace_back(row.caption);
    return captions;
}

std::vector<std::string> resultValues(const LineResults& results)
{
    std::vector<std::string> values;
    for (const ResultRow& row : rows)
        if (shown(row, results.kind)) values.push_back(row.value(results));
    return values;
}

std::string resultText(const LineResults& results)
{
    const std::vector<std::string> captions = resultCaptions(results.kind);
    const std::vector<std::string> values = resultValues(results);
    std::string text;
    for (std::size_t i = 0; i < captions.size(); ++i) text += captions[i] + "\t" + values[i] + "\n";
    return text;
}

} // namespace linecalc
