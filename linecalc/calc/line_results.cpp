#include "linecalc/calc/line_results.hpp"

#include "common/lines/circular_power.hpp"
#include "common/lines/si_constants.hpp"
#include "linecalc/calc/guide_modes.hpp"
#include "linecalc/calc/shown_numbers.hpp"

#include <array>
#include <cmath>
#include <numbers>

namespace linecalc {

namespace {

using namespace common::lines;

struct ResultRow {
    const char* caption;
    bool coaxial;   // shown for the coaxial line
    bool waveguide; // and for the guides
    std::string (*value)(const LineResults&);
};

// eps_eff = (c beta / omega)^2: the permittivity of a TEM line of the mode's
// phase velocity; eps_r (1 - (fc / f)^2) for a guide's mode (Pozar,
// Microwave Engineering), 0 below its cutoff.
double effectivePermittivity(const LineResults& r)
{
    const double ratio = r.wave.phaseConstant * speedOfLight / (2 * std::numbers::pi * r.frequency);
    return ratio * ratio;
}

const std::array rows{
    ResultRow{"Тип волны", true, true, [](const LineResults& r) { return r.fundamental; }},
    ResultRow{"Критическая частота, ГГц", false, true, [](const LineResults& r) { return shownNumber(r.cutoff / 1e9); }},
    ResultRow{"Волновое сопротивление Z0, Ом", true, false, [](const LineResults& r) { return shownNumber(r.impedance); }},
    ResultRow{"Сопротивление волны Zв, Ом", false, true, [](const LineResults& r) { return shownNumber(r.impedance); }},
    ResultRow{"Эффективная проницаемость εэфф", true, true,
              [](const LineResults& r) { return shownNumber(effectivePermittivity(r)); }},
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

LineResults guideResults(const std::vector<GuideMode>& modes, const Material& material, const Operation& operation,
                         double peakPower)
{
    const GuideMode& fundamental = modes.at(0);
    const GuidedWave wave = modeWave(fundamental, operation.frequency, material);
    const bool next = modes.size() > 1;
    return {LineKind::waveguide,
            fundamental.name,
            operation.frequency,
            fundamental.cutoff,
            wave.waveImpedance,
            wave,
            lineSection(wave, operation.length),
            next ? modes[1].name : "—",
            next ? modes[1].cutoff : INFINITY,
            peakPower};
}

} // namespace

LineResults coaxResults(const CoaxEntries& entries)
{
    const CoaxialLine line = readCoax(entries);
    const Operation operation = readOperation(entries.operation);
    const CoaxialAnalysis analysis = analyseCoaxialLine(line, operation.frequency, 1, operation.breakdownField);
    return {LineKind::coaxial,
            "TEM",
            operation.frequency,
            0,
            analysis.impedance,
            analysis.tem,
            lineSection(analysis.tem, operation.length),
            analysis.higherModes.empty() ? "—" : analysis.higherModes.front().name,
            analysis.singleModeLimit,
            analysis.peakPower};
}

LineResults rectResults(const RectEntries& entries)
{
    const RectangularGuide guide = readRect(entries);
    const Material material = readMaterial(entries.material);
    const Operation operation = readOperation(entries.operation);
    // b <= a: the fundamental is TE10.
    return guideResults(rectangularModes(guide, 2), material, operation,
                        te10BreakdownPower(guide, operation.frequency, operation.breakdownField));
}

LineResults circResults(const CircEntries& entries)
{
    const CircularGuide guide = readCirc(entries);
    const Material material = readMaterial(entries.material);
    const Operation operation = readOperation(entries.operation);
    return guideResults(circularModes(guide, 2), material, operation,
                        te11PeakPower(guide, operation.frequency, operation.breakdownField));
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
