#include "cli/line_command.hpp"

#include "cli/line_report.hpp"
#include "common/errors.hpp"
#include "common/lines/circular_guide.hpp"
#include "common/lines/circular_loss.hpp"
#include "common/lines/circular_power.hpp"
#include "common/lines/circular_synthesis.hpp"
#include "common/lines/coax_line.hpp"
#include "common/lines/guided_wave.hpp"
#include "common/lines/materials.hpp"
#include "common/lines/quantity_entry.hpp"
#include "common/lines/rectangular_guide.hpp"
#include "common/lines/standard_waveguides.hpp"
#include "common/lines/wall_surface.hpp"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <span>
#include <string_view>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace waveguide_sweep {

namespace {

using common::lines::Quantity;

constexpr double unset = std::numeric_limits<double>::quiet_NaN();

// What fills a line and what its walls are; a handbook's by name or typed in.
struct Material {
    double epsR = 1;
    double lossTangent = 0;
    double conductivity = 5.8e7; // annealed copper (IACS), S/m
    double roughness = 0;
};

// Where and how a line is analysed, and how the report is written.
struct Operation {
    double frequency = unset;
    double length = 1;
    double breakdownField = 3e6; // dry air at sea level, V/m
    std::size_t modes = 10;
    std::string format = "table";
};

struct RectLine {
    double a = unset;
    double b = unset;
    Material material;
    Operation operation;
    std::optional<common::lines::QuantityRange> band;
};

struct CoaxLine {
    double a = unset;
    double b = unset;
    double impedance = unset;
    bool outerGiven = false; // synthesis: b given, a worked out
    Material material;
    Operation operation;
};

struct CircLine {
    double radius = unset;
    Material material;
    Operation operation;
    std::optional<common::lines::QuantityRange> band;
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

CLI::Option* addBand(CLI::App& command, std::optional<common::lines::QuantityRange>& band, const std::string& meaning)
{
    return command.add_option("--band", meaning)
        ->type_name("LOW:HIGH")
        ->check(readingInto([&band](const std::string& text) {
            band = common::lines::readQuantityRange(text, Quantity::frequency);
        }));
}

template <typename Named>
std::string namesOf(std::span<const Named> table)
{
    std::string names;
    for (const Named& entry : table) names += (names.empty() ? "" : ", ") + std::string(entry.name);
    return names;
}

// An option naming an entry of a handbook table, which `take` applies.
template <typename Named, typename Take>
CLI::Option* addNamed(CLI::App& command, const std::string& name, std::span<const Named> table, const std::string& what,
                      const std::string& meaning, Take take)
{
    const std::string names = namesOf(table);
    return command.add_option(name)
        ->description(meaning + ": " + names)
        ->type_name("NAME")
        ->check(readingInto([table, take, what, names](const std::string& text) {
            const auto found = std::ranges::find(table, std::string_view(text), &Named::name);
            if (found == table.end())
                throw common::lines::QuantityError("'" + text + "' is no " + what + " of the table: one of " + names);
            take(*found);
        }));
}

// The filling's and the walls' options; rect takes no --tand, its loss being the walls' alone.
std::vector<CLI::Option*> addMaterial(CLI::App& command, Material& material, bool withLossTangent)
{
    CLI::Option* er =
        addQuantity(command, "--er", material.epsR, Quantity::ratio, "the filling's relative permittivity")
            ->default_str("1");
    CLI::Option* filling = addNamed(command, "--filling", common::lines::fillings(), "filling",
                                    "a handbook filling, its eps_r and tan delta near 10 GHz",
                                    [&material](const common::lines::NamedFilling& named) {
                                        material.epsR = named.filling.permittivity;
                                        material.lossTangent = named.filling.lossTangent;
                                    });
    filling->excludes(er);
    CLI::Option* sigma = addQuantity(command, "--sigma", material.conductivity, Quantity::conductivity,
                                     "the walls' conductivity, S/m (copper)")
                             ->default_str("5.8e7");
    CLI::Option* metal = addNamed(command, "--metal", common::lines::metals(), "metal",
                                  "a handbook metal for the walls, its conductivity at 20 C",
                                  [&material](const common::lines::NamedMetal& named) {
                                      material.conductivity = named.conductivity;
                                  });
    metal->excludes(sigma);
    std::vector<CLI::Option*> options = {
        er, filling, sigma, metal,
        addQuantity(command, "--roughness", material.roughness, Quantity::length, "the walls' RMS roughness")
            ->default_str("0")};
    if (withLossTangent) {
        CLI::Option* tand = addQuantity(command, "--tand", material.lossTangent, Quantity::ratio,
                                        "the filling's loss tangent")
                                ->default_str("0");
        filling->excludes(tand);
        options.push_back(tand);
    }
    return options;
}

// --f, --length, --ebd and --modes.
std::vector<CLI::Option*> addOperation(CLI::App& command, Operation& operation, std::size_t modesAtMost)
{
    return {addQuantity(command, "--f", operation.frequency, Quantity::frequency, "frequency (Hz, kHz, MHz, GHz, THz)"),
            addQuantity(command, "--length", operation.length, Quantity::length, "length the loss is summed over")
                ->default_str("1m"),
            addQuantity(command, "--ebd", operation.breakdownField, Quantity::field,
                        "breakdown field of the filling (V/m, kV/cm, MV/m; dry air)")
                ->default_str("3MV/m"),
            command.add_option("--modes", operation.modes, "how many of the lowest modes")
                ->check(CLI::Range(std::size_t{1}, modesAtMost))
                ->capture_default_str()};
}

void addFormat(CLI::App& command, std::string& format)
{
    command.add_option("--format", format, "table: to read; csv or json: exact SI values, the units in the keys")
        ->check(CLI::IsMember(formats))
        ->capture_default_str();
}

void requireGiven(std::initializer_list<const CLI::Option*> options)
{
    for (const CLI::Option* needed : options)
        if (needed->count() == 0) throw CLI::RequiredError(needed->get_name());
}

void require(bool holds, const std::string& option, const std::string& what)
{
    if (!holds) throw common::CommandError(option + ": " + what);
}

void checkFilling(const Material& material)
{
    require(material.epsR >= 1, "--er", "the filling's relative permittivity must be at least 1");
    require(material.lossTangent >= 0, "--tand", "the filling's loss tangent cannot be negative");
}

void checkMaterial(const Material& material)
{
    checkFilling(material);
    require(material.conductivity > 0, "--sigma", "the walls' conductivity must be above zero");
    require(material.roughness >= 0, "--roughness", "the walls' RMS roughness cannot be negative");
}

void checkOperation(const Operation& operation)
{
    require(operation.frequency > 0, "--f", "the frequency must be above zero");
    require(operation.length >= 0, "--length", "the length cannot be negative");
    require(operation.breakdownField > 0, "--ebd", "the breakdown field must be above zero");
}

common::lines::Filling fillingOf(const Material& material) { return {material.epsR, material.lossTangent}; }

std::string materialNote(const Material& material)
{
    using common::lines::exactText;
    return "eps_r " + exactText(material.epsR) + ", tan delta " + exactText(material.lossTangent) + ", sigma " +
           exactText(material.conductivity) + " S/m, roughness " + exactText(material.roughness) + " m";
}

std::string operationNote(const Operation& operation, const std::string& peakPower)
{
    using common::lines::exactText;
    return "at " + exactText(operation.frequency) + " Hz over " + exactText(operation.length) + " m; " + peakPower +
           " at " + exactText(operation.breakdownField) + " V/m";
}

const std::string firstOrderNote =
    "the filling is non-magnetic (mu_r = 1); the losses are first order in the loss (Rs / omega L, tan delta)";

// Hammerstad and Jensen's factor on the smooth wall's loss (wall_surface.hpp).
double roughnessOf(const Material& material, double frequency)
{
    return common::lines::roughnessFactor(material.roughness,
                                          common::lines::skinDepth(frequency, material.conductivity));
}

Report modesReport(const RectLine& line)
{
    using namespace common::lines;
    const RectangularGuide guide{line.a, line.b, line.material.epsR};
    const double f = line.operation.frequency;
    const double rough = roughnessOf(line.material, f);
    const double rs = surfaceResistance(f, line.material.conductivity);
    Report report;
    report.notes = {"rectangular guide a " + exactText(line.a) + " m, b " + exactText(line.b) + " m, eps_r " +
                        exactText(line.material.epsR) + ", sigma " + exactText(line.material.conductivity) +
                        " S/m, roughness " + exactText(line.material.roughness) + " m",
                    operationNote(line.operation, "TE10 breakdown power")};
    if (line.material.lossTangent > 0)
        report.notes.push_back("the filling's tan delta " + exactText(line.material.lossTangent) +
                               " is not counted: the loss is the walls' alone");
    report.columns = {{"mode", "mode"},
                      {"cutoff (GHz)", "cutoff_hz", 1e9},
                      {"propagates", "propagates"},
                      {"loss (dB/m)", "conductor_loss_db_per_m"},
                      {"over length (dB)", "loss_over_length_db"},
                      {"breakdown (MW)", "breakdown_power_w", 1e6}};
    for (const RectangularModeCutoff& mode : lowestModes(guide, line.operation.modes)) {
        const bool propagates = f > mode.cutoff;
        ReportCell loss, total, breakdown;
        if (propagates) {
            const double dbPerMetre = conductorLoss(guide, mode.mode, f, rs) * rough * decibelsPerNeper;
            loss = dbPerMetre;
            total = dbPerMetre * line.operation.length;
            if (mode.mode == RectangularMode{common::ModeKind::TE, 1, 0})
                breakdown = te10BreakdownPower(guide, f, line.operation.breakdownField);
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

void writeAs(const Report& report, const Operation& operation, TextSink& sink)
{
    writeReport(report, formats.at(operation.format), sink);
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
    std::vector<CLI::Option*> guideOptions =
        addOperation(command, rect->operation, common::lines::rectangularModesAtMost);
    CLI::Option* f = guideOptions.front();
    for (CLI::Option* option : addMaterial(command, rect->material, false)) guideOptions.push_back(option);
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
        requireGiven({a, b, f});
        analysis = [rect](TextSink& sink) {
            require(rect->a > 0, "--a", "the broad wall must be wider than zero");
            require(rect->b > 0, "--b", "the narrow wall must be higher than zero");
            require(rect->b <= rect->a, "--b", "the narrow wall must be no wider than the broad wall --a");
            checkMaterial(rect->material);
            checkOperation(rect->operation);
            writeAs(modesReport(*rect), rect->operation, sink);
        };
    });
}

void checkRadii(double a, double b)
{
    require(a > 0, "--a", "the inner conductor's radius must be above zero");
    require(b > a, "--b", "the outer conductor's radius must be above the inner one --a");
}

Report coaxReport(const CoaxLine& line)
{
    using namespace common::lines;
    const CoaxialLine coax{line.a, line.b, fillingOf(line.material),
                           Wall{line.material.conductivity, line.material.roughness}};
    const Operation& operation = line.operation;
    const CoaxialAnalysis analysis =
        analyseCoaxialLine(coax, operation.frequency, operation.modes, operation.breakdownField);
    const LineSection section = lineSection(analysis.tem, operation.length);
    Report report;
    report.notes = {"coaxial line a " + exactText(line.a) + " m, b " + exactText(line.b) + " m, " +
                        materialNote(line.material),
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
    const GuidedWave& tem = analysis.tem;
    report.rows.push_back({std::string("TEM"), 0.0, true, analysis.impedance,
                           tem.conductorAttenuation * decibelsPerNeper, tem.dielectricAttenuation * decibelsPerNeper,
                           tem.attenuationDb, section.lossDb, section.transmission, section.phase,
                           analysis.peakPower});
    for (const common::ModeCutoff& mode : analysis.higherModes) {
        std::vector<ReportCell> row = {mode.name, mode.frequency, operation.frequency > mode.frequency};
        row.resize(report.columns.size());
        report.rows.push_back(std::move(row));
    }
    return report;
}

// The asked impedance's line and the two ready ratios, all of the given radius.
Report coaxSynthesisReport(const CoaxLine& line)
{
    using namespace common::lines;
    require(line.impedance > 0, "--z0", "the impedance must be above zero");
    const double given = line.outerGiven ? line.b : line.a;
    require(given > 0, line.outerGiven ? "--b" : "--a", "the radius must be above zero");
    checkMaterial(line.material);
    const Filling filling = fillingOf(line.material);
    const Wall wall{line.material.conductivity, line.material.roughness};
    // The line of the given radius and a ratio b / a.
    const auto withRatio = [&](double ratio) {
        return line.outerGiven ? CoaxialLine{line.b / ratio, line.b, filling, wall}
                               : CoaxialLine{line.a, line.a * ratio, filling, wall};
    };
    CoaxialLine asked{};
    try {
        asked = line.outerGiven
                    ? CoaxialLine{coaxialInnerRadius(line.impedance, line.b, filling), line.b, filling, wall}
                    : CoaxialLine{line.a, coaxialOuterRadius(line.impedance, line.a, filling), filling, wall};
    } catch (const common::CommandError& error) {
        throw common::CommandError("--z0: " + std::string(error.what()));
    }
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
    const std::pair<std::string, CoaxialLine> choices[] = {{"asked", asked},
                                                           {"least loss", withRatio(leastLossRatio())},
                                                           {"most power", withRatio(mostPowerRatio())}};
    for (const auto& [name, choice] : choices)
        report.rows.push_back({name, choice.innerRadius, choice.outerRadius, choice.outerRadius / choice.innerRadius,
                               coaxialImpedance(choice), coaxialSingleModeLimit(choice)});
    return report;
}

void addCoaxLine(CLI::App& line, const OutputOption& addOutput, LineAnalysis& analysis)
{
    CLI::App& command = *line.add_subcommand(
        "coax", "A real coaxial line: its impedance, the TEM's conductor and dielectric losses, its peak power and "
                "its higher modes' cutoffs at a frequency; or, with --z0 and one of --a and --b, the other radius, "
                "with the lines of least loss and most power. Values take units: 1.2mm, 10GHz, 3MV/m; a bare number "
                "is SI.");
    const auto coax = std::make_shared<CoaxLine>();
    CLI::Option* a = addQuantity(command, "--a", coax->a, Quantity::length,
                                 "the inner conductor's radius (m, mm, um, nm, mil, in)");
    CLI::Option* b = addQuantity(command, "--b", coax->b, Quantity::length, "the outer conductor's inner radius");
    const std::vector<CLI::Option*> operation = addOperation(command, coax->operation, common::listedModesAtMost);
    addMaterial(command, coax->material, true);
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
        requireGiven({a, b, f});
        analysis = [coax](TextSink& sink) {
            checkRadii(coax->a, coax->b);
            checkMaterial(coax->material);
            checkOperation(coax->operation);
            writeAs(coaxReport(*coax), coax->operation, sink);
        };
    });
}

Report circReport(const CircLine& line)
{
    using namespace common::lines;
    const CircularGuide guide{line.radius, line.material.epsR};
    require(isGuide(guide), "--radius", "the radius leaves the guide's cutoffs beyond a double");
    const Operation& operation = line.operation;
    const double f = operation.frequency;
    const double rough = roughnessOf(line.material, f);
    const double rs = surfaceResistance(f, line.material.conductivity);
    Report report;
    report.notes = {"circular guide radius " + exactText(line.radius) + " m, " + materialNote(line.material),
                    operationNote(operation, "TE11 breakdown power with the field at the centre"), firstOrderNote};
    report.columns = {{"mode", "mode"},
                      {"cutoff (GHz)", "cutoff_hz", 1e9},
                      {"propagates", "propagates"},
                      {"conductor (dB/m)", "conductor_loss_db_per_m"},
                      {"dielectric (dB/m)", "dielectric_loss_db_per_m"},
                      {"loss (dB/m)", "loss_db_per_m"},
                      {"over length (dB)", "loss_over_length_db"},
                      {"breakdown (MW)", "breakdown_power_w", 1e6}};
    for (const CircularMode& mode : lowestCircularModes(guide, operation.modes)) {
        std::vector<ReportCell> row = {modeName(mode), mode.cutoff, f > mode.cutoff};
        row.resize(report.columns.size());
        if (f > mode.cutoff) {
            const double walls = conductorAttenuation(guide, mode, f, rs) * rough;
            const GuidedWave wave = guidedMode(mode.kind, mode.cutoff, f, fillingOf(line.material), walls);
            row[3] = walls * decibelsPerNeper;
            row[4] = wave.dielectricAttenuation * decibelsPerNeper;
            row[5] = wave.attenuationDb;
            row[6] = lineSection(wave, operation.length).lossDb;
            if (mode.kind == common::ModeKind::TE && mode.n == 1 && mode.m == 1)
                row[7] = te11PeakPower(guide, f, operation.breakdownField);
        }
        report.rows.push_back(std::move(row));
    }
    return report;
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

void addCircLine(CLI::App& line, const OutputOption& addOutput, LineAnalysis& analysis)
{
    CLI::App& command = *line.add_subcommand(
        "circ", "A real circular guide: its lowest modes by cutoff, which propagate at a frequency and what the "
                "walls and the filling lose in each, and the power TE11 carries to breakdown; or, with --band, the "
                "radii that carry a band in TE11 alone. Values take units: 10mm, 10GHz, 3MV/m; a bare number is SI.");
    const auto circ = std::make_shared<CircLine>();
    CLI::Option* radius =
        addQuantity(command, "--radius", circ->radius, Quantity::length, "the inner radius (m, mm, um, nm, mil, in)");
    std::vector<CLI::Option*> guideOptions =
        addOperation(command, circ->operation, common::lines::listedCircularModesAtMost);
    CLI::Option* f = guideOptions.front();
    addMaterial(command, circ->material, true);
    guideOptions.push_back(radius);
    CLI::Option* band = addBand(command, circ->band, "the radii that carry this band, LOW:HIGH, in TE11 alone");
    for (CLI::Option* option : guideOptions) band->excludes(option);
    addFormat(command, circ->operation.format);
    addOutput(command);
    command.callback([circ, &analysis, radius, f] {
        if (circ->band) {
            analysis = [circ](TextSink& sink) { writeAs(circBandReport(*circ), circ->operation, sink); };
            return;
        }
        requireGiven({radius, f});
        analysis = [circ](TextSink& sink) {
            require(circ->radius > 0, "--radius", "the radius must be above zero");
            checkMaterial(circ->material);
            checkOperation(circ->operation);
            writeAs(circReport(*circ), circ->operation, sink);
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
    addCoaxLine(line, addOutput, analysis);
    addCircLine(line, addOutput, analysis);
}

} // namespace waveguide_sweep
