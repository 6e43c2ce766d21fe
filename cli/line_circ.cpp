#include "cli/line_command.hpp"
#include "cli/line_options.hpp"

#include "common/lines/circular_guide.hpp"
#include "common/lines/circular_synthesis.hpp"
#include "common/lines/guide_modes.hpp"
#include "common/lines/line_analysis.hpp"
#include "common/lines/line_error.hpp"

#include <cmath>

namespace waveguide_sweep {

namespace {

using common::lines::Quantity;

struct CircLine {
    double radius = unset;
    Material material = defaultMaterial();
    Operation operation;
    std::optional<common::lines::QuantityRange> band;
    common::lines::SingleModeMargins margins = common::lines::circularMargins;
    std::optional<ModeName> sweptMode;
};

common::lines::CircularLine lineOf(const CircLine& line)
{
    return {line.radius, line.material.filling, line.material.wall};
}

std::string guideNote(const CircLine& line)
{
    return "circular guide radius " + common::lines::exactText(line.radius) + " m, " + materialNote(line.material);
}

Report circReport(const CircLine& line)
{
    const Operation& operation = line.operation;
    return waveguideModesReport(
        {guideNote(line), operationNote(operation, "TE11 breakdown power with the field at the centre"),
         firstOrderNote},
        analyseLine(lineOf(line), {operation.frequency, operation.length, operation.breakdownField, operation.modes}));
}

void writeCircSweep(const CircLine& line, TextSink& sink)
{
    using namespace common::lines;
    const ModeName swept = line.sweptMode.value_or(ModeName{common::ModeKind::TE, 1, 1});
    const std::optional<GuideMode> mode = guideMode(lineOf(line), swept.kind, swept.first, swept.second);
    require(mode.has_value(), "--mode",
            "this guide has no " + modeName(CircularMode{swept.kind, swept.first, swept.second, 0, 0}) +
                " (n >= 0, m >= 1, its zero kc r within " + exactText(largestZero) + ", its cutoff within a double)");
    writeWaveguideSweep({guideNote(line)}, *mode, line.material, line.operation, sink);
}

std::string marginsText(common::lines::SingleModeMargins margins)
{
    using common::lines::exactText;
    return "its low end at least " + exactText(margins.aboveCutoff) + " times TE11's cutoff, its high end at most " +
           exactText(margins.belowNextMode) + " times TM01's";
}

// Why no radius carries the band within the margins: how wide a band they
// leave, and whether one carries it without them.
std::string noRadiusText(const CircLine& line)
{
    using namespace common::lines;
    const QuantityRange band = *line.band;
    const double span = widestSingleModeSpan(line.margins);
    const std::string within = span >= 1 ? "the widest band they leave from " + exactText(band.low) + " Hz reaches " +
                                               exactText(band.low * span) + " Hz (a span of " + exactText(span) + ")"
                                         : "they leave no band at all (a span of " + exactText(span) + ")";
    const std::optional<RadiusRange> bare = singleModeRadii(band.low, band.high, line.material.filling.permittivity, {1, 1});
    const std::string without = bare ? "without margins radii from " + exactText(bare->smallest) + " m to " +
                                           exactText(bare->largest) + " m carry it"
                                     : "without margins no radius carries it either: TE11 propagates alone over a "
                                       "span of " + exactText(widestSingleModeSpan({1, 1})) + " at most";
    return within + "; " + without;
}

Report circBandReport(const CircLine& line)
{
    using namespace common::lines;
    const QuantityRange band = *line.band;
    checkBand(band.low, band.high);
    checkFilling(line.material);
    checkMargins(line.margins);
    const double epsR = line.material.filling.permittivity;
    const auto radiiOfDoubles = [epsR](double f) { return singleModeRadii(f, f, epsR, {1, 1}).has_value(); };
    require(radiiOfDoubles(band.low) && radiiOfDoubles(band.high), "--band",
            "the radii for this band lie beyond a double");
    const std::string carried = exactText(band.low) + " Hz to " + exactText(band.high) + " Hz in TE11 alone";
    const std::optional<RadiusRange> radii = singleModeRadii(band.low, band.high, epsR, line.margins);
    require(radii.has_value(), "--band",
            "no radius carries " + carried + " with " + marginsText(line.margins) + ": " + noRadiusText(line));
    Report report;
    report.notes = {"the radii that carry " + carried + ", eps_r " + exactText(epsR) + ": " +
                    marginsText(line.margins)};
    report.columns = {{"radius from (mm)", "smallest_radius_m", 1e-3},
                      {"radius to (mm)", "largest_radius_m", 1e-3},
                      {"low / TE11 cutoff at least", "above_cutoff"},
                      {"high / TM01 cutoff at most", "below_next_mode"}};
    report.rows.push_back({radii->smallest, radii->largest, line.margins.aboveCutoff, line.margins.belowNextMode});
    return report;
}

} // namespace

void addCircLine(CLI::App& line, const OutputOption& addOutput, LineAnalysis& analysis)
{
    CLI::App& command = *line.add_subcommand(
        "circ", "A real circular guide: its lowest modes by cutoff, which propagate at a frequency and what the "
                "walls and the filling lose in each, and the power TE11 carries to breakdown; or, with --band, the "
                "radii that carry a band in TE11 alone; or, with --fmin and --fmax, TE11 (or --mode) over a band, a "
                "row a frequency. Values take units: 10mm, 10GHz, 3MV/m; a bare number is SI.");
    const auto circ = std::make_shared<CircLine>();
    CLI::Option* radius =
        addQuantity(command, "--radius", circ->radius, Quantity::length, "the inner radius (m, cm, mm, um, nm, mil, in)");
    std::vector<CLI::Option*> guideOptions =
        addOperation(command, circ->operation, common::lines::listedCircularModesAtMost);
    CLI::Option* f = guideOptions.front();
    addMaterial(command, circ->material);
    guideOptions.insert(guideOptions.end(),
                        {radius, addSweptMode(command, circ->sweptMode, "TE11", "TM01, TE21, TE01, TE12,1")});
    // The radii depend on the filling's eps_r alone: what the walls and the
    // loss tangent would change is nothing they show.
    for (const char* name : {"--sigma", "--metal", "--roughness", "--tand"})
        guideOptions.push_back(command.get_option(name));
    CLI::Option* band = addBand(command, circ->band, "the radii that carry this band, LOW:HIGH, in TE11 alone");
    for (CLI::Option* option : guideOptions) band->excludes(option);
    addQuantity(command, "--above-cutoff", circ->margins.aboveCutoff, Quantity::ratio,
                "with --band: the band's low end at least this many times TE11's cutoff, at least 1")
        ->default_str(common::lines::exactText(common::lines::circularMargins.aboveCutoff))
        ->needs(band);
    addQuantity(command, "--below-next", circ->margins.belowNextMode, Quantity::ratio,
                "with --band: its high end at most this many times TM01's cutoff, above 0 and at most 1")
        ->default_str(common::lines::exactText(common::lines::circularMargins.belowNextMode))
        ->needs(band);
    addFormat(command, circ->operation.format);
    addOutput(command);
    command.callback([circ, &analysis, radius, f] {
        if (circ->band) {
            analysis = [circ](TextSink& sink) { writeAs(circBandReport(*circ), circ->operation, sink); };
            return;
        }
        requireGiven({radius});
        requireFrequency(f, circ->operation);
        analysis = [circ](TextSink& sink) {
            checkLine(lineOf(*circ));
            checkOperation(circ->operation);
            if (isSweep(circ->operation.sweep))
                writeCircSweep(*circ, sink);
            else
                writeAs(circReport(*circ), circ->operation, sink);
        };
    });
}

} // namespace waveguide_sweep
