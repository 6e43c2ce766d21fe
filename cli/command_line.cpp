#include "cli/command_line.hpp"

#include "cli/line_sweeps.hpp"
#include "cli/output_file.hpp"
#include "cli/output_text.hpp"
#include "cli/regional_separator.hpp"
#include "common/decimal_separator.hpp"
#include "common/error_report.hpp"
#include "common/errors.hpp"

#include "circguide/calc/wall_metals.hpp"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <array>
#include <functional>
#include <iostream>
#include <map>
#include <string>
#include <vector>

namespace waveguide_sweep {

namespace {

constexpr const char* programName = "waveguide-sweep";
constexpr int calculationFailure = 1;
constexpr int usageFailure = 2;

const std::map<std::string, OutputFormat> formats = {
    {"table", OutputFormat::table}, {"csv", OutputFormat::csv}, {"s2p", OutputFormat::s2p}};

struct Output {
    std::string format = "table";
    std::string path; // standard output when empty
};

// The option that takes an entry's text as the user would type it.
CLI::Option* addEntry(CLI::App& command, const std::string& name, std::string& text, const std::string& meaning)
{
    return command.add_option(name, text, meaning)->type_name("TEXT");
}

void addOutputOptions(CLI::App& command, Output& output)
{
    command
        .add_option("--format", output.format,
                    "table: the windows' values as \"# name value\" lines, then frequency (Hz), K and phase (rad) "
                    "a line, tab-separated; csv: the charts' CSV side by side; s2p: the chart menu's Touchstone file")
        ->check(CLI::IsMember(std::vector<std::string>{"table", "csv", "s2p"}))
        ->capture_default_str();
    command.add_option("-o,--output", output.path, "write into FILE, whole or not at all, instead of standard output")
        ->type_name("FILE");
}

// In English, in the box's order.
const std::array<std::string, circguide::wallMetals.size()> englishMetals = {"copper", "brass", "silver"};

// The English names, then the box's own, which "Латунь " spells with a blank at the end.
std::vector<std::string> metalNames()
{
    std::vector<std::string> names(englishMetals.begin(), englishMetals.end());
    names.insert(names.end(), circguide::wallMetals.begin(), circguide::wallMetals.end());
    return names;
}

// The metal as the box shows it.
std::string boxMetal(const std::string& name)
{
    const auto english = std::find(englishMetals.begin(), englishMetals.end(), name);
    if (english == englishMetals.end()) return name;
    return std::string(circguide::wallMetals[std::size_t(english - englishMetals.begin())]);
}

using Sweep = std::function<CapturedSweep(Charts)>;

void addCirc(CLI::App& app, circguide::TypedEntries& entries, Output& output, Sweep& sweep)
{
    CLI::App& circ = *app.add_subcommand("circ", "A length of circular waveguide in its fundamental mode, as circguide "
                                                 "sweeps it. Numbers are read as circguide reads them, with the decimal "
                                                 "separator of the regional settings (LC_ALL, LC_NUMERIC, LANG).");
    addEntry(circ, "--length", entries.length, "section length L, m")->required();
    addEntry(circ, "--radius", entries.radius, "inner radius, mm")->required();
    circ.add_option("--metal", entries.metal,
                    "wall metal: copper, brass or silver, or as circguide's box names it: \"Медь\", \"Латунь \" "
                    "(with its blank), \"Серебро\"")
        ->required()
        ->check(CLI::IsMember(metalNames()));
    addEntry(circ, "--lambda-max", entries.lambdaMax, "longest free-space wavelength, the lower band edge, m")
        ->required();
    addEntry(circ, "--lambda-min", entries.lambdaMin, "shortest free-space wavelength, the upper band edge, m")
        ->required();
    entries.amplitude = "1";
    addEntry(circ, "--amplitude", entries.amplitude, "field amplitude, V/m; read, but no result depends on it")
        ->capture_default_str();
    addOutputOptions(circ, output);
    circ.callback([&] {
        entries.metal = boxMetal(entries.metal);
        sweep = [&entries](Charts charts) { return sweepCirc(entries, charts); };
    });
}

void addCoax(CLI::App& app, coaxrect::CoaxEntries& entries, Output& output, Sweep& sweep)
{
    CLI::App& coax = *app.add_subcommand("coax", "A length of coaxial line with copper conductors, as coaxrect's left "
                                                 "column sweeps it. Numbers are read as coaxrect reads them, with \".\" "
                                                 "whatever the regional settings; the defaults are its entries' texts.");
    addEntry(coax, "--length", entries.length, "section length L, m")->capture_default_str();
    addEntry(coax, "--a", entries.a, "inner conductor radius, m")->capture_default_str();
    addEntry(coax, "--b", entries.b, "outer conductor radius, m")->capture_default_str();
    addEntry(coax, "--lambda-min", entries.lambdaMin, "shorter wavelength, the upper band edge, m")->capture_default_str();
    addEntry(coax, "--lambda-max", entries.lambdaMax, "longer wavelength, the lower band edge, m")->capture_default_str();
    addOutputOptions(coax, output);
    coax.callback([&] { sweep = [&entries](Charts charts) { return sweepCoax(entries, charts); }; });
}

void addRect(CLI::App& app, coaxrect::RectEntries& entries, Output& output, Sweep& sweep)
{
    CLI::App& rect = *app.add_subcommand("rect", "A length of rectangular waveguide in its fundamental mode, as "
                                                 "coaxrect's right column sweeps it. Numbers are read as coaxrect reads "
                                                 "them, with \".\" whatever the regional settings; the defaults are its "
                                                 "entries' texts.");
    addEntry(rect, "--length", entries.length, "section length L, m")->capture_default_str();
    addEntry(rect, "--a", entries.a, "broad wall width, m")->capture_default_str();
    addEntry(rect, "--b", entries.b, "narrow wall height, m")->capture_default_str();
    addEntry(rect, "--lambda-min", entries.lambdaMin, "shorter wavelength, the upper band edge, m")->capture_default_str();
    addEntry(rect, "--lambda-max", entries.lambdaMax, "longer wavelength, the lower band edge, m")->capture_default_str();
    addEntry(rect, "--sigma", entries.sigma, "wall conductivity, S/m")->capture_default_str();
    addOutputOptions(rect, output);
    rect.callback([&] { sweep = [&entries](Charts charts) { return sweepRect(entries, charts); }; });
}

void writeOut(const std::string& text, const Output& output)
{
    if (output.path.empty())
        writeStandardOutput(text);
    else
        writeWholeFile(output.path, text);
}

int reportUsageError(const CLI::ParseError& error)
{
    std::cerr << programName << ": " << error.what() << "\nRun with --help for more information.\n";
    return usageFailure;
}

} // namespace

int runCommandLine(int argc, char** argv)
{
    common::setDecimalSeparator(regionalDecimalSeparator());

    CLI::App app("The sweeps of circguide and coaxrect from the command line: one press of a line's calculate "
                 "button, written as a table, as the charts' CSV or as their Touchstone file.",
                 programName);
    app.set_version_flag("--version", std::string(programName) + " " + WAVEGUIDES_VERSION);
    app.require_subcommand(1);
    circguide::TypedEntries circEntries;
    coaxrect::CoaxEntries coaxEntries;
    coaxrect::RectEntries rectEntries;
    Output output;
    Sweep sweep;
    addCirc(app, circEntries, output, sweep);
    addCoax(app, coaxEntries, output, sweep);
    addRect(app, rectEntries, output, sweep);

    try {
        app.parse(argc, argv);
    } catch (const CLI::Success& done) {
        return app.exit(done);
    } catch (const CLI::ParseError& error) {
        return reportUsageError(error);
    }

    try {
        const OutputFormat format = formats.at(output.format);
        writeOut(outputText(sweep(format == OutputFormat::s2p ? Charts::kept : Charts::notKept), format), output);
    } catch (const common::CommandError& error) {
        std::cerr << programName << ": " << common::errorReportText(error.what()) << '\n';
        return calculationFailure;
    }
    return 0;
}

} // namespace waveguide_sweep
