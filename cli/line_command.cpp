#include "cli/line_command.hpp"

#include "cli/line_report.hpp"
#include "common/errors.hpp"
#include "common/lines/quantity_entry.hpp"
#include "common/lines/rectangular_guide.hpp"
#include "common/lines/standard_waveguides.hpp"
#include "common/lines/wall_surface.hpp"

#include <cmath>
#include <limits>
#include <map>
#include <memory>
#include <numbers>
#include <optional>
#include <utility>
#include <vector>

namespace waveguide_sweep {

namespace {

using common::lines::Quantity;

constexpr double unset = std::numeric_limits<double>::quiet_NaN();

struct RectLine {
    double a = unset;
    double b = unset;
    double epsR = 1;
    double conductivity = 5.8e7; // annealed copper (IACS), S/m
    double roughness = 0;
    double frequency = unset;
    double length = 1;
    double breakdownField = 3e6; // dry air at sea level, V/m
    std::size_t modes = 10;
    std::optional<common::lines::QuantityRange> band;
    std::string format = "table";
};

const std::map<std::string, ReportFormat> formats = {
    {"table", ReportFormat::table}, {"csv", ReportFormat::csv}, {"json", ReportFormat::json}};

// A check that reads the option's text into a value as the parse meets it,
// with `read`; a text it refuses is the option's usage error, the reason
// after the option's name.
template <typename Read>
CLI::Validator readingInto(Read read)
{
    return CLI::Validator(
        [read](std::string& text) {
            try {
                read(text);
                return std::string();
            } catch (const common::lines::QuantityError& error) {
                return std::string(error.what());
            }
        },
        "");
}

CLI::Option* addQuantity(CLI::App& command, const std::string& name, double& value, Quantity quantity,
                         const std::string& meaning)
{
    return command.add_option(name, meaning)->type_name("VALUE")->check(readingInto(
        [&value, quantity](const std::string& text) { value = common::lines::readQuantity(text, quantity); }));
}

CLI::Option* addBand(CLI::App& command, std::optional<common::lines::QuantityRange>& band)
{
    return command
        .add_option("--band", "the standard guides that carry this band, LOW:HIGH, in TE10 alone, best first")
        ->type_name("LOW:HIGH")
        ->check(readingInto([&band](const std::string& text) {
            band = common::lines::readQuantityRange(text, Quantity::frequency);
        }));
}

void require(bool holds, const std::string& option, const std::string& what)
{
    if (!holds) throw common::CommandError(option + ": " + what);
}

void checkGuide(const RectLine& line)
{
    require(line.a > 0, "--a", "the broad wall must be wider than zero");
    require(line.b > 0, "--b", "the narrow wall must be higher than zero");
    require(line.b <= line.a, "--b", "the narrow wall must be no wider than the broad wall --a");
    require(line.epsR >= 1, "--er", "the filling's relative permittivity must be at least 1");
    require(line.conductivity > 0, "--sigma", "the walls' conductivity must be above zero");
    require(line.roughness >= 0, "--roughness", "the walls' RMS roughness cannot be negative");
    require(line.frequency > 0, "--f", "the frequency must be above zero");
    require(line.length >= 0, "--length", "the length cannot be negative");
    require(line.breakdownField > 0, "--ebd", "the breakdown field must be above zero");
}

// dB in a neper: 20 log10(e).
constexpr double decibelsPerNeper = 20 * std::numbers::log10e;

Report modesReport(const RectLine& line)
{
    using namespace common::lines;
    const RectangularGuide guide{line.a, line.b, line.epsR};
    const double f = line.frequency;
    // Hammerstad and Jensen's factor scales the smooth wall's loss (wall_surface.hpp).
    const double rough = roughnessFactor(line.roughness, skinDepth(f, line.conductivity));
    const double rs = surfaceResistance(f, line.conductivity);
    Report report;
    report.notes = {"rectangular guide a " + exactText(line.a) + " m, b " + exactText(line.b) + " m, eps_r " +
                        exactText(line.epsR) + ", sigma " + exactText(line.conductivity) + " S/m, roughness " +
                        exactText(line.roughness) + " m",
                    "at " + exactText(f) + " Hz over " + exactText(line.length) +
                        " m; TE10 breakdown power at " + exactText(line.breakdownField) + " V/m"};
    report.columns = {{"mode", "mode"},
                      {"cutoff (GHz)", "cutoff_hz", 1e9},
                      {"propagates", "propagates"},
                      {"loss (dB/m)", "conductor_loss_db_per_m"},
                      {"over length (dB)", "loss_over_length_db"},
                      {"breakdown (MW)", "breakdown_power_w", 1e6}};
    for (const RectangularModeCutoff& mode : lowestModes(guide, line.modes)) {
        const bool propagates = f > mode.cutoff;
        ReportCell loss, total, breakdown;
        if (propagates) {
            const double dbPerMetre = conductorLoss(guide, mode.mode, f, rs) * rough * decibelsPerNeper;
            loss = dbPerMetre;
            total = dbPerMetre * line.length;
            if (mode.mode == RectangularMode{common::ModeKind::TE, 1, 0})
                breakdown = te10BreakdownPower(guide, f, line.breakdownField);
        }
        report.rows.push_back({modeName(mode.mode), mode.cutoff, propagates, loss, total, breakdown});
    }
    return report;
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

void addRectLine(CLI::App& line, const OutputOption& addOutput, LineAnalysis& analysis)
{
    CLI::App& command = *line.add_subcommand(
        "rect", "A real rectangular guide: its lowest modes by cutoff, which propagate at a frequency and what the "
                "walls lose in each, and the power TE10 carries to breakdown; or, with --band, the standard guides "
                "that carry a band in TE10 alone. Values take units: 22.86mm, 0.9in, 10GHz, 3MV/m; a bare number "
                "is SI.");
    // The values live as long as the command's callback, which holds them.
    const auto rect = std::make_shared<RectLine>();
    CLI::Option* a =
        addQuantity(command, "--a", rect->a, Quantity::length, "broad wall width (m, mm, um, nm, mil, in)");
    CLI::Option* b = addQuantity(command, "--b", rect->b, Quantity::length, "narrow wall height");
    CLI::Option* f =
        addQuantity(command, "--f", rect->frequency, Quantity::frequency, "frequency (Hz, kHz, MHz, GHz, THz)");
    const std::vector<CLI::Option*> guideOptions = {
        a, b, f,
        addQuantity(command, "--er", rect->epsR, Quantity::ratio, "the filling's relative permittivity")
            ->default_str("1"),
        addQuantity(command, "--sigma", rect->conductivity, Quantity::conductivity,
                    "the walls' conductivity, S/m (copper)")
            ->default_str("5.8e7"),
        addQuantity(command, "--roughness", rect->roughness, Quantity::length, "the walls' RMS roughness")
            ->default_str("0"),
        addQuantity(command, "--length", rect->length, Quantity::length, "length the loss is summed over")
            ->default_str("1m"),
        addQuantity(command, "--ebd", rect->breakdownField, Quantity::field,
                    "breakdown field of the filling (V/m, kV/cm, MV/m; dry air)")
            ->default_str("3MV/m"),
        command.add_option("--modes", rect->modes, "how many of the lowest modes")
            ->check(CLI::Range(std::size_t{1}, common::lines::rectangularModesAtMost))
            ->capture_default_str()};
    CLI::Option* band = addBand(command, rect->band);
    for (CLI::Option* option : guideOptions) band->excludes(option);
    command.add_option("--format", rect->format, "table: to read; csv or json: exact SI values, the units in the keys")
        ->check(CLI::IsMember(formats))
        ->capture_default_str();
    addOutput(command);
    command.callback([rect, &analysis, a, b, f] {
        if (rect->band) {
            analysis = [rect](TextSink& sink) { writeReport(bandReport(*rect->band), formats.at(rect->format), sink); };
            return;
        }
        for (const CLI::Option* needed : {a, b, f})
            if (needed->count() == 0) throw CLI::RequiredError(needed->get_name());
        analysis = [rect](TextSink& sink) {
            checkGuide(*rect);
            writeReport(modesReport(*rect), formats.at(rect->format), sink);
        };
    });
}

} // namespace

void addLineCommand(CLI::App& app, const OutputOption& addOutput, LineAnalysis& analysis)
{
    CLI::App& line = *app.add_subcommand("line", "Real lines in SI units: exact constants, a filling, the walls' "
                                                 "metal; values with units, \".\" whatever the regional settings.");
    line.require_subcommand(1);
    addRectLine(line, addOutput, analysis);
}

} // namespace waveguide_sweep
