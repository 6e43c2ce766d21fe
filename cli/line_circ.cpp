#include "cli/line_command.hpp"
#include "cli/line_options.hpp"

#include "common/lines/circular_guide.hpp"
#include "common/lines/circular_loss.hpp"
#include "common/lines/circular_power.hpp"
#include "common/lines/circular_synthesis.hpp"
#include "common/lines/guided_wave.hpp"

namespace waveguide_sweep {

namespace {

using common::lines::Quantity;

struct CircLine {
    double radius = unset;
    Material material;
    Operation operation;
    std::optional<common::lines::QuantityRange> band;
    std::optional<ModeName> sweptMode;
};

common::lines::CircularGuide guideOf(const CircLine& line)
{
    const common::lines::CircularGuide guide{line.radius, line.material.epsR};
    require(isGuide(guide), "--radius", "the radius leaves the guide's cutoffs beyond a double");
    return guide;
}

std::string guideNote(const CircLine& line)
{
    return "circular guide radius " + common::lines::exactText(line.radius) + " m, " + materialNote(line.material);
}

Report circReport(const CircLine& line)
{
    using namespace common::lines;
    const CircularGuide guide = guideOf(line);
    const Operation& operation = line.operation;
    const double f = operation.frequency;
    Report report;
    report.notes = {guideNote(line), operationNote(operation, "TE11 breakdown power with the field at the centre"),
                    firstOrderNote};
    report.columns = waveguideModeColumns();
    for (const CircularMode& mode : lowestCircularModes(guide, operation.modes)) {
        report.rows.push_back(waveguideModeRow(
            {modeName(mode), mode.kind, mode.cutoff}, line.material, operation,
            [&](double frequency, double rs) { return conductorAttenuation(guide, mode, frequency, rs); },
            [&]() -> std::optional<double> {
                if (!(mode.kind == common::ModeKind::TE && mode.n == 1 && mode.m == 1)) return std::nullopt;
                return te11PeakPower(guide, f, operation.breakdownField);
            }));
    }
    return report;
}

void writeCircSweep(const CircLine& line, TextSink& sink)
{
    using namespace common::lines;
    const CircularGuide guide = guideOf(line);
    const ModeName swept = line.sweptMode.value_or(ModeName{common::ModeKind::TE, 1, 1});
    const std::optional<CircularMode> mode = circularMode(guide, swept.kind, swept.first, swept.second);
    require(mode.has_value(), "--mode",
            "this guide has no " + modeName(CircularMode{swept.kind, swept.first, swept.second, 0, 0}) +
                " (n >= 0, m >= 1, its zero kc r within " + exactText(largestZero) + ", its cutoff within a double)");
    writeWaveguideSweep({guideNote(line)}, {modeName(*mode), mode->kind, mode->cutoff}, line.material,
                        line.operation, [&](double f, double rs) { return conductorAttenuation(guide, *mode, f, rs); },
                        sink);
}

Report circBandReport(const CircLine& line)
{
    using namespace common::lines;
    const QuantityRange band = *line.band;
    require(band.low > 0, "--band", "the band must lie above zero");
    checkFilling(line.material);
    const std::optional<RadiusRange> radii = singleModeRadii(band.low, band.high, line.material.epsR);
    const std::string carried = exactText(band.low) + " Hz to " + exactText(band.high) + " Hz in TE11 alone";
    require(radii.has_value(), "--band", "no radius carries " + carried);
    Report report;
    report.notes = {"the radii that carry " + carried + ", eps_r " + exactText(line.material.epsR) + ": its low end " +
                    exactText(circularMargins.aboveCutoff) + " times TE11's cutoff at least, its high end " +
                    exactText(circularMargins.belowNextMode) + " times TM01's at most"};
    report.columns = {{"radius from (mm)", "smallest_radius_m", 1e-3}, {"radius to (mm)", "largest_radius_m", 1e-3}};
    report.rows.push_back({radii->smallest, radii->largest});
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
        addQuantity(command, "--radius", circ->radius, Quantity::length, "the inner radius (m, mm, um, nm, mil, in)");
    std::vector<CLI::Option*> guideOptions =
        addOperation(command, circ->operation, common::lines::listedCircularModesAtMost);
    CLI::Option* f = guideOptions.front();
    addMaterial(command, circ->material);
    guideOptions.insert(guideOptions.end(), {radius, addSweptMode(command, circ->sweptMode, "TE11")});
    CLI::Option* band = addBand(command, circ->band, "the radii that carry this band, LOW:HIGH, in TE11 alone");
    for (CLI::Option* option : guideOptions) band->excludes(option);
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
            require(circ->radius > 0, "--radius", "the radius must be above zero");
            checkMaterial(circ->material);
            checkOperation(circ->operation);
            if (isSweep(circ->operation.sweep))
                writeCircSweep(*circ, sink);
            else
                writeAs(circReport(*circ), circ->operation, sink);
        };
    });
}

} // namespace waveguide_sweep
