#include "cli/line_options.hpp"

#include "cli/report_writer.hpp"
#include "common/errors.hpp"
#include "common/lines/guided_wave.hpp"
#include "common/lines/line_error.hpp"

#include <algorithm>
#include <map>
#include <span>
#include <string_view>

namespace waveguide_sweep {

namespace {

using common::lines::Quantity;

// addFormat offers these keys and writeAs looks them up, so a format added here is both accepted
// and written.
const std::map<std::string, ReportFormat> formats = {
    {"table", ReportFormat::table}, {"csv", ReportFormat::csv}, {"json", ReportFormat::json}};

// A check that reads the option's text into a value as the parse meets it,
// with `read`; a text it refuses is the option's usage error, the reason
// after the option's name.
template <typename Read>
CLI::Validator readingInto(Read read)
{
    // CLI11 takes an empty string as accepted and any other as the reason for refusal. The value
    // is set as a side effect of the check, so the option needs no variable of its own. Exceptions
    // other than QuantityError pass through.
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

template <typename Named>
std::string namesOf(std::span<const Named> table)
{
    std::string names;
    for (const Named& entry : table) names += (names.empty() ? "" : ", ") + std::string(entry.name);
    return names;
}

// An option naming an entry of a handbook table, in any case or by a common
// alias, as `find` looks it up; `take` applies it.
template <typename Named, typename Find, typename Take>
CLI::Option* addNamed(CLI::App& command, const std::string& name, std::span<const Named> table, Find find,
                      const std::string& what, const std::string& meaning, Take take)
{
    const std::string names = namesOf(table);
    return command.add_option(name)
        ->description(meaning + ": " + names)
        ->type_name("NAME")
        ->check(readingInto([find, take, what, names](const std::string& text) {
            const Named* found = find(text);
            if (found == nullptr)
                throw common::lines::QuantityError("'" + text + "' is no " + what + " of the table: one of " + names);
            take(*found);
        }));
}

} // namespace

// `value` is held by reference and written during the parse, so it must live until then at the
// same address. An option not given leaves it as it was.
CLI::Option* addQuantity(CLI::App& command, const std::string& name, double& value, Quantity quantity,
                         const std::string& meaning)
{
    return command.add_option(name, meaning)->type_name("VALUE")->check(readingInto(
        [&value, quantity](const std::string& text) { value = common::lines::readQuantity(text, quantity); }));
}

CLI::Option* addCount(CLI::App& command, const std::string& name, std::size_t& count, std::size_t most,
                      const std::string& meaning)
{
    const CLI::Validator decimal(
        [](const std::string& text) -> std::string {
            const bool digits = !text.empty() && std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
            if (digits && (text.size() == 1 || text.front() != '0')) return "";
            return "'" + text + "' is no count: decimal digits alone, with no sign, point, exponent or leading 0";
        },
        "");
    return command.add_option(name, count, meaning)
        ->check(decimal)
        ->check(CLI::Range(std::size_t{1}, most))
        ->capture_default_str();
}

// `band` stays empty when the option is not given, which lets the caller tell that from a band.
CLI::Option* addBand(CLI::App& command, std::optional<common::lines::QuantityRange>& band, const std::string& meaning)
{
    return command.add_option("--band", meaning)
        ->type_name("LOW:HIGH")
        ->check(readingInto([&band](const std::string& text) {
            band = common::lines::readQuantityRange(text, Quantity::frequency);
        }));
}

std::vector<CLI::Option*> addMaterial(CLI::App& command, Material& material)
{
    CLI::Option* er =
        addQuantity(command, "--er", material.filling.permittivity, Quantity::ratio, "the filling's relative permittivity")
            ->default_str("1");
    CLI::Option* filling = addNamed(command, "--filling", common::lines::fillings(), common::lines::fillingNamed, "filling",
                                    "a handbook filling, its eps_r and tan delta near 10 GHz",
                                    [&material](const common::lines::NamedFilling& named) {
                                        material.filling = named.filling;
                                    });
    filling->excludes(er);
    CLI::Option* sigma = addQuantity(command, "--sigma", material.wall.conductivity, Quantity::conductivity,
                                     "the walls' conductivity, S/m (copper)")
                             ->default_str("5.8e7");
    CLI::Option* metal = addNamed(command, "--metal", common::lines::metals(), common::lines::metalNamed, "metal",
                                  "a handbook metal for the walls, its conductivity at 20 C",
                                  [&material](const common::lines::NamedMetal& named) {
                                      material.wall.conductivity = named.conductivity;
                                  });
    metal->excludes(sigma);
    CLI::Option* tand =
        addQuantity(command, "--tand", material.filling.lossTangent, Quantity::ratio, "the filling's loss tangent")
            ->default_str("0");
    filling->excludes(tand);
    return {er,   filling, sigma, metal,
            addQuantity(command, "--roughness", material.wall.rmsRoughness, Quantity::length, "the walls' RMS roughness")
                ->default_str("0"),
            tand};
}

std::vector<CLI::Option*> addOperation(CLI::App& command, Operation& operation, std::size_t modesAtMost)
{
    CLI::Option* f =
        addQuantity(command, "--f", operation.frequency, Quantity::frequency, "frequency (Hz, kHz, MHz, GHz, THz)");
    CLI::Option* ebd = addQuantity(command, "--ebd", operation.breakdownField, Quantity::field,
                                   "breakdown field of the filling (V/m, kV/cm, kV/mm, MV/m; dry air)")
                           ->default_str("3MV/m");
    CLI::Option* modes = addCount(command, "--modes", operation.modes, modesAtMost, "how many of the lowest modes");
    std::vector<CLI::Option*> options = {
        f,
        addQuantity(command, "--length", operation.length, Quantity::length, "length the loss is summed over")
            ->default_str("1m"),
        ebd, modes};
    const std::vector<CLI::Option*> sweep = addFrequencySweep(command, operation.sweep, f);
    // A sweep follows one mode and gives no breakdown power.
    sweep.front()->excludes(ebd)->excludes(modes);
    options.insert(options.end(), sweep.begin(), sweep.end());
    return options;
}

void addFormat(CLI::App& command, std::string& format)
{
    command.add_option("--format", format, "table: to read; csv or json: exact SI values, the units in the keys")
        ->check(CLI::IsMember(formats))
        ->capture_default_str();
}

CLI::Option* addSweptMode(CLI::App& command, std::optional<ModeName>& mode, const std::string& fundamental,
                          const std::string& examples)
{
    return command.add_option("--mode")
        ->description("the mode a sweep follows, " + fundamental + " unless named: " + examples)
        ->type_name("MODE")
        ->check(readingInto([&mode](const std::string& text) { mode = readModeName(text); }))
        ->needs(command.get_option("--fmin"));
}

// For options needed only in some uses of a command, which cannot be marked as required when they
// are added. Called from a command's callback, it still ends as a usage error of the parse.
void requireGiven(std::initializer_list<const CLI::Option*> options)
{
    for (const CLI::Option* needed : options)
        if (needed->count() == 0) throw CLI::RequiredError(needed->get_name());
}

// With a sweep --f is excluded, so asking for it then would make each sweep fail.
void requireFrequency(const CLI::Option* frequency, const Operation& operation)
{
    if (!isSweep(operation.sweep)) requireGiven({frequency});
}

void require(bool holds, const std::string& option, const std::string& what)
{
    // Callers pass what must hold, not what must not: a NaN makes a comparison such as `x > 0`
    // false and is refused, where a test for `x <= 0` would let it by.
    if (!holds) throw common::CommandError(option + ": " + what);
}

void checkFilling(const Material& material) { common::lines::checkFilling(material.filling); }

void checkOperation(const Operation& operation)
{
    using common::lines::LineParameter;
    // A sweep's frequencies are checked as the band is cut into them.
    if (!isSweep(operation.sweep)) checkValue(LineParameter::frequency, operation.frequency);
    checkValue(LineParameter::length, operation.length);
    checkValue(LineParameter::breakdownField, operation.breakdownField);
}

std::string materialNote(const Material& material)
{
    using common::lines::exactText;
    return "eps_r " + exactText(material.filling.permittivity) + ", tan delta " +
           exactText(material.filling.lossTangent) + ", sigma " + exactText(material.wall.conductivity) +
           " S/m, roughness " + exactText(material.wall.rmsRoughness) + " m";
}

// `peakPower` is no figure but the words for the power that the breakdown field limits; the
// field's value is put after them.
std::string operationNote(const Operation& operation, const std::string& peakPower)
{
    using common::lines::exactText;
    return "at " + exactText(operation.frequency) + " Hz over " + exactText(operation.length) + " m; " + peakPower +
           " at " + exactText(operation.breakdownField) + " V/m";
}

// A const at namespace scope is otherwise local to its file; `extern` lets the other commands link
// to this one.
extern const std::string firstOrderNote =
    "the filling is non-magnetic (mu_r = 1); the losses are first order in the loss (Rs / omega L, tan delta)";

Report waveguideModesReport(std::vector<std::string> notes, const common::lines::LineAnalysis& analysis)
{
    using namespace common::lines;
    Report report{std::move(notes),
                  {{"mode", "mode"},
                   {"cutoff (GHz)", "cutoff_hz", 1e9},
                   {"propagates", "propagates"},
                   {"beta (rad/m)", "beta_rad_per_m"},
                   {"guide wavelength (mm)", "guide_wavelength_m", 1e-3},
                   {"wave impedance (ohm)", "wave_impedance_ohm"},
                   {"phase velocity (m/s)", "phase_velocity_m_per_s"},
                   {"group velocity (m/s)", "group_velocity_m_per_s"},
                   {"conductor (dB/m)", "conductor_loss_db_per_m"},
                   {"dielectric (dB/m)", "dielectric_loss_db_per_m"},
                   {"loss (dB/m)", "loss_db_per_m"},
                   {"over length (dB)", "loss_over_length_db"},
                   {"breakdown (MW)", "breakdown_power_w", 1e6}},
                  {}};
    for (const ModeFigures& mode : analysis.modes) {
        std::vector<ReportCell> row = {mode.name, mode.cutoff, mode.propagates};
        row.resize(report.columns.size());
        if (mode.propagates) {
            const GuidedWave& wave = *mode.wave;
            row[3] = wave.phaseConstant;
            row[4] = wave.guideWavelength;
            row[5] = wave.waveImpedance;
            row[6] = wave.phaseVelocity;
            row[7] = wave.groupVelocity;
            row[8] = wave.conductorAttenuation * decibelsPerNeper;
            row[9] = wave.dielectricAttenuation * decibelsPerNeper;
            row[10] = wave.attenuationDb;
            row[11] = mode.section->lossDb;
            if (mode.name == analysis.fundamental) row[12] = analysis.peakPower;
        }
        report.rows.push_back(std::move(row));
    }
    return report;
}

void writeWaveguideSweep(std::vector<std::string> notes, const common::lines::GuideMode& mode,
                         const Material& material, const Operation& operation, TextSink& sink)
{
    notes.push_back(mode.name + " cutoff " + common::lines::exactText(mode.cutoff) + " Hz");
    notes.push_back(firstOrderNote);
    writeSweepReport(
        std::move(notes), mode.name, {"wave impedance (ohm)", "wave_impedance_ohm"}, operation.sweep, operation.length,
        [&](double f) {
            const common::lines::GuidedWave wave = modeWave(mode, f, material.filling, material.wall);
            return SweptWave{wave, wave.waveImpedance};
        },
        reportFormat(operation), sink);
}

ReportFormat reportFormat(const Operation& operation) { return formats.at(operation.format); }

void writeAs(const Report& report, const Operation& operation, TextSink& sink)
{
    writeReport(report, reportFormat(operation), sink);
}

} // namespace waveguide_sweep
