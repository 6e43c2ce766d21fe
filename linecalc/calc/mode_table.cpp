#include "linecalc/calc/mode_table.hpp"

#include "linecalc/calc/guide_modes.hpp"
#include "linecalc/calc/shown_numbers.hpp"

#include <cmath>

namespace linecalc {

namespace {

std::vector<ModeRow> rows(const std::vector<GuideMode>& modes, const MaterialEntries& material,
                          const OperationEntries& operation)
{
    const Material walls = readMaterial(material);
    const double f = readOperation(operation).frequency;
    std::vector<ModeRow> rows;
    for (const GuideMode& mode : modes) {
        const common::lines::GuidedWave wave = modeWave(mode, f, walls);
        const double missing = NAN;
        rows.push_back({mode.name, mode.cutoff, wave.propagates, wave.propagates ? wave.guideWavelength : missing,
                        wave.propagates ? wave.waveImpedance : missing, wave.propagates ? wave.attenuationDb : missing});
    }
    return rows;
}

} // namespace

std::vector<ModeRow> rectModeRows(const RectEntries& entries, std::size_t count)
{
    return rows(rectangularModes(readRect(entries), count), entries.material, entries.operation);
}

std::vector<ModeRow> circModeRows(const CircEntries& entries, std::size_t count)
{
    return rows(circularModes(readCirc(entries), count), entries.material, entries.operation);
}

std::vector<std::string> modeHeadings()
{
    return {"Тип", "fкр, ГГц", "Распростр.", "λв, мм", "Zв, Ом", "Потери, дБ/м"};
}

std::vector<std::string> modeTexts(const ModeRow& row)
{
    return {row.name,
            shownNumber(row.cutoff / 1e9),
            row.propagates ? "да" : "нет",
            shownNumber(row.guideWavelength * 1e3),
            shownNumber(row.waveImpedance),
            shownNumber(row.lossDb)};
}

} // namespace linecalc
