#include "cli/line_command.hpp"
#include "cli/line_options.hpp"

#include "common/lines/rectangular_guide.hpp"
#include "common/lines/standard_waveguides.hpp"

#include <cmath>

namespace waveguide_sweep {

namespace {

using common::lines::Quantity;

struct RectLine {
    double a = unset;
    double b = unset;
    Material material;
    Operation operation;
    std::optional<common::lines::QuantityRange> band;
    std::optional<ModeName> sweptMode;
};

std::string guideNote(const RectLine& line)
{
    using common::lines::exactText;
    return "rectangular guide a " + exactText(line.a) + " m, b " + exactText(line.b) + " m, " +
           materialNote(line.material);
}

Report modesReport(const RectLine& line)
{
    using namespace common::lines;
    const RectangularGuide guide{line.a, line.b, line.material.epsR};
    const double f = line.operation.frequency;
    Report report;
    report.notes = {guideNote(line), operationNote(line.operation, "TE10 breakdown power"), firstOrderNote};
    report.columns = waveguideModeColumns();
    for (const RectangularModeCutoff& mode : lowestModes(guide, line.operation.modes)) {
        report.rows.push_back(waveguideModeRow(
            {modeName(mode.mode), mode.mode.kind, mode.cutoff}, line.material, line.operation,
            [&](double frequency, double rs) { return conductorLoss(guide, mode.mode, frequency, rs); },
            [&]() -> std::optional<double> {
                if (mode.mode != RectangularMode{common::ModeKind::TE, 1, 0}) return std::nullopt;
                return te10BreakdownPower(guide, f, line.operation.breakdownField);
            }));
    }
    return report;
}

void writeSweep(const RectLine& line, TextSink& sink)
{
    using namespace common::lines;
    const RectangularGuide guide{line.a, line.b, line.material.epsR};
    const RectangularMode mode = line.sweptMode ? RectangularMode{line.sweptMode->kind, line.sweptMode->first,
                                                                  line.sweptMode->second}
                                                : RectangularMode{common::ModeKind::TE, 1, 0};
    const double cutoff = cutoffFrequency(guide, mode);
    require(!std::isnan(cutoff), "--mode",
            "a rectangular guide has no " + modeName(mode) + " (TE: m, n >= 0, not both 0; TM: m, n >= 1)");
    const Material& material = line.material;
    writeWaveguideSweep({guideNote(line)}, {modeName(mode), mode.kind, cutoff}, material, line.operation,
                        [&](double f, double rs) { return conductorLoss(guide, mode, f, rs); }, sink);
}

Report bandReport(common::lines::QuantityRange band)
{
    using namespace common::lines;
    require(band.low > 0, "--band", "the band must lie above zero");
    const std::vector<StandardFit> fits = standardWaveguidesFor(band.low, band.high);
    require(!fits.empty(), "--band",
            "no standard guide carries " + exactText(band.low) + " Hz to " + exactText(band.high) +
                " Hz in TE10 alone");
    Report report;
    report.notes = {"standard guides for " + exactText(band.low) + " Hz to " + exactText(band.high) +
                    " Hz in TE10 alone, best first"};
    report.columns = {{"guide", "eia"},          {"IEC", "iec"},
                      {"a (mm)", "a_m", 1e-3},   {"b (mm)", "b_m", 1e-3},
                      {"from (GHz)", "lowest_hz", 1e9}, {"to (GHz)", "highest_hz", 1e9},
                      {"headroom", "headroom"}};
    for (const StandardFit& fit : fits) {
        const StandardWaveguide& size = *fit.waveguide;
        const RectangularGuide guide = size.guide();
        report.rows.push_back({std::string(size.eia), std::string(size.iec), guide.a, guide.b, size.lowestFrequency,
                               size.highestFrequency, fit.headroom});
    }
    return report;
}

} // namespace

void addRectLine(CLI::App& line, const OutputOption& addOutput, LineAnalysis& analysis)
{
    CLI::App& command = *line.add_subcommand(
        "rect", "A real rectangular guide: its lowest modes by cutoff, which propagate at a frequency and what the "
                "walls lose in each, and the power TE10 carries to breakdown; or, with --band, the standard guides "
                "that carry a band in TE10 alone; or, with --fmin and --fmax, TE10 (or --mode) over a band, a row "
                "a frequency. Values take units: 22.86mm, 0.9in, 10GHz, 3MV/m; a bare number is SI.");
    // The values live as long as the command's callback, which holds them.
    const auto rect = std::make_shared<RectLine>();
    CLI::Option* a =
        addQuantity(command, "--a", rect->a, Quantity::length, "broad wall width (m, mm, um, nm, mil, in)");
    CLI::Option* b = addQuantity(command, "--b", rect->b, Quantity::length, "narrow wall height");
    std::vector<CLI::Option*> guideOptions =
        addOperation(command, rect->operation, common::lines::rectangularModesAtMost);
    CLI::Option* f = guideOptions.front();
    guideOptions.push_back(addSweptMode(command, rect->sweptMode, "TE10"));
    for (CLI::Option* option : addMaterial(command, rect->material)) guideOptions.push_back(option);
    guideOptions.insert(guideOptions.end(), {a, b});
    CLI::Option* band =
        addBand(command, rect->band, "the standard guides that carry this band, LOW:HIGH, in TE10 alone, best first");
    for (CLI::Option* option : guideOptions) band->excludes(option);
    addFormat(command, rect->operation.format);
    addOutput(command);
    command.callback([rect, &analysis, a, b, f] {
        if (rect->band) {
            analysis = [rect](TextSink& sink) { writeAs(bandReport(*rect->band), rect->operation, sink); };
            return;
        }
        requireGiven({a, b});
        requireFrequency(f, rect->operation);
        analysis = [rect](TextSink& sink) {
            require(rect->a > 0, "--a", "the broad wall must be wider than zero");
            require(rect->b > 0, "--b", "the narrow wall must be higher than zero");
            require(rect->b <= rect->a, "--b", "the narrow wall must be no wider than the broad wall --a");
            checkMaterial(rect->material);
            checkOperation(rect->operation);
            if (isSweep(rect->operation.sweep))
                writeSweep(*rect, sink);
            else
                writeAs(modesReport(*rect), rect->operation, sink);
        };
    });
}

} // namespace waveguide_sweep
