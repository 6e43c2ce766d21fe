// What the command line refuses and how: the message on standard error after
// the program's name, the exit status, nothing on standard output and no
// file; and the help and version it gives.

#include "program_run.hpp"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace cli_tests {
namespace {

// Ends the messages of status 2. It opens with the line break that closes the message itself, so
// the texts in front of it have none.
const std::string usageHint = "\nRun with --help for more information.\n";
const std::string subcommands = "one of circ, coax, rect, line is required";
const std::string tooManyPoints = "Слишком много точек расчета (больше 100000): проверьте рабочий диапазон.";

// The worked circguide example but one entry, the last given winning.
std::vector<std::string> workedCirc(std::vector<std::string> changed = {})
{
    // The subcommand comes first and then pairs of option and text; the replacement below relies
    // on each text standing right after its option.
    std::vector<std::string> arguments = {"circ",         "--length",     "1",    "--radius", "10",
                                          "--metal",      "copper",       "--lambda-max", "0.03",
                                          "--lambda-min", "0.02"};
    // Reads the changes two at a time, option then new text; a last one without its partner is
    // passed over.
    for (std::size_t k = 0; k + 1 < changed.size(); k += 2) {
        // Looks for the option and overwrites what follows it: {"--metal", "gold"} matches at
        // index 5 and puts gold at index 6. An option that is not in the list changes nothing,
        // which is why the --amplitude case appends its own.
        for (std::size_t at = 1; at + 1 < arguments.size(); ++at)
            if (arguments[at] == changed[k]) arguments[at + 1] = changed[k + 1];
    }
    return arguments;
}

// One refused command line with the exact text and status expected. The message is compared whole,
// so it has to carry its own line breaks.
struct BadCase {
    const char* name;
    std::vector<std::string> arguments; // "-o OUT" goes in after the subcommand: the file must not come
    int status;
    std::string message; // after "waveguide-sweep: "
};

// Lets GoogleTest show the case by name in a failure instead of dumping the struct's bytes.
std::ostream& operator<<(std::ostream& out, const BadCase& c) { return out << c.name; }

// Holds no state of its own; it ties one test body to two lists, Usage with status 2 and
// Calculation with status 1.
class BadCommandLineTest : public testing::TestWithParam<BadCase> {};

TEST_P(BadCommandLineTest, SaysWhyWithItsStatusAndWritesNothing)
{
    // Fresh for each case, so anything found in it at the end was left by this run.
    const TemporaryFolder folder;
    std::vector<std::string> arguments = GetParam().arguments;
    // Gives the run a file it could write: {"coax", "extra"} becomes coax -o FOLDER/out extra. An
    // empty list is left alone, because there is no position after a first element to insert at.
    if (!arguments.empty()) arguments.insert(arguments.begin() + 1, {"-o", folder.file("out")});
    const ProgramRun run = runProgram(arguments);
    EXPECT_EQ(run.err, "waveguide-sweep: " + GetParam().message);
    EXPECT_EQ(run.status, GetParam().status);
    EXPECT_EQ(run.out, "");
    // An empty listing shows that the refusal came without creating the output file, not even an
    // empty one.
    EXPECT_EQ(folderContents(folder.path()), std::vector<std::string>{});
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Usage, BadCommandLineTest, testing::Values(
    BadCase{"NoSubcommand", {}, 2, "A subcommand is required" + usageHint},
    BadCase{"UnknownSubcommand", {"sphere"}, 2, "Unknown subcommand \"sphere\": " + subcommands + usageHint},
    BadCase{"SubcommandInAnotherCase", {"Circ"}, 2, "Unknown subcommand \"Circ\": " + subcommands + usageHint},
    BadCase{"EmptySubcommand", {""}, 2, "Unknown subcommand \"\": " + subcommands + usageHint},
    // What the user typed reaches the terminal as text: a byte that is no
    // UTF-8, a control (ESC, the C1 CSI), a backslash escaped; Cyrillic as it is.
    BadCase{"SubcommandNoUtf8", {"\xff"}, 2, "Unknown subcommand \"\\xff\": " + subcommands + usageHint},
    BadCase{"SubcommandWithControls", {"a\x1b[2J\xc2\x9b\\"}, 2,
            "Unknown subcommand \"a\\x1b[2J\\xc2\\x9b\\\\\": " + subcommands + usageHint},
    BadCase{"SubcommandCutShort", {"\xd0"}, 2, "Unknown subcommand \"\\xd0\": " + subcommands + usageHint},
    BadCase{"SubcommandInRussian", {"круг"}, 2, "Unknown subcommand \"круг\": " + subcommands + usageHint},
    BadCase{"StrayControlArgument", {"coax", "\r\x7f"}, 2, "The following argument was not expected: \\x0d\\x7f" + usageHint},
    BadCase{"EmptyOutputName", {"coax", "-o", ""}, 2, "--output: an empty FILE names no file" + usageHint},
    BadCase{"UnknownOption", {"coax", "--c", "1"}, 2, "The following arguments were not expected: 1 --c" + usageHint},
    BadCase{"StrayArgument", {"coax", "extra"}, 2, "The following argument was not expected: extra" + usageHint},
    BadCase{"OptionWithoutItsText", {"coax", "--a"}, 2, "--a: 1 required TEXT missing" + usageHint},
    BadCase{"EntryGivenTwice", {"coax", "--a", "1", "--a", "2"}, 2, "--a: At Most 1 required but received 2" + usageHint},
    BadCase{"CircEntryMissing", {"circ", "--length", "1", "--radius", "10", "--metal", "copper", "--lambda-max", "0.03"},
            2, "--lambda-min is required" + usageHint},
    BadCase{"CircMetalMissing", {"circ", "--length", "1", "--radius", "10", "--lambda-max", "0.03", "--lambda-min", "0.02"},
            2, "--metal is required" + usageHint},
    BadCase{"UnknownMetal", workedCirc({"--metal", "gold"}), 2,
            "--metal: gold not in {copper,brass,silver,Медь,Латунь ,Серебро}" + usageHint},
    BadCase{"BrassWithoutTheBoxsBlank", workedCirc({"--metal", "Латунь"}), 2,
            "--metal: Латунь not in {copper,brass,silver,Медь,Латунь ,Серебро}" + usageHint},
    BadCase{"UnknownFormat", {"coax", "--format", "xml"}, 2, "--format: xml not in {table,csv,s2p}" + usageHint},
    BadCase{"RectAmplitudeIsNoOption", {"rect", "--amplitude", "30"}, 2,
            "The following arguments were not expected: 30 --amplitude" + usageHint},
    BadCase{"CoaxConductivityIsNoOption", {"coax", "--sigma", "1"}, 2,
            "The following arguments were not expected: 1 --sigma" + usageHint}),
    [](const auto& info) { return std::string(info.param.name); });

// Command lines that are well formed but whose entries cannot be read or calculated: status 1 and
// no usage hint. The band cases turn on the cutoff wavelength: the 10 mm radius cuts TE11 off near
// 0.0341 m, so 0.03 passes and 0.04 does not, and a rectangular guide 23e-3 m wide cuts TE10 off
// at 46e-3 m, far short of 1 m.
INSTANTIATE_TEST_SUITE_P(Calculation, BadCommandLineTest, testing::Values(
    BadCase{"CoaxCommaAsTheEntryRefusesIt", {"coax", "--a", "1,2"}, 1, "'1,2' is not a valid floating point value.\n"},
    BadCase{"CoaxBlankAfterTheNumber", {"rect", "--b", "10e-3 "}, 1, "'10e-3 ' is not a valid floating point value.\n"},
    BadCase{"CoaxExponentWithoutDigits", {"rect", "--sigma", "2.7e"}, 1, "'2.7e' is not a valid floating point value.\n"},
    BadCase{"CircFullStopIsTheCLocalesSeparator", workedCirc({"--lambda-max", "0,03"}), 1,
            "'0,03' is not a valid floating point value.\n"},
    BadCase{"CircEmptyEntry", workedCirc({"--length", ""}), 1, "'' is not a valid floating point value.\n"},
    BadCase{"CoaxEntryWithABell", {"coax", "--a", "1\a"}, 1, "'1\\x07' is not a valid floating point value.\n"},
    BadCase{"CircAmplitudeIsReadToo", [] { auto a = workedCirc(); a.insert(a.end(), {"--amplitude", "x"}); return a; }(),
            1, "'x' is not a valid floating point value.\n"},
    BadCase{"CircZeroRadius", workedCirc({"--radius", "0"}), 1, "Floating point division by zero.\n"},
    BadCase{"CircBandBelowCutoff", workedCirc({"--lambda-max", "0.04"}), 1, "Invalid floating point operation.\n"},
    BadCase{"RectBandBelowCutoff", {"rect", "--lambda-max", "1"}, 1, "Invalid floating point operation.\n"},
    BadCase{"CoaxLengthBeyondTheExtendedRange", {"coax", "--length", "1e5000"}, 1, "Floating point overflow.\n"},
    BadCase{"CoaxTooManyPoints", {"coax", "--lambda-min", "1e-9"}, 1, tooManyPoints + "\n"},
    BadCase{"CircTooManyPoints", workedCirc({"--lambda-min", "0.0299999999999999"}), 1, tooManyPoints + "\n"}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

TEST(CommandLine, VersionIsTheProjects)
{
    // PROJECT_VERSION is not defined in this file: the build has to supply it as a string, and the
    // program has to print that same one.
    const ProgramRun run = runProgram({"--version"});
    EXPECT_EQ(run.out, std::string("waveguide-sweep ") + PROJECT_VERSION + "\n");
    EXPECT_EQ(run.status, 0);
}

// A subcommand and the fragments its help has to contain. Each is searched for by itself, so
// neither their order nor the padding between columns matters.
struct HelpCase {
    const char* subcommand;
    std::vector<std::string> shown; // lines or parts of lines the help must hold
};

// Shows the subcommand as the parameter in a failure message.
std::ostream& operator<<(std::ostream& out, const HelpCase& c) { return out << c.subcommand; }

class HelpTest : public testing::TestWithParam<HelpCase> {};

TEST_P(HelpTest, NamesEveryOptionWithItsUnitOrDefault)
{
    // Asks the subcommand for its help without giving any entry, so this also holds circ to
    // answering --help although it has required options.
    const ProgramRun run = runProgram({GetParam().subcommand, "--help"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    for (const std::string& part : GetParam().shown) EXPECT_NE(run.out.find(part), std::string::npos) << part;
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Subcommands, HelpTest, testing::Values(
    HelpCase{"circ", {"Usage: waveguide-sweep circ [OPTIONS]", "--length TEXT REQUIRED", "section length L, m",
                      "--radius TEXT REQUIRED", "inner radius, mm", "--metal TEXT:{copper,brass,silver,Медь,Латунь ,Серебро} REQUIRED",
                      "--lambda-max TEXT REQUIRED", "--lambda-min TEXT REQUIRED", "--amplitude TEXT=1",
                      "--format TEXT:{table,csv,s2p}=table", "-o,--output FILE"}},
    HelpCase{"coax", {"Usage: waveguide-sweep coax [OPTIONS]", "--length TEXT=15", "--a TEXT=1.2e-3", "--b TEXT=4.4e-3",
                      "--lambda-min TEXT=10e-3", "--lambda-max TEXT=30", "inner conductor radius, m"}},
    HelpCase{"rect", {"Usage: waveguide-sweep rect [OPTIONS]", "--length TEXT=25", "--a TEXT=23e-3", "--b TEXT=10e-3",
                      "--lambda-min TEXT=23e-3", "--lambda-max TEXT=45e-3", "--sigma TEXT=2.7e+7", "wall conductivity, S/m"}}),
    [](const auto& info) { return std::string(info.param.subcommand); });
// clang-format on

// Asked for on a full standard output, the help and the version say they
// could not be written, as the sweep does.
TEST(CommandLine, HelpAndVersionOnAFullOutputAreReported)
{
    // The program's own help and version and the help of three subcommands, with both spellings,
    // --help and -h.
    const std::vector<std::string> asked[] = {{"--help"}, {"--version"}, {"circ", "--help"}, {"coax", "-h"},
                                              {"rect", "--help"}};
    for (const std::vector<std::string>& arguments : asked) {
        // On Linux /dev/full accepts being opened and fails each write for want of space, so the
        // failure can be had without filling a disk.
        const ProgramRun run = runProgram(arguments, {.outputPath = "/dev/full"});
        EXPECT_EQ(run.err, "waveguide-sweep: Не удалось записать стандартный вывод: На устройстве не осталось свободного места.\n")
            << arguments.front();
        // Nonzero although help was asked for and understood: a script must be able to tell that
        // the text never arrived.
        EXPECT_EQ(run.status, 1) << arguments.front();
    }
}

TEST(CommandLine, HelpListsTheThreeLinesAndTheRealOnes)
{
    const ProgramRun run = runProgram({"--help"});
    EXPECT_EQ(run.status, 0);
    // The line break and two blanks in front tie each name to the start of a line in the list, so
    // the same word inside a sentence does not count.
    for (const char* line : {"\n  circ ", "\n  coax ", "\n  rect ", "\n  line ", "--version"})
        EXPECT_NE(run.out.find(line), std::string::npos) << line;
}

// circguide reads numbers with the regional decimal separator, coaxrect with
// "." always; whatever is read, the output has ".".
class RussianLocaleTest : public testing::Test {
protected:
    // Sets the locale in the child's environment alone; the test process keeps its own, so a plain
    // runProgram beside it serves as the reference.
    static ProgramRun runRussian(const std::vector<std::string>& arguments)
    {
        return runProgram(arguments, {.environment = {"LC_ALL=ru_RU.UTF-8"}});
    }
};

TEST_F(RussianLocaleTest, CircReadsTheCommaAndWritesTheFullStop)
{
    // The same worked entries with commas, so the output has to match the plain run below byte for
    // byte.
    const ProgramRun russian = runRussian(workedCirc({"--lambda-max", "0,03", "--lambda-min", "0,02"}));
    EXPECT_EQ(russian.err, "");
    // Stops on a failed run, since the comparisons after it are about a finished table.
    ASSERT_EQ(russian.status, 0);
    EXPECT_EQ(russian.out, runProgram(workedCirc()).out);
    // Pins the separator itself, which equality with the other run would not do if both wrote
    // commas. 10000000000 Hz is the 0.03 m end with light taken at 3e8 m/s.
    EXPECT_NE(russian.out.find("10000000000\t0.98"), std::string::npos);
}

// The entries that the plain run accepts are refused here. The length 1 and the radius 10 have no
// separator and read alike in both locales, so the message names 0.03.
TEST_F(RussianLocaleTest, CircRefusesTheFullStop)
{
    const ProgramRun run = runRussian(workedCirc());
    EXPECT_EQ(run.err, "waveguide-sweep: '0.03' is not a valid floating point value.\n");
    EXPECT_EQ(run.status, 1);
}

// Runs rect at its defaults in each format against the same run without the Russian locale, then
// gives coax a comma, which this locale would allow to circ, and expects a refusal.
TEST_F(RussianLocaleTest, CoaxReadsAndWritesAsInTheCLocale)
{
    for (const char* format : {"table", "csv", "s2p"}) {
        const ProgramRun russian = runRussian({"rect", "--format", format});
        EXPECT_EQ(russian.status, 0);
        EXPECT_EQ(russian.out, runProgram({"rect", "--format", format}).out) << format;
    }
    const ProgramRun comma = runRussian({"coax", "--a", "1,2e-3"});
    EXPECT_EQ(comma.err, "waveguide-sweep: '1,2e-3' is not a valid floating point value.\n");
    EXPECT_EQ(comma.status, 1);
}

} // namespace
} // namespace cli_tests

namespace cli_tests {
namespace {

// Every option a subcommand's help lists, as "--name".
std::vector<std::string> optionsIn(const std::string& help)
{
    std::vector<std::string> options;
    // Two blanks right before the dashes mark an option at the head of a help line. One listed
    // after a short form, as in "-o,--output", has a comma there and is not collected.
    for (std::size_t at = help.find("  --"); at != std::string::npos; at = help.find("  --", at + 1)) {
        // The name stops at a blank, "=" or the line's end, so "  --length TEXT=15" gives
        // "--length". If none of them follows, the length passed to substr runs past the end and
        // the rest of the text is taken.
        const std::size_t end = help.find_first_of(" =\n", at + 2);
        options.push_back(help.substr(at + 2, end - at - 2));
    }
    return options;
}

TEST(ManualPage, DescribesEveryOptionTheHelpLists)
{
    const std::string manual = fileBytes(WAVEGUIDE_SWEEP_MANUAL).value_or("");
    for (const std::vector<std::string>& subcommand :
         std::vector<std::vector<std::string>>{{"circ"}, {"coax"}, {"rect"}, {"line", "rect"}, {"line", "circ"}}) {
        std::vector<std::string> asked = subcommand;
        asked.push_back("--help");
        const std::vector<std::string> options = optionsIn(runProgram(asked).out);
        EXPECT_GE(options.size(), 6u) << subcommand.back();
        for (std::string option : options) {
            // roff spells each "-" as "\-".
            for (std::size_t at = option.find('-'); at != std::string::npos; at = option.find('-', at + 2))
                option.insert(at, "\\");
            EXPECT_NE(manual.find(option), std::string::npos) << subcommand.back() << ' ' << option;
        }
    }
}

} // namespace
} // namespace cli_tests
