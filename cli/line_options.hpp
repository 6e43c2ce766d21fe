#pragma once

#include "cli/line_command.hpp"
#include "cli/line_frequency_sweep.hpp"
#include "cli/line_mode_name.hpp"
#include "cli/line_report.hpp"
#include "common/lines/materials.hpp"
#include "common/lines/quantity_entry.hpp"

#include <CLI/CLI.hpp>

#include "common/line_modes.hpp"

#include <cstddef>
#include <functional>
#include <initializer_list>
#include <limits>
#include <optional>
#include <string>
#include <vector>

// What the three `line` subcommands share: the options of a filling, the
// walls and the point of analysis, their checks, the notes over a report,
// and its writing in the format asked.
namespace waveguide_sweep {

inline constexpr double unset = std::numeric_limits<double>::quiet_NaN();

// What fills a line and what its walls are; a handbook's by name or typed in.
struct Material {
    double epsR = 1;
    double lossTangent = 0;
    double conductivity = 5.8e7; // annealed copper (IACS), S/m
    double roughness = 0;
};

// Where and how a line is analysed, and how the report is written: at one
// frequency or over a band.
struct Operation {
    double frequency = unset;
    FrequencySweep sweep;
    double length = 1;
    double breakdownField = 3e6; // dry air at sea level, V/m
    std::size_t modes = 10;
    std::string format = "table";
};

// A value with units, read as the parse meets it; a text that is no value of
// the quantity is the option's usage error.
CLI::Option* addQuantity(CLI::App& command, const std::string& name, double& value, common::lines::Quantity quantity,
                         const std::string& meaning);
// A count from 1 to `most`, in decimal digits alone, where CLI11 would read
// "010" as octal and "0x10" as hexadecimal.
CLI::Option* addCount(CLI::App& command, const std::string& name, std::size_t& count, std::size_t most,
                      const std::string& meaning);
CLI::Option* addBand(CLI::App& command, std::optional<common::lines::QuantityRange>& band, const std::string& meaning);

// The filling's and the walls' options.
std::vector<CLI::Option*> addMaterial(CLI::App& command, Material& material);
// --f, --length, --ebd and --modes, then the sweep's (which exclude --ebd and --modes).
std::vector<CLI::Option*> addOperation(CLI::App& command, Operation& operation, std::size_t modesAtMost);
void addFormat(CLI::App& command, std::string& format);
// --mode, the mode a waveguide's sweep follows instead of its `fundamental`;
// after addOperation, whose --fmin it needs.
CLI::Option* addSweptMode(CLI::App& command, std::optional<ModeName>& mode, const std::string& fundamental);

// A missing option is a command line that cannot be read; a value the
// analysis refuses throws common::CommandError, the option named first.
void requireGiven(std::initializer_list<const CLI::Option*> options);
// --f where no sweep is asked for.
void requireFrequency(const CLI::Option* frequency, const Operation& operation);
void require(bool holds, const std::string& option, const std::string& what);
void checkFilling(const Material& material);
void checkMaterial(const Material& material);
void checkOperation(const Operation& operation);

common::lines::Filling fillingOf(const Material& material);
std::string materialNote(const Material& material);
std::string operationNote(const Operation& operation, const std::string& peakPower);
extern const std::string firstOrderNote;


// A waveguide's table of modes: mode, cutoff, whether it propagates, its
// conductor, dielectric and total loss, over the length, and the
// fundamental's breakdown power.
const std::vector<ReportColumn>& waveguideModeColumns();

// A mode's row in that table: its losses where it propagates (the smooth
// walls' `wallLoss`, asked only then, times the roughness factor),
// `breakdownPower` (W) or nothing in the last cell.
struct WaveguideMode {
    std::string name;
    common::ModeKind kind;
    double cutoff; // Hz
};
// The mode at a frequency: its wave, the walls' loss asked only where it propagates.
common::lines::GuidedWave waveguideWave(const WaveguideMode& mode, const Material& material, double frequency,
                                        const common::lines::SmoothWallLoss& wallLoss);
std::vector<ReportCell> waveguideModeRow(const WaveguideMode& mode, const Material& material, const Operation& operation,
                                         const common::lines::SmoothWallLoss& wallLoss,
                                         const std::function<std::optional<double>()>& breakdownPower);

// Writes a waveguide mode swept over the operation's band, its wave
// impedance in the rows; the smooth walls' `wallLoss` asked at each frequency
// where it propagates.
void writeWaveguideSweep(std::vector<std::string> notes, const WaveguideMode& mode, const Material& material,
                         const Operation& operation, const common::lines::SmoothWallLoss& wallLoss, TextSink& sink);

ReportFormat reportFormat(const Operation& operation);
void writeAs(const Report& report, const Operation& operation, TextSink& sink);

} // namespace waveguide_sweep
