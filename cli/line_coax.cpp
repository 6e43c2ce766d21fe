#include "cli/line_command.hpp"
#include "cli/line_options.hpp"

#include "common/lines/coax_line.hpp"
#include "common/lines/coax_synthesis.hpp"
#include "common/lines/line_analysis.hpp"

#include <span>
#include "common/lines/guided_wave.hpp"

namespace waveguide_sweep {

namespace {

using common::lines::Quantity;

struct CoaxLine {
    double a = unset;
    double b = unset;
    double impedance = unset;
    bool outerGiven = false; // synthesis: b given, a worked out
    Material material = defaultMaterial();
    Operation operation;
};

common::lines::CoaxialLine coaxOf(const CoaxLine& line)
{
    return {line.a, line.b, line.material.filling, line.material.wall};
}

std::string lineNote(const CoaxLine& line)
{
    using common::lines::exactText;
    return "coaxial line a " + exactText(line.a) + " m, b " + exactText(line.b) + " m, " + materialNote(line.material);
}

Report coaxReport(const CoaxLine& line)
{
    using namespace common::lines;
    const CoaxialLine coax = coaxOf(line);
    const Operation& operation = line.operation;
    const common::lines::LineAnalysis analysis =
        analyseLine(coax, {operation.frequency, operation.length, operation.breakdownField, operation.modes});
    Report report;
    report.notes = {lineNote(line),
                    operationNote(operation, "TEM peak power with the inner conductor's field"), firstOrderNote,
                    "single-mode below " + exactText(analysis.singleModeLimit) + " Hz, the first higher mode's cutoff"};
    report.columns = {{"mode", "mode"},
                      {"cutoff (GHz)", "cutoff_hz", 1e9},
                      {"propagates", "propagates"},
                      {"Z0 (ohm)", "impedance_ohm"},
                      {"conductor (dB/m)", "conductor_loss_db_per_m"},
                      {"dielectric (dB/m)", "dielectric_loss_db_per_m"},
                      {"loss (dB/m)", "loss_db_per_m"},
                      {"over length (dB)", "loss_over_length_db"},
                      {"K", "transmission"},
                      {"phase (rad)", "phase_rad"},
                      {"peak power (kW)", "peak_power_w", 1e3}};
    const GuidedWave& tem = analysis.wave;
    const LineSection& section = analysis.section;
    report.rows.push_back({analysis.fundamental, 0.0, true, analysis.impedance,
                           tem.conductorAttenuation * decibelsPerNeper, tem.dielectricAttenuation * decibelsPerNeper,
                           tem.attenuationDb, section.lossDb, section.transmission, section.phase,
                           analysis.peakPower});
    for (const ModeFigures& mode : std::span(analysis.modes).subspan(1)) {
        std::vector<ReportCell> row = {mode.name, mode.cutoff, mode.propagates};
        row.resize(report.columns.size());
        report.rows.push_back(std::move(row));
    }
    return report;
}

// TEM over the band; the first higher mode's cutoff in the notes, as the
// sweep may pass it.
void writeCoaxSweep(const CoaxLine& line, TextSink& sink)
{
    using namespace common::lines;
    const CoaxialLine coax = coaxOf(line);
    const double impedance = coaxialImpedance(coax);
    writeSweepReport({lineNote(line), firstOrderNote,
                      "single-mode below " + exactText(coaxialSingleModeLimit(coax)) +
                          " Hz, the first higher mode's cutoff"},
                     "TEM", {"Z0 (ohm)", "impedance_ohm"}, line.operation.sweep, line.operation.length,
                     [&](double f) { return SweptWave{coaxialTem(coax, f), impedance}; }, reportFormat(line.operation),
                     sink);
}

// The asked impedance's line and the two ready ratios, all of the given radius.
Report coaxSynthesisReport(const CoaxLine& line)
{
    using namespace common::lines;
    const double given = line.outerGiven ? line.b : line.a;
    const CoaxialSynthesis lines =
        synthesiseCoaxialLine(line.impedance, given, line.outerGiven ? KeptRadius::outer : KeptRadius::inner,
                              line.material.filling, line.material.wall);
    Report report;
    report.notes = {"coaxial line of " + exactText(line.impedance) + " ohm, " + (line.outerGiven ? "b " : "a ") +
                        exactText(given) + " m, " + materialNote(line.material),
                    "the filling is non-magnetic (mu_r = 1); single-mode below the first higher mode's cutoff"};
    report.columns = {{"line", "line"},
                      {"a (mm)", "a_m", 1e-3},
                      {"b (mm)", "b_m", 1e-3},
                      {"b/a", "b_over_a"},
                      {"Z0 (ohm)", "impedance_ohm"},
                      {"single-mode to (GHz)", "single_mode_limit_hz", 1e9}};
    const std::pair<std::string, CoaxialLine> choices[] = {
        {"asked", lines.asked}, {"least loss", lines.leastLoss}, {"most power", lines.mostPower}};
    for (const auto& [name, choice] : choices)
        report.rows.push_back({name, choice.innerRadius, choice.outerRadius, choice.outerRadius / choice.innerRadius,
                               coaxialImpedance(choice), coaxialSingleModeLimit(choice)});
    return report;
}

} // namespace

void addCoaxLine(CLI::App& line, const OutputOption& addOutput, LineAnalysis& analysis)
{
    CLI::App& command = *line.add_subcommand(
        "coax", "A real coaxial line: its impedance, the TEM's conductor and dielectric losses, its peak power and "
                "its higher modes' cutoffs at a frequency; or, with --z0 and one of --a and --b, the other radius, "
                "with the lines of least loss and most power; or, with --fmin and --fmax, the TEM over a band, a row "
                "a frequency. Values take units: 1.2mm, 10GHz, 3MV/m; a bare number is SI.");
    const auto coax = std::make_shared<CoaxLine>();
    CLI::Option* a = addQuantity(command, "--a", coax->a, Quantity::length,
                                 "the inner conductor's radius (m, cm, mm, um, nm, mil, in)");
    CLI::Option* b = addQuantity(command, "--b", coax->b, Quantity::length, "the outer conductor's inner radius");
    const std::vector<CLI::Option*> operation = addOperation(command, coax->operation, common::listedModesAtMost);
    addMaterial(command, coax->material);
    CLI::Option* z0 = addQuantity(command, "--z0", coax->impedance, Quantity::ratio,
                                  "synthesis: the impedance (ohm) of the line whose other radius is worked out");
    for (CLI::Option* option : operation) z0->excludes(option);
    addFormat(command, coax->operation.format);
    addOutput(command);
    command.callback([coax, &analysis, a, b, z0, f = operation.front()] {
        if (z0->count() > 0) {
            if (a->count() + b->count() != 1)
                throw CLI::ValidationError("--z0", "give one of --a and --b, the other is worked out");
            coax->outerGiven = b->count() > 0;
            analysis = [coax](TextSink& sink) { writeAs(coaxSynthesisReport(*coax), coax->operation, sink); };
            return;
        }
        requireGiven({a, b});
        requireFrequency(f, coax->operation);
        analysis = [coax](TextSink& sink) {
            checkCoaxialLine(coaxOf(*coax));
            checkOperation(coax->operation);
            if (isSweep(coax->operation.sweep))
                writeCoaxSweep(*coax, sink);
            else
                writeAs(coaxReport(*coax), coax->operation, sink);
        };
    });
}

} // namespace waveguide_sweep
