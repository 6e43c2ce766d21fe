#include "cli/command_line.hpp"
#include "cli/line_refusal.hpp"

#include "circguide/calc/wall_metals.hpp"
#include "cli/line_command.hpp"
#include "cli/line_sweeps.hpp"
#include "cli/output_file.hpp"
#include "cli/regional_separator.hpp"
#include "cli/terminal_text.hpp"
#include "common/decimal_separator.hpp"
#include "common/error_report.hpp"
#include "common/errors.hpp"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <functional>
#include <iostream>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace waveguide_sweep {

namespace {

constexpr const char* programName = "waveguide-sweep";
constexpr int calculationFailure = 1;
constexpr int usageFailure = 2;

// The values an option takes by name, in the order the help lists them.
template <typename Value>
using Names = std::vector<std::pair<std::string, Value>>;

// Only for names the option's check has let through.
template <typename Value>
const Value& named(const Names<Value>& names, const std::string& name)
{
    // The result is dereferenced without a test, so a name absent from the list would read past
    // its end.
    return std::find_if(names.begin(), names.end(), [&name](const auto& entry) { return entry.first == name; })
        ->second;
}

// The check of --format and the lookup in writeSweep both use this list, so a new format needs its
// entry here, and the default in Output must be one of these names.
const Names<OutputFormat> formats = {
    {"table", OutputFormat::table}, {"csv", OutputFormat::csv}, {"s2p", OutputFormat::s2p}};

// Each metal as the box shows it, by its English name and by that text itself.
Names<std::string> metalNames()
{
    // Paired with wallMetals by index, so brass, at index 1, gives "Латунь " with its blank. The
    // assertion below catches a differing count but not a differing order.
    const char* const english[] = {"copper", "brass", "silver"}; // in the box's order
    static_assert(std::size(english) == circguide::wallMetals.size());
    Names<std::string> names;
    for (std::size_t k = 0; k < circguide::wallMetals.size(); ++k)
        names.emplace_back(english[k], circguide::wallMetals[k]);
    // The box's texts map to themselves, so three metals make six accepted names and either
    // spelling ends as the box's text.
    for (const std::string_view metal : circguide::wallMetals) names.emplace_back(metal, metal);
    return names;
}

// One object serves all the subcommands, since a single one runs; writeLine reads just the path.
struct Output {
    std::string format = "table";
    std::string path; // standard output when empty, as the option takes no empty name
};

// The option that takes an entry's text as the user would type it.
CLI::Option* addEntry(CLI::App& command, const std::string& name, std::string& text, const std::string& meaning)
{
    // The option is bound to a string, so parsing does not check that the text is a number. The
    // option is returned for callers that add required() or a default.
    return command.add_option(name, text, meaning)->type_name("TEXT");
}

// The same with the entry's starting text shown in the help.
void addDefaultedEntry(CLI::App& command, const std::string& name, std::string& text, const std::string& meaning)
{
    // capture_default_str() takes the text as it is now, so the default must be in place before
    // this call.
    addEntry(command, name, text, meaning)->capture_default_str();
}

// The entries both coaxrect columns read, with their own meanings of a and b.
template <typename Entries>
void addColumnEntries(CLI::App& command, Entries& entries, const std::string& aMeaning, const std::string& bMeaning)
{
    addDefaultedEntry(command, "--length", entries.length, "section length L, m");
    addDefaultedEntry(command, "--a", entries.a, aMeaning);
    addDefaultedEntry(command, "--b", entries.b, bMeaning);
    addDefaultedEntry(command, "--lambda-min", entries.lambdaMin, "shorter wavelength, the upper band edge, m");
    addDefaultedEntry(command, "--lambda-max", entries.lambdaMax, "longer wavelength, the lower band edge, m");
}

void addOutputPath(CLI::App& command, Output& output)
{
    // A CLI11 validator accepts by returning an empty string and refuses by returning a message.
    // Refusing an empty FILE leaves an empty path free to mean standard output.
    command.add_option("-o,--output", output.path, "write into FILE, whole or not at all, instead of standard output")
        ->type_name("FILE")
        ->check(CLI::Validator([](const std::string& path) { return path.empty() ? "an empty FILE names no file" : ""; }, ""));
}

void addOutputOptions(CLI::App& command, Output& output)
{
    // This check is what allows writeSweep to look the format up with named().
    command
        .add_option("--format", output.format,
                    "table: the windows' values as \"# name value\" lines, then frequency (Hz), K and phase (rad) "
                    "a line, tab-separated; csv: the charts' CSV side by side; s2p: the chart menu's Touchstone file")
        ->check(CLI::IsMember(formats))
        ->capture_default_str();
    addOutputPath(command, output);
}

using Sweep = std::function<void(SweepOutput&)>;

void addCirc(CLI::App& app, circguide::TypedEntries& entries, Output& output, Sweep& sweep)
{
    CLI::App& circ = *app.add_subcommand("circ", "A length of circular waveguide in its fundamental mode, as circguide "
                                                 "sweeps it. Numbers are read as circguide reads them, with the decimal "
                                                 "separator of the regional settings (LC_ALL, LC_NUMERIC, LANG).");
    addEntry(circ, "--length", entries.length, "section length L, m")->required();
    addEntry(circ, "--radius", entries.radius, "inner radius, mm")->required();
    const Names<std::string> metals = metalNames();
    circ.add_option("--metal", entries.metal,
                    "wall metal: copper, brass or silver, or as circguide's box names it: \"Медь\", \"Латунь \" "
                    "(with its blank), \"Серебро\"")
        ->required()
        ->check(CLI::IsMember(metals));
    addEntry(circ, "--lambda-max", entries.lambdaMax, "longest free-space wavelength, the lower band edge, m")
        ->required();
    addEntry(circ, "--lambda-min", entries.lambdaMin, "shortest free-space wavelength, the upper band edge, m")
        ->required();
    // Set before the option is added, so that the help shows 1 as the default.
    entries.amplitude = "1";
    addDefaultedEntry(circ, "--amplitude", entries.amplitude, "field amplitude, V/m; read, but no result depends on it");
    addOutputOptions(circ, output);
    // The callback runs during parsing, after this function has returned. The local metals is
    // therefore captured by value, while entries and sweep belong to runCommandLine and may be
    // captured by reference.
    circ.callback([&entries, &sweep, metals] {
        // Replaces the checked name by the box's text, so sweepCirc receives "Медь" for copper as
        // well.
        entries.metal = named(metals, entries.metal);
        // The parameter hides the Output of the same name: the sweep writes to the SweepOutput
        // that writeSweep passes in.
        sweep = [&entries](SweepOutput& output) { sweepCirc(entries, output); };
    });
}

void addCoax(CLI::App& app, coaxrect::CoaxEntries& entries, Output& output, Sweep& sweep)
{
    CLI::App& coax = *app.add_subcommand("coax", "A length of coaxial line with copper conductors, as coaxrect's left "
                                                 "column sweeps it. Numbers are read as coaxrect reads them, with \".\" "
                                                 "whatever the regional settings; the defaults are its entries' texts.");
    addColumnEntries(coax, entries, "inner conductor radius, m", "outer conductor radius, m");
    addOutputOptions(coax, output);
    // Capturing a reference parameter binds to the object it refers to, here the caller's, so the
    // callback stays valid after this function returns.
    coax.callback([&] { sweep = [&entries](SweepOutput& output) { sweepCoax(entries, output); }; });
}

void addRect(CLI::App& app, coaxrect::RectEntries& entries, Output& output, Sweep& sweep)
{
    CLI::App& rect = *app.add_subcommand("rect", "A length of rectangular waveguide in its fundamental mode, as "
                                                 "coaxrect's right column sweeps it. Numbers are read as coaxrect reads "
                                                 "them, with \".\" whatever the regional settings; the defaults are its "
                                                 "entries' texts.");
    addColumnEntries(rect, entries, "broad wall width, m", "narrow wall height, m");
    addDefaultedEntry(rect, "--sigma", entries.sigma, "wall conductivity, S/m");
    addOutputOptions(rect, output);
    rect.callback([&] { sweep = [&entries](SweepOutput& output) { sweepRect(entries, output); }; });
}

std::unique_ptr<TextSink> sinkFor(const Output& output)
{
    if (output.path.empty()) return std::make_unique<StandardOutput>();
    return std::make_unique<WholeFile>(output.path);
}

// Standard error keeps the message out of a table or CSV that is piped from standard output.
void reportFailure(std::string_view message) { std::cerr << programName << ": " << terminalSafe(message) << '\n'; }

// A first argument that is no subcommand is named, not only found missing;
// "line" has subcommands of its own.
std::string usageErrorText(const CLI::App& app, const CLI::ParseError& error)
{
    // Called without a filter, get_subcommands() gives the parsed ones, so the loop descends to
    // the deepest subcommand reached, for example from line to circ.
    const CLI::App* chosen = &app;
    while (!chosen->get_subcommands().empty()) chosen = chosen->get_subcommands().front();
    const std::vector<std::string> left = chosen->remaining();
    // Three things must hold: something required is missing, this level demands a subcommand, and
    // the first leftover argument does not look like an option. A leftover foo is thus named in
    // the message, while a leftover --foo gets CLI11's own text.
    const bool unknownSubcommand = dynamic_cast<const CLI::RequiredError*>(&error) && chosen->get_require_subcommand_min() > 0 &&
                                   !left.empty() && !left.front().starts_with('-');
    if (!unknownSubcommand) return error.what();
    // The filter that accepts everything lists the defined subcommands, parsed or not, so the
    // message can offer them all.
    std::string names;
    for (const CLI::App* command : chosen->get_subcommands([](const CLI::App*) { return true; }))
        names += (names.empty() ? "" : ", ") + command->get_name();
    return "Unknown subcommand \"" + left.front() + "\": one of " + names + " is required";
}

// Does not go through app.exit(), which would return CLI11's own error code instead of
// usageFailure.
int reportUsageError(const CLI::App& app, const CLI::ParseError& error)
{
    reportFailure(usageErrorText(app, error));
    std::cerr << "Run with --help for more information.\n";
    return usageFailure;
}

// The help or the version, written whole or reported as the sweep's text is.
void writeAnswer(const CLI::App& app, const CLI::Success& asked)
{
    std::ostringstream answer;
    // exit() prints the help or the version into the given stream; its return value is dropped
    // because statusOf decides the status.
    app.exit(asked, answer);
    std::string text = answer.str();
    StandardOutput out;
    out.take(text);
    out.finish();
}

void writeSweep(const Output& output, const Sweep& sweep)
{
    // Declared before the writer that uses it, so it is destroyed after that writer.
    const std::unique_ptr<TextSink> sink = sinkFor(output);
    const std::unique_ptr<SweepOutput> made = outputIn(named(formats, output.format), *sink);
    sweep(*made);
    // The writer finishes before the sink, as it may still have text to hand over. If the sweep
    // throws, neither finish() is reached.
    made->finish();
    sink->finish();
}

void writeLine(const Output& output, const LineAnalysis& analysis)
{
    const std::unique_ptr<TextSink> sink = sinkFor(output);
    analysis(*sink);
    sink->finish();
}

// 0 once the text is written; 1 when the calculation or the writing fails, said on standard error.
int statusOf(const std::function<void()>& write)
{
    try {
        write();
        return 0;
    } catch (const common::lines::LineError& error) {
        reportFailure(common::errorReportText(refusalText(error)));
        return calculationFailure;
    } catch (const common::CommandError& error) {
        reportFailure(common::errorReportText(error.what()));
        return calculationFailure;
    }
}

} // namespace

int runCommandLine(int argc, char** argv)
{
    // Has to precede the sweep, because circ reads its numbers with this separator.
    common::setDecimalSeparator(regionalDecimalSeparator());

    CLI::App app("The sweeps of circguide and coaxrect from the command line: one press of a line's calculate "
                 "button, written as a table, as the charts' CSV or as their Touchstone file.",
                 programName);
    app.set_version_flag("--version", std::string(programName) + " " + WAVEGUIDES_VERSION);
    // Exactly one subcommand is accepted; this also sets the minimum that usageErrorText tests.
    app.require_subcommand(1);
    // The options write into these objects and the stored functions refer to them, so they must
    // stay alive until the writing is done.
    circguide::TypedEntries circEntries;
    coaxrect::CoaxEntries coaxEntries;
    coaxrect::RectEntries rectEntries;
    Output output;
    Sweep sweep;
    addCirc(app, circEntries, output, sweep);
    addCoax(app, coaxEntries, output, sweep);
    addRect(app, rectEntries, output, sweep);
    LineAnalysis line;
    addLineCommand(app, [&output](CLI::App& command) { addOutputPath(command, output); }, line);

    // CLI::Success derives from CLI::ParseError, so its handler has to stand first; otherwise
    // --help would be reported as a usage error with status 2.
    try {
        app.parse(argc, argv);
    } catch (const CLI::Success& asked) {
        return statusOf([&] { writeAnswer(app, asked); });
    } catch (const CLI::ParseError& error) {
        return reportUsageError(app, error);
    }
    // The callbacks of circ, coax and rect fill sweep and those under line fill line. As one
    // subcommand runs, testing line is enough to choose.
    if (line) return statusOf([&] { writeLine(output, line); });
    return statusOf([&] { writeSweep(output, sweep); });
}

} // namespace waveguide_sweep
