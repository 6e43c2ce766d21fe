#include "linecalc/calc/line_results.hpp"

#include "common/lines/line_analysis.hpp"
#include "common/lines/wall_surface.hpp"
#include "linecalc/calc/shown_numbers.hpp"

#include <array>
#include <cmath>
#include <limits>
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

const std::array rows{
    ResultRow{"Тип волны", true, true, [](const LineResults& r) { return r.fundamental; }},
    ResultRow{"Критическая частота, ГГц", false, true, [](const LineResults& r) { return shownNumber(r.cutoff / 1e9); }},
    ResultRow{"Волновое сопротивление Z0, Ом", true, false, [](const LineResults& r) { return shownNumber(r.impedance); }},
    ResultRow{"Сопротивление волны Zв, Ом", false, true, [](const LineResults& r) { return shownNumber(r.impedance); }},
    ResultRow{"Эффективная проницаемость εэфф", true, true, [](const LineResults& r) { return shownNumber(r.effectivePermittivity); }},
    ResultRow{"Фазовая скорость, м/с", true, true, [](const LineResults& r) { return shownNumber(r.phaseVelocity); }},
    ResultRow{"Групповая скорость, м/с", true, true, [](const LineResults& r) { return shownNumber(r.groupVelocity); }},
    ResultRow{"Групповая задержка, нс/м", true, true, [](const LineResults& r) { return shownNumber(r.groupDelay * 1e9); }},
    ResultRow{"Длина волны в линии, мм", true, true, [](const LineResults& r) { return shownNumber(r.guideWavelength * 1e3); }},
    ResultRow{"Фазовая постоянная β, рад/м", true, true, [](const LineResults& r) { return shownNumber(r.phaseConstant); }},
    ResultRow{"Толщина скин-слоя, мкм", true, true, [](const LineResults& r) { return shownNumber(r.skinDepth * 1e6); }},
    ResultRow{"Поверхностное сопротивление Rs, Ом", true, true,
              [](const LineResults& r) { return shownNumber(r.surfaceResistance); }},
    ResultRow{"Потери в проводниках, дБ/м", true, true, [](const LineResults& r) { return shownNumber(r.conductorLoss); }},
    ResultRow{"Потери в диэлектрике, дБ/м", true, true, [](const LineResults& r) { return shownNumber(r.dielectricLoss); }},
    ResultRow{"Затухание ниже критической, дБ/м", false, true, [](const LineResults& r) { return shownNumber(r.evanescentLoss); }},
    ResultRow{"Полные потери, дБ/м", true, true, [](const LineResults& r) { return shownNumber(r.loss); }},
    ResultRow{"Потери на длине L, дБ", true, true, [](const LineResults& r) { return shownNumber(r.sectionLoss); }},
    ResultRow{"Коэффициент передачи K", true, true, [](const LineResults& r) { return shownNumber(r.transmission); }},
    ResultRow{"Фаза βL, рад", true, true, [](const LineResults& r) { return shownNumber(r.phase); }},
    ResultRow{"Электрическая длина βL, град", true, true, [](const LineResults& r) { return shownNumber(r.electricalDegrees); }},
    ResultRow{"Электрическая длина L/λв", true, true, [](const LineResults& r) { return shownNumber(r.wavelengths); }},
    ResultRow{"Задержка на длине L, нс", true, true, [](const LineResults& r) { return shownNumber(r.sectionDelay * 1e9); }},
    ResultRow{"Первый высший тип волны", true, true, [](const LineResults& r) { return r.nextMode; }},
    ResultRow{"Одномодовый режим до, ГГц", true, true, [](const LineResults& r) { return shownNumber(r.singleModeLimit / 1e9); }},
    ResultRow{"Предельная мощность, кВт", true, true, [](const LineResults& r) { return shownNumber(r.peakPower / 1e3); }},
};

bool shown(const ResultRow& row, LineKind kind) { return kind == LineKind::coaxial ? row.coaxial : row.waveguide; }

constexpr double none = std::numeric_limits<double>::quiet_NaN();

// A quantity only a travelling wave has: NaN where the wave does not travel.
double travelling(const GuidedWave& wave, double value) { return wave.propagates ? value : none; }

LineResults resultsOf(const LineAnalysis& analysis, LineKind kind, const Operation& operation, const Wall& wall)
{
    const GuidedWave& wave = analysis.wave;
    const auto ifTravelling = [&wave](double value) { return travelling(wave, value); };
    const double groupDelay = ifTravelling(1 / wave.groupVelocity);
    const double beta = ifTravelling(wave.phaseConstant);
    const double length = operation.length;
    return {.kind = kind,
            .fundamental = analysis.fundamental,
            .frequency = operation.frequency,
            .cutoff = analysis.cutoff,
            .propagates = wave.propagates,
            .impedance = ifTravelling(analysis.impedance),
            .effectivePermittivity = ifTravelling(analysis.effectivePermittivity),
            .phaseVelocity = ifTravelling(wave.phaseVelocity),
            .groupVelocity = ifTravelling(wave.groupVelocity),
            .groupDelay = groupDelay,
            .guideWavelength = ifTravelling(wave.guideWavelength),
            .phaseConstant = beta,
            .skinDepth = skinDepth(operation.frequency, wall.conductivity),
            .surfaceResistance = surfaceResistance(operation.frequency, wall.conductivity),
            .conductorLoss = ifTravelling(wave.conductorAttenuation * decibelsPerNeper),
            .dielectricLoss = ifTravelling(wave.dielectricAttenuation * decibelsPerNeper),
            .evanescentLoss = wave.propagates ? none : wave.evanescentAttenuation * decibelsPerNeper,
            .loss = wave.attenuationDb,
            .sectionLoss = analysis.section.lossDb,
            .transmission = analysis.section.transmission,
            .phase = ifTravelling(analysis.section.phase),
            // The whole of beta L, not reduced to a period: how many degrees the section delays.
            .electricalDegrees = beta * length * (180 / std::numbers::pi),
            .wavelengths = beta * length / (2 * std::numbers::pi),
            .sectionDelay = groupDelay * length,
            .nextMode = analysis.nextMode.empty() ? "—" : analysis.nextMode,
            .singleModeLimit = analysis.singleModeLimit,
            .peakPower = ifTravelling(analysis.peakPower)};
}

// The tab's line at its operating point; the table of modes is the tab's own.
template <typename Line>
LineResults lineResults(const Line& line, const OperationEntries& entries, LineKind kind)
{
    const Operation operation = readOperation(entries);
    const OperatingPoint point{operation.frequency, operation.length, operation.breakdownField, 1};
    return resultsOf(analyseLine(line, point), kind, operation, line.wall);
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
