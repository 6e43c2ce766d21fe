#include "cli/line_command.hpp"
#include "cli/line_options.hpp"

#include "common/lines/guide_modes.hpp"
#include "common/lines/line_analysis.hpp"
#include "common/lines/rectangular_guide.hpp"
#include "common/lines/line_error.hpp"
#include "common/lines/standard_waveguides.hpp"

#include <cmath>

namespace waveguide_sweep {

namespace {

using common::lines::Quantity;

struct RectLine {
    double a = unset;
    double b = unset;
    Material material = defaultMaterial();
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

common::lines::RectangularLine lineOf(const RectLine& line)
{
    return {line.a, line.b, line.material.filling, line.material.wall};
}

Report modesReport(const RectLine& line)
{
    const Operation& operation = line.operation;
    return waveguideModesReport(
        {guideNote(line), operationNote(operation, "TE10 breakdown power"), firstOrderNote},
        analyseLine(lineOf(line), {operation.frequency, operation.length, operation.breakdownField, operation.modes}));
}

void writeSweep(const RectLine& line, TextSink& sink)
{
    using namespace common::lines;
    const ModeName swept = line.sweptMode.value_or(ModeName{common::ModeKind::TE, 1, 0});
    const std::optional<GuideMode> mode = guideMode(lineOf(line), swept.kind, swept.first, swept.second);
    require(mode.has_value(), "--mode",
            "a rectangular guide has no " + modeName(RectangularMode{swept.kind, swept.first, swept.second}) +
                " (TE: m, n >= 0, not both 0; TM: m, n >= 1)");
    writeWaveguideSweep({guideNote(line)}, *mode, line.material, line.operation, sink);
}

std::string bandText(common::lines::QuantityRange band)
{
    using common::lines::exactText;
    return exactText(band.low) + " Hz to " + exactText(band.high) + " Hz in TE10 alone";
}

// What comes closest where no guide carries the band: the single-mode band nearest it.
std::string nearestBandText(common::lines::QuantityRange band)
{
    using namespace common::lines;
    const SingleModeBand nearest = nearestSingleModeBand(band.low, band.high);
    return "the nearest single-mode band is " + std::string(nearest.waveguide->eia) + "'s, from TE10's cutoff " +
           exactText(nearest.cutoff) + " Hz to the next mode's " + exactText(nearest.nextCutoff) + " Hz";
}

Report bandReport(common::lines::QuantityRange band)
{
    using namespace common::lines;
    checkBand(band.low, band.high);
    const std::vector<StandardFit> fits = standardWaveguidesFor(band.low, band.high);
    require(!fits.empty(), "--band", "no standard guide carries " + bandText(band) + "; " + nearestBandText(band));
    Report report;
    report.notes = {"standard guides for " + bandText(band) + ", best first",
                    "room below: how far the band's low end lies above TE10's cutoff; room above: how far its high "
                    "end lies below the next mode's; recommended: the band within the guide's recommended band",
                    "headroom, the rank: the smaller of low / (" + exactText(rectangularMargins.aboveCutoff) +
                        " times TE10's cutoff) and " + exactText(rectangularMargins.belowNextMode) +
                        " times the next mode's cutoff / high"};
    report.columns = {{"guide", "eia"},
                      {"IEC", "iec"},
                      {"a (mm)", "a_m", 1e-3},
                      {"b (mm)", "b_m", 1e-3},
                      {"from (GHz)", "lowest_hz", 1e9},
                      {"to (GHz)", "highest_hz", 1e9},
                      {"room below (%)", "room_below", 1e-2},
                      {"room above (%)", "room_above", 1e-2},
                      {"recommended", "in_recommended_band"},
                      {"headroom", "headroom"}};
    for (const StandardFit& fit : fits) {
        const StandardWaveguide& size = *fit.waveguide;
        const RectangularGuide guide = size.guide();
        report.rows.push_back({std::string(size.eia), std::string(size.iec), guide.a, guide.b, size.lowestFrequency,
                               size.highestFrequency, fit.roomBelow, fit.roomAbove, fit.recommended, fit.headroom});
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
        addQuantity(command, "--a", rect->a, Quantity::length, "broad wall width (m, cm, mm, um, nm, mil, in)");
    CLI::Option* b = addQuantity(command, "--b", rect->b, Quantity::length, "narrow wall height");
    std::vector<CLI::Option*> guideOptions =
        addOperation(command, rect->operation, common::lines::rectangularModesAtMost);
    CLI::Option* f = guideOptions.front();
    guideOptions.push_back(addSweptMode(command, rect->sweptMode, "TE10", "TE20, TE01, TM11, TE12,1"));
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
            checkLine(lineOf(*rect));
            checkOperation(rect->operation);
            if (isSweep(rect->operation.sweep))
                writeSweep(*rect, sink);
            else
                writeAs(modesReport(*rect), rect->operation, sink);
        };
    });
}

} // namespace waveguide_sweep
