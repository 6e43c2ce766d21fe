#pragma once

#include "cli/line_command.hpp"
#include "cli/line_frequency_sweep.hpp"
#include "cli/line_mode_name.hpp"
#include "cli/line_report.hpp"
#include "common/lines/line_analysis.hpp"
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

// What fills a line and what its walls are, a handbook's by name or typed
// in: air and annealed copper (IACS) unless told.
inline common::lines::Material defaultMaterial() { return {{1, 0}, {5.8e7, 0}}; }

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
using common::lines::Material;

std::vector<CLI::Option*> addMaterial(CLI::App& command, Material& material);
// --f, --length, --ebd and --modes, then the sweep's (which exclude --ebd and --modes).
std::vector<CLI::Option*> addOperation(CLI::App& command, Operation& operation, std::size_t modesAtMost);
void addFormat(CLI::App& command, std::string& format);
// --mode, the mode a waveguide's sweep follows instead of its `fundamental`;
// after addOperation, whose --fmin it needs.
CLI::Option* addSweptMode(CLI::App& command, std::optional<ModeName>& mode, const std::string& fundamental,
                          const std::string& examples);

// A missing option is a command line that cannot be read; a value the
// physics refuses throws common::lines::LineError (line_refusal.hpp says it
// with its option), one the command refuses common::CommandError, the option
// named first.
void requireGiven(std::initializer_list<const CLI::Option*> options);
// --f where no sweep is asked for.
void requireFrequency(const CLI::Option* frequency, const Operation& operation);
void require(bool holds, const std::string& option, const std::string& what);
void checkFilling(const Material& material);
void checkOperation(const Operation& operation);

std::string materialNote(const Material& material);
std::string operationNote(const Operation& operation, const std::string& peakPower);
extern const std::string firstOrderNote;


// A waveguide's table of modes at the operating point, a row a mode: its
// cutoff, whether it propagates, its beta, guide wavelength, wave impedance
// and velocities, its conductor, dielectric and total loss and over the
// length, and the fundamental's breakdown power; below cutoff the cells of a
// propagating wave are empty.
Report waveguideModesReport(std::vector<std::string> notes, const common::lines::LineAnalysis& analysis);

// Writes a waveguide mode swept over the operation's band, its wave
// impedance in the rows.
void writeWaveguideSweep(std::vector<std::string> notes, const common::lines::GuideMode& mode,
                         const Material& material, const Operation& operation, TextSink& sink);

ReportFormat reportFormat(const Operation& operation);
void writeAs(const Report& report, const Operation& operation, TextSink& sink);

} // namespace waveguide_sweep
