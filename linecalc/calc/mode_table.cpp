#include "linecalc/calc/mode_table.hpp"

#include "common/lines/line_analysis.hpp"
#include "linecalc/calc/shown_numbers.hpp"

#include <cmath>

namespace linecalc {

namespace {

// The line's table of modes at the tab's frequency, as the analysis gives it.
template <typename Line>
std::vector<ModeRow> rows(const Line& line, const OperationEntries& entries, std::size_t count)
{
    const double missing = NAN;
    const Operation operation = readOperation(entries);
    std::vector<ModeRow> rows;
    for (const common::lines::ModeFigures& mode :
         analyseLine(line, {operation.frequency, operation.length, operation.breakdownField, count}).modes) {
        const common::lines::GuidedWave& wave = *mode.wave;
        rows.push_back({mode.name, mode.cutoff, mode.propagates, mode.propagates ? wave.guideWavelength : missing,
                        mode.propagates ? wave.waveImpedance : missing, mode.propagates ? wave.attenuationDb : missing});
    }
    return rows;
}

} // namespace

std::vector<ModeRow> rectModeRows(const RectEntries& entries, std::size_t count)
{
    return rows(readRect(entries), entries.operation, count);
}

std::vector<ModeRow> circModeRows(const CircEntries& entries, std::size_t count)
{
    return rows(readCirc(entries), entries.operation, count);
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
