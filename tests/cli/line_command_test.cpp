// waveguide-sweep line: a real line's modes and the standard guides for a
// band, run as a user runs it, against figures worked out apart in
// line_figures.py (beside this file).

#include "program_run.hpp"
#include "support/published_waveguides.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <limits>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

namespace cli_tests {
namespace {

using Arguments = std::vector<std::string>;

// The X band guide most tests here start from. What is passed is appended and replaces nothing, so
// an option already present goes to the program twice, as --a does in the UnknownUnit case.
Arguments wr90(Arguments more = {})
{
    Arguments arguments = {"line", "rect", "--a", "22.86mm", "--b", "10.16mm"};
    arguments.insert(arguments.end(), more.begin(), more.end());
    return arguments;
}

// Text that ends in the separator gives no empty part at the end, so the lines of a file come out
// without an extra one. Quotes mean nothing here: a quoted field with a comma in it would be cut
// in two.
std::vector<std::string> split(const std::string& text, char separator)
{
    std::vector<std::string> parts;
    std::stringstream in(text);
    for (std::string part; std::getline(in, part, separator);) parts.push_back(part);
    return parts;
}

// The CSV's rows by its keys, the heading line left out.
struct Csv {
    // The heading's names in the order of the columns; at() searches them, and one test takes a
    // key by its position.
    std::vector<std::string> keys;
    std::vector<std::vector<std::string>> rows;

    // Empty text leaves both lists empty, so a run that printed nothing shows up as missing rows
    // in the tests that assert on them.
    explicit Csv(const std::string& text)
    {
        const std::vector<std::string> lines = split(text, '\n');
        if (lines.empty()) return;
        keys = split(lines.front(), ',');
        for (std::size_t k = 1; k < lines.size(); ++k) {
            rows.push_back(split(lines[k], ','));
            // After this each row is as long as the keys, which at() relies on when it takes a
            // column's index from them.
            rows.back().resize(keys.size()); // getline leaves out a last empty field
        }
    }

    // Throws std::out_of_range both for a key the heading lacks and for a row past the end, so a
    // misspelt column cannot pass for an empty field.
    const std::string& at(std::size_t row, const std::string& key) const
    {
        for (std::size_t k = 0; k < keys.size(); ++k)
            if (keys[k] == key) return rows.at(row).at(k);
        throw std::out_of_range(key);
    }

    // Reads with from_chars, which ignores the locale and needs the full stop. A field that is
    // empty or no number leaves the NaN in place, and as NaN equals nothing and is near nothing,
    // the comparison made with it fails.
    double number(std::size_t row, const std::string& key) const
    {
        const std::string& text = at(row, key);
        double value = std::nan("");
        std::from_chars(text.data(), text.data() + text.size(), value);
        return value;
    }
};

// The number a text holds right after `marker`; NaN where it holds none.
double numberAfter(const std::string& text, const std::string& marker)
{
    const std::size_t at = text.find(marker);
    double value = std::nan("");
    if (at != std::string::npos) {
        const char* begin = text.data() + at + marker.size();
        std::from_chars(begin, text.data() + text.size(), value);
    }
    return value;
}

// Takes its arguments by value to add the format, so callers must not give one. The checks on the
// run do not stop the test: after a failure it still returns what was printed, perhaps nothing,
// which is why the callers assert on the rows before reading them.
Csv csvOf(Arguments arguments)
{
    arguments.insert(arguments.end(), {"--format", "csv"});
    const ProgramRun run = runProgram(arguments);
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.status, 0);
    return Csv(run.out);
}

// One guide and the figures its first row must show. The arguments are complete command lines, so
// a case can write the same guide in other units and expect the same numbers.
struct Te10Case {
    const char* name;
    Arguments arguments;
    double cutoff;       // Hz
    double loss;         // dB/m
    double power;        // W at the breakdown field
};

// Keeps GoogleTest's failure messages to the case's name.
std::ostream& operator<<(std::ostream& out, const Te10Case& c) { return out << c.name; }

// Adds nothing to GoogleTest's own class; it gives the parameterised test its name and its type of
// case.
class Te10Test : public testing::TestWithParam<Te10Case> {};

TEST_P(Te10Test, CutoffLossAndBreakdownPowerAreHandbooks)
{
    const Csv csv = csvOf(GetParam().arguments);
    // Stops before row 0 is read, which would throw if the run gave no rows.
    ASSERT_FALSE(csv.rows.empty());
    EXPECT_EQ(csv.at(0, "mode"), "TE10");
    EXPECT_EQ(csv.at(0, "propagates"), "true");
    // The tolerance is relative, one part in 1e9: some 6.6 Hz on the cutoff of 6557140376.2 Hz,
    // which is c / 2a for a = 22.86 mm.
    EXPECT_NEAR(csv.number(0, "cutoff_hz"), GetParam().cutoff, 1e-9 * GetParam().cutoff);
    EXPECT_NEAR(csv.number(0, "conductor_loss_db_per_m"), GetParam().loss, 1e-9 * GetParam().loss);
    EXPECT_NEAR(csv.number(0, "breakdown_power_w"), GetParam().power, 1e-9 * GetParam().power);
}

// From line_figures.py: Pozar's TE10 closed forms in mpmath. The filled case
// guards the empty guide's cutoff ratio or eta0 used for a filling.
// clang-format off
INSTANTIATE_TEST_SUITE_P(Wr90, Te10Test, testing::Values(
    Te10Case{"CopperAt10GHz", wr90({"--f", "10GHz"}), 6557140376.2, 0.108385336595, 1047307.48674},
    Te10Case{"InInchesAndBareSi", {"line", "rect", "--a", "0.9in", "--b", "0.4 in", "--f", "1e10", "--sigma", "5.8e7 S/m",
                                   "--ebd", "30kV/cm"}, 6557140376.2, 0.108385336595, 1047307.48674},
    Te10Case{"MegasiemensAndKilovoltsPerMillimetre", wr90({"--f", "10GHz", "--sigma", "58MS/m", "--ebd", "3kV/mm"}),
             6557140376.2, 0.108385336595, 1047307.48674},
    Te10Case{"RoughCopper", wr90({"--f", "10GHz", "--roughness", "1um"}), 6557140376.2, 0.195906155417, 1047307.48674},
    Te10Case{"PtfeFilledBrass", wr90({"--f", "8GHz", "--er", "2.1", "--sigma", "2.56e7"}), 4524856741.39,
             0.17989143896, 1657731.86337}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

// Cutoffs c/2 sqrt((m/a)^2 + (n/b)^2) sorted in line_figures.py: at 20 GHz
// eight modes propagate, TE31 and TM31 (24.59 GHz) not; TE before TM at one cutoff.
TEST(LineRect, ListsModesByCutoffAndWhichPropagate)
{
    // No --modes is given, so the ten rows below are also the default count.
    const Csv csv = csvOf(wr90({"--f", "20GHz"}));
    const std::vector<std::string> names = {"TE10", "TE20", "TE01", "TE11", "TM11",
                                            "TE30", "TE21", "TM21", "TE31", "TM31"};
    ASSERT_EQ(csv.rows.size(), names.size());
    // The names are in the expected order of rows, so k is both the mode's rank by cutoff and the
    // row read.
    for (std::size_t k = 0; k < names.size(); ++k) {
        EXPECT_EQ(csv.at(k, "mode"), names[k]);
        EXPECT_EQ(csv.at(k, "propagates"), k < 8 ? "true" : "false") << names[k];
        // A mode below cutoff has an empty loss and not a zero, which would read as a guide
        // without loss.
        EXPECT_EQ(csv.at(k, "conductor_loss_db_per_m").empty(), k >= 8) << names[k];
        // The breakdown power belongs to TE10 alone; the seven other modes that propagate leave
        // the column empty.
        EXPECT_EQ(csv.at(k, "breakdown_power_w").empty(), k != 0) << names[k];
    }
    // Row 2 is TE01, whose cutoff is c / 2b: 14.753566 GHz for b = 10.16 mm. The kilohertz of
    // tolerance covers the rounding of the figure written here.
    EXPECT_NEAR(csv.number(2, "cutoff_hz"), 14.753566e9, 1e3);
    EXPECT_NEAR(csv.number(8, "cutoff_hz"), 24.589276e9, 1e3);
    // A smaller --modes cuts the same list short.
    EXPECT_EQ(csvOf(wr90({"--f", "20GHz", "--modes", "3"})).rows.size(), 3u);
}

// Both figures come from one row of one run, so this checks the column against its neighbour and
// needs no outside number. 250 mm is 0.25 m, and EXPECT_DOUBLE_EQ allows four units in the last
// place, so the CSV has to print nearly all of a double's digits.
TEST(LineRect, LossOverTheLengthIsTheLossPerMetreTimesIt)
{
    const Csv csv = csvOf(wr90({"--f", "10GHz", "--length", "250mm"}));
    EXPECT_DOUBLE_EQ(csv.number(0, "loss_over_length_db"), 0.25 * csv.number(0, "conductor_loss_db_per_m"));
}

TEST(LineRect, TableIsAlignedWithDashesBelowCutoff)
{
    const ProgramRun run = runProgram(wr90({"--f", "10GHz", "--modes", "2"}));
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out,
              "# rectangular guide a 0.02286 m, b 0.01016 m, eps_r 1, tan delta 0, sigma 5.8e+07 S/m, roughness 0 m\n"
              "# at 1e+10 Hz over 1 m; TE10 breakdown power at 3e+06 V/m\n"
              "# the filling is non-magnetic (mu_r = 1); the losses are first order in the loss (Rs / omega L, tan "
              "delta)\n"
              "mode  cutoff (GHz)  propagates  beta (rad/m)  guide wavelength (mm)  wave impedance (ohm)  "
              "phase velocity (m/s)  group velocity (m/s)  conductor (dB/m)  dielectric (dB/m)  loss (dB/m)  "
              "over length (dB)  breakdown (MW)\n"
              "TE10  6.55714       yes         158.238       39.7071                498.974               "
              "3.97071e+08           2.26346e+08           0.108385          0                  0.108385     "
              "0.108385          1.04731\n"
              "TE20  13.1143       no          —             —                      —                     "
              "—                     —                     —                 —                  —            "
              "—                 —\n");
}

// One frequency gives the fundamental's wave as the sweep does (line_figures.py, mpmath).
TEST(LineRect, OneFrequencyGivesTheFundamentalsWave)
{
    const Csv csv = csvOf(wr90({"--f", "10GHz"}));
    const std::pair<const char*, double> expected[] = {{"beta_rad_per_m", 158.23825631302},
                                                       {"guide_wavelength_m", 0.0397071192111121},
                                                       {"wave_impedance_ohm", 498.974376307005},
                                                       {"phase_velocity_m_per_s", 397071192.111121},
                                                       {"group_velocity_m_per_s", 226346105.331484}};
    for (const auto& [key, value] : expected) EXPECT_NEAR(csv.number(0, key), value, 1e-12 * value) << key;
}

TEST(LineRect, JsonIsAnObjectAModeInSiUnits)
{
    const ProgramRun run = runProgram(wr90({"--f", "10GHz", "--modes", "2", "--format", "json"}));
    EXPECT_EQ(run.status, 0);
    const std::vector<std::string> lines = split(run.out, '\n');
    ASSERT_EQ(lines.size(), 4u) << run.out;
    EXPECT_EQ(lines[0], "[");
    EXPECT_TRUE(lines[1].starts_with("  {\"mode\": \"TE10\", \"cutoff_hz\": 6557140376.20")) << lines[1];
    EXPECT_NE(lines[1].find("\"propagates\": true, \"beta_rad_per_m\": 158.238256313"), std::string::npos);
    EXPECT_NE(lines[1].find("\"conductor_loss_db_per_m\": 0.1083853"), std::string::npos);
    EXPECT_TRUE(lines[1].ends_with("},"));
    EXPECT_NE(lines[2].find("\"propagates\": false, \"beta_rad_per_m\": null"), std::string::npos);
    EXPECT_NE(lines[2].find("\"conductor_loss_db_per_m\": null"), std::string::npos);
    EXPECT_TRUE(lines[2].ends_with("\"breakdown_power_w\": null}")) << lines[2];
    EXPECT_EQ(lines[3], "]");
}

// X band, 8.2 to 12.4 GHz, is WR-90's own; WR-75 and WR-112 would carry
// TE20 at its top or come near TE10's cutoff at its bottom.
TEST(LineRect, BandGivesTheStandardGuidesBestFirst)
{
    const Csv csv = csvOf({"line", "rect", "--band", "8.2GHz:12.4GHz"});
    ASSERT_FALSE(csv.rows.empty());
    EXPECT_EQ(csv.at(0, "eia"), "WR-90");
    EXPECT_EQ(csv.at(0, "iec"), "R100");
    // Compared exactly: the metres printed must read back as the very double nearest to 0.02286,
    // with no trace of a conversion from millimetres.
    EXPECT_EQ(csv.number(0, "a_m"), 0.02286);
    EXPECT_EQ(csv.number(0, "b_m"), 0.01016);
    // A narrower band fits more than one guide, with less room the later.
    const Csv narrow = csvOf({"line", "rect", "--band", "10GHz:11GHz"});
    // With a single row the loop below would compare nothing and the order would go unchecked.
    ASSERT_GE(narrow.rows.size(), 2u);
    // Compares each guide with the one before it; equal headroom is allowed.
    for (std::size_t k = 1; k < narrow.rows.size(); ++k)
        EXPECT_GE(narrow.number(k - 1, "headroom"), narrow.number(k, "headroom"));
    // The table gives the sizes in millimetres and the band in gigahertz, 22.86 where the CSV has
    // 0.02286.
    const ProgramRun table = runProgram({"line", "rect", "--band", "8.2GHz:12.4GHz"});
    EXPECT_NE(table.out.find("\nWR-90  R100  22.86   10.16   8.2         12.4  "), std::string::npos) << table.out;
}

// Each standard guide's own published band, typed as a user types it,
// finds that guide first and within its recommended band (the ranks in
// tests/lines/standard_bands.py).
TEST(LineRect, EachOwnBandFindsItsGuideFirst)
{
    const auto gigahertz = [](double value) {
        std::array<char, 32> digits{};
        return std::string(digits.data(), std::to_chars(digits.data(), digits.data() + digits.size(), value).ptr) +
               "GHz";
    };
    for (const testsupport::PublishedSize& size : testsupport::publishedWaveguides) {
        SCOPED_TRACE(size.eia);
        const Csv csv = csvOf({"line", "rect", "--band", gigahertz(size.fromGHz) + ":" + gigahertz(size.toGHz)});
        ASSERT_FALSE(csv.rows.empty());
        EXPECT_EQ(csv.at(0, "eia"), size.eia);
        EXPECT_EQ(csv.at(0, "in_recommended_band"), "true");
        EXPECT_EQ(csv.number(0, "lowest_hz"), testsupport::hertz(size.fromGHz));
        EXPECT_EQ(csv.number(0, "highest_hz"), testsupport::hertz(size.toGHz));
    }
}

// From standard_bands.py: X band leaves WR-90 25.05 % above TE10's cutoff and
// 5.45 % below TE20's; WR-75 carries it too, beyond its recommended band.
// At 12.45 GHz, past WR-90's recommended 12.4 GHz, WR-90 still carries TE10
// alone, 5.07 % below TE20, after the two whose band it is.
TEST(LineRect, BandStatesTheRoomAtBothEnds)
{
    const Csv xBand = csvOf({"line", "rect", "--band", "8.2GHz:12.4GHz"});
    ASSERT_EQ(xBand.rows.size(), 2u);
    EXPECT_EQ(xBand.at(1, "eia"), "WR-75");
    EXPECT_NEAR(xBand.number(0, "room_below"), 0.25054513546167995994, 1e-14);
    EXPECT_NEAR(xBand.number(0, "room_above"), 0.054465873187510274191, 1e-14);
    EXPECT_EQ(xBand.at(0, "in_recommended_band"), "true");
    EXPECT_NEAR(xBand.number(1, "room_below"), 0.042120946218066633284, 1e-14);
    EXPECT_EQ(xBand.at(1, "in_recommended_band"), "false");

    const Csv past = csvOf({"line", "rect", "--band", "12.45GHz:12.45GHz"});
    ASSERT_EQ(past.rows.size(), 4u);
    for (std::size_t k = 0; k < 4; ++k)
        EXPECT_EQ(past.at(k, "eia") + " " + past.at(k, "in_recommended_band"),
                  std::vector<std::string>({"WR-75 true", "WR-62 true", "WR-90 false", "WR-51 false"})[k]);
    EXPECT_NEAR(past.number(2, "room_above"), 0.050653235579395396264, 1e-14);

    const ProgramRun table = runProgram({"line", "rect", "--band", "8.2GHz:12.4GHz"});
    EXPECT_NE(table.out.find("\nWR-75  R120  19.05   9.525   10          15        4.21209         21.2055         no  "),
              std::string::npos)
        << table.out;
}

// 1 to 10 GHz is more than an octave: the refusal names the single-mode band
// nearest it, WR-284's, from c / (2 a) to c / a (standard_bands.py).
TEST(LineRect, BandNoGuideCarriesNamesTheNearestSingleModeBand)
{
    const ProgramRun run = runProgram({"line", "rect", "--band", "1GHz:10GHz"});
    EXPECT_EQ(run.status, 1);
    EXPECT_TRUE(run.err.starts_with("waveguide-sweep: --band: no standard guide carries 1e+09 Hz to 1e+10 Hz in TE10 "
                                    "alone; the nearest single-mode band is WR-284's, from TE10's cutoff "))
        << run.err;
    EXPECT_NEAR(numberAfter(run.err, "TE10's cutoff "), 2077967020.6277034, 1e-4);
    EXPECT_NEAR(numberAfter(run.err, "to the next mode's "), 4155934041.255407, 1e-4);
}

TEST(LineRect, OutputFileHoldsWhatStandardOutputWould)
{
    const TemporaryFolder folder;
    const ProgramRun run = runProgram(wr90({"--f", "10GHz", "-o", folder.file("modes.txt")}));
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, "");
    // The same command without -o is the reference. A missing file is an empty optional, which
    // never equals a string, so it fails here too.
    EXPECT_EQ(fileBytes(folder.file("modes.txt")), runProgram(wr90({"--f", "10GHz"})).out);
}

// Values are read and written with "." whatever the regional settings.
TEST(LineRect, RussianSettingsReadAndWriteTheFullStop)
{
    // Applies to the child process; the reference run below goes without it.
    const RunSettings russian{.environment = {"LC_ALL=ru_RU.UTF-8"}};
    const Arguments arguments = wr90({"--f", "10.5GHz", "--er", "1.5"});
    const ProgramRun run = runProgram(arguments, russian);
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, runProgram(arguments).out);
    // The comma is refused as a malformed value, hence status 2 and not the 1 of a failed
    // calculation.
    EXPECT_EQ(runProgram(wr90({"--f", "10,5GHz"}), russian).status, 2);
}

// A full standard output is a failure said on standard error, for the help too.
TEST(LineRect, FullOutputIsReported)
{
    // One run that prints a report and one that prints help, as the two could reach standard
    // output by different ways.
    for (const Arguments& arguments : {wr90({"--f", "10GHz"}), Arguments{"line", "rect", "--help"}}) {
        // Writes to this device fail with "no space left", so a program that did not check its
        // output would end with status 0 and say nothing.
        const ProgramRun run = runProgram(arguments, {.outputPath = "/dev/full"});
        EXPECT_EQ(run.err, "waveguide-sweep: Не удалось записать стандартный вывод: На устройстве не осталось свободного места.\n")
            << arguments.back();
        EXPECT_EQ(run.status, 1) << arguments.back();
    }
}

Arguments coax(Arguments more = {})
{
    Arguments arguments = {"line", "coax", "--a", "1.2mm", "--b", "4.4mm"};
    arguments.insert(arguments.end(), more.begin(), more.end());
    return arguments;
}

// A guide of 10 mm radius, for which TE11 starts at 8.785 GHz and TM01 at 11.474 GHz; the
// frequencies in the tests are chosen around these two.
Arguments circ(Arguments more = {})
{
    Arguments arguments = {"line", "circ", "--radius", "10mm"};
    arguments.insert(arguments.end(), more.begin(), more.end());
    return arguments;
}

// The figures of the TEM row, the two losses apart so that their sum can be checked against the
// total column.
struct TemCase {
    const char* name;
    Arguments arguments;
    double impedance;  // ohm
    double conductor;  // dB/m
    double dielectric; // dB/m
    double power;      // W with 3 MV/m at the inner conductor
};

// Shows the case's name in failures in place of the struct's bytes.
std::ostream& operator<<(std::ostream& out, const TemCase& c) { return out << c.name; }

class CoaxTemTest : public testing::TestWithParam<TemCase> {};

TEST_P(CoaxTemTest, ImpedanceLossesAndPeakPowerAreHandbooks)
{
    const Csv csv = csvOf(GetParam().arguments);
    // Row 0 is the TEM mode, and reading it needs at least one row.
    ASSERT_FALSE(csv.rows.empty());
    EXPECT_EQ(csv.at(0, "mode"), "TEM");
    // The sum is the expected total and also the scale for the dielectric's tolerance: in the air
    // line the dielectric loss is 0, and a tolerance relative to it would be 0 as well.
    const double total = GetParam().conductor + GetParam().dielectric;
    EXPECT_NEAR(csv.number(0, "impedance_ohm"), GetParam().impedance, 1e-9 * GetParam().impedance);
    EXPECT_NEAR(csv.number(0, "conductor_loss_db_per_m"), GetParam().conductor, 1e-9 * GetParam().conductor);
    EXPECT_NEAR(csv.number(0, "dielectric_loss_db_per_m"), GetParam().dielectric, 1e-9 * total);
    EXPECT_NEAR(csv.number(0, "loss_db_per_m"), total, 1e-9 * total);
    EXPECT_NEAR(csv.number(0, "peak_power_w"), GetParam().power, 1e-9 * GetParam().power);
}

// From line_figures.py: Pozar's TEM closed forms in mpmath. The filled line
// guards eta0 used for a filling.
// clang-format off
INSTANTIATE_TEST_SUITE_P(Coax, CoaxTemTest, testing::Values(
    TemCase{"AirCopper", coax({"--f", "10GHz"}), 77.9030479324, 0.245510442731, 0, 140419.705498},
    TemCase{"Filled", coax({"--f", "10GHz", "--er", "2.1", "--tand", "1e-3"}), 53.7582103459, 0.355778432074,
            1.31902529497, 203487.485496},
    TemCase{"InInchesAndBareSi", {"line", "coax", "--a", "0.0012", "--b", "4.4 mm", "--f", "1e10", "--ebd", "30kV/cm"},
            77.9030479324, 0.245510442731, 0, 140419.705498}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

// The roots of the Bessel cross products found in line_figures.py; TE11's
// cutoff is the single-mode limit the notes give.
TEST(LineCoax, HigherModesSortedByCutoffTheFirstEndingTheSingleModeBand)
{
    // --modes counts the modes above TEM, so 4 gives five rows with TEM in row 0.
    const Csv csv = csvOf(coax({"--f", "20GHz", "--modes", "4"}));
    const std::vector<std::pair<std::string, double>> modes = {
        {"TE11", 17.5254781626e9}, {"TE21", 32.4532816115e9}, {"TE31", 45.4224510099e9}, {"TM01", 45.9359590864e9}};
    ASSERT_EQ(csv.rows.size(), modes.size() + 1);
    for (std::size_t k = 0; k < modes.size(); ++k) {
        // The list here leaves TEM out, so its entry k is the report's row k + 1.
        EXPECT_EQ(csv.at(k + 1, "mode"), modes[k].first);
        EXPECT_NEAR(csv.number(k + 1, "cutoff_hz"), modes[k].second, 1e-9 * modes[k].second) << modes[k].first;
        // At 20 GHz TE11, from 17.5 GHz, is the one of the four that propagates; the next starts
        // at 32.5 GHz.
        EXPECT_EQ(csv.at(k + 1, "propagates"), k == 0 ? "true" : "false") << modes[k].first;
        // Empty for TE11 as well, although it propagates: the loss is given for TEM and not for
        // the higher modes.
        EXPECT_EQ(csv.at(k + 1, "loss_db_per_m"), "") << modes[k].first;
    }
    const ProgramRun table = runProgram(coax({"--f", "10GHz", "--modes", "1"}));
    // The note's limit is TE11's cutoff from the list above, 17.5254781626 GHz, written in hertz
    // and cut before its last digits.
    EXPECT_NE(table.out.find("# single-mode below 17525478162.6"), std::string::npos) << table.out;
    EXPECT_NE(table.out.find("non-magnetic (mu_r = 1)"), std::string::npos);
    EXPECT_NE(table.out.find("first order in the loss"), std::string::npos);
}

// K = exp(-alpha L) and the phase 2 pi f L / c reduced to [0, 2 pi), from
// line_figures.py's mpmath; a quarter metre loses a quarter of the metre's dB.
TEST(LineCoax, SectionGivesItsTransmissionAndPhase)
{
    // No length is given, so the section is the default metre and its loss in dB equals the loss
    // per metre.
    const Csv metre = csvOf(coax({"--f", "10GHz"}));
    // This line loses 0.24551 dB in the metre, and 10^(-0.24551 / 20) = 0.97213: the ratio is one
    // of amplitudes, not of powers, which would have 10 in place of 20.
    EXPECT_NEAR(metre.number(0, "transmission"), 0.972130295847, 1e-11);
    // The metre holds 33.3564 wavelengths at 10 GHz; the 33 whole turns drop out and 0.3564 of 2
    // pi is 2.2394 rad.
    EXPECT_NEAR(metre.number(0, "phase_rad"), 2.23938705824, 1e-10);
    const Csv quarter = csvOf(coax({"--f", "10GHz", "--length", "250mm"}));
    EXPECT_DOUBLE_EQ(quarter.number(0, "loss_over_length_db"), 0.25 * metre.number(0, "loss_db_per_m"));
}

// A handbook's filling or metal is its table's figures typed in (materials.hpp).
TEST(LineMaterials, NamesGiveTheTablesFigures)
{
    // Here the whole table is compared, so the notes above it must also come out the same for a
    // name as for its figures.
    EXPECT_EQ(runProgram(coax({"--f", "10GHz", "--filling", "ptfe", "--metal", "brass"})).out,
              runProgram(coax({"--f", "10GHz", "--er", "2.08", "--tand", "4e-4", "--sigma", "2.564e7"})).out);
    // Names of two words go in as one argument, blank included. The rows are compared as printed
    // text, digit for digit.
    EXPECT_EQ(csvOf(circ({"--f", "30GHz", "--filling", "fused quartz", "--metal", "stainless steel"})).rows,
              csvOf(circ({"--f", "30GHz", "--er", "3.78", "--tand", "1e-4", "--sigma", "1.1e6"})).rows);
    EXPECT_EQ(csvOf(wr90({"--f", "10GHz", "--filling", "ptfe", "--metal", "copper"})).rows,
              csvOf(wr90({"--f", "10GHz", "--er", "2.08", "--tand", "4e-4", "--sigma", "5.8e7"})).rows);
}

// Names as engineers write them: any case, and the common aliases.
TEST(LineMaterials, AliasesAndCapitalsNameTheSameEntry)
{
    const std::string canonical = runProgram(coax({"--f", "10GHz", "--filling", "ptfe", "--metal", "aluminium"})).out;
    for (const auto& [filling, metal] : {std::pair{"PTFE", "aluminum"}, std::pair{"Teflon", "Aluminium"},
                                         std::pair{"teflon", "ALUMINUM"}})
        EXPECT_EQ(runProgram(coax({"--f", "10GHz", "--filling", filling, "--metal", metal})).out, canonical)
            << filling << ", " << metal;
    EXPECT_EQ(runProgram(coax({"--f", "10GHz", "--metal", "stainless"})).out,
              runProgram(coax({"--f", "10GHz", "--metal", "stainless steel"})).out);
}

// A filled guide's modes lose in the filling too: alpha_d = k^2 tan d / (2 beta)
// (Pozar, sec. 3.1), k and beta of the filled guide. WR-90 in PTFE (eps_r 2.08,
// tan d 4e-4) at 10 GHz, with mpmath: 0.589548698748733 dB/m.
TEST(LineRect, AFilledGuideLosesInItsFillingToo)
{
    // --modes 1 keeps TE10 alone, so row 0 is the mode the figure was worked out for.
    const Csv csv = csvOf(wr90({"--f", "10GHz", "--modes", "1", "--er", "2.08", "--tand", "4e-4"}));
    EXPECT_NEAR(csv.number(0, "dielectric_loss_db_per_m"), 0.589548698748733376, 1e-9 * 0.59);
    // The total is checked against the two printed parts of the same row, which must therefore be
    // printed closely enough to add up again.
    EXPECT_DOUBLE_EQ(csv.number(0, "loss_db_per_m"),
                     csv.number(0, "conductor_loss_db_per_m") + csv.number(0, "dielectric_loss_db_per_m"));
}

// A line asked for by its impedance and one radius. The other radius is the result: for 50 ohm in
// air and b = 3.5 mm, a = 3.5 exp(-2 pi 50 / 376.73) = 1.5202 mm.
struct SynthesisCase {
    const char* name;
    // Must end with the value of --er: the test takes the last argument as the filling when it
    // analyses the resulting line again.
    Arguments arguments;
    // The CSV key of the radius that was given, a_m or b_m; the test checks the worked radius
    // under the other one.
    const char* givenKey;
    double given;  // m
    double worked; // m, the other radius, from a = b exp(-2 pi Z0 / eta) in line_figures.py
};

// Names the case in a failure message.
std::ostream& operator<<(std::ostream& out, const SynthesisCase& c) { return out << c.name; }

class CoaxSynthesisTest : public testing::TestWithParam<SynthesisCase> {};

// The asked line, then those of least loss (b/a the root of ln x = 1 + 1/x)
// and most power (b/a = e^(1/2)) of the same given radius.
TEST_P(CoaxSynthesisTest, WorksOutTheOtherRadiusAndTheReadyChoices)
{
    const SynthesisCase& c = GetParam();
    const Csv csv = csvOf(c.arguments);
    // The three rows come in a fixed order: the line asked for, the one of least loss and the one
    // of most power.
    ASSERT_EQ(csv.rows.size(), 3u);
    const std::string workedKey = std::string(c.givenKey) == "b_m" ? "a_m" : "b_m";
    EXPECT_EQ(csv.at(0, "line"), "asked");
    EXPECT_NEAR(csv.number(0, workedKey), c.worked, 1e-9 * c.worked);
    // All the cases ask for 50 ohm, so the figure is written here and not kept in the case.
    EXPECT_NEAR(csv.number(0, "impedance_ohm"), 50, 1e-9);
    EXPECT_EQ(csv.at(1, "line"), "least loss");
    // The root can be checked by hand: ln 3.59112 = 1.27846, and so is 1 + 1 / 3.59112. The ratio
    // does not depend on the filling, so one number serves all the cases.
    EXPECT_NEAR(csv.number(1, "b_over_a"), 3.5911214766686221, 1e-12);
    EXPECT_EQ(csv.at(2, "line"), "most power");
    // The square root of e, again the same for each filling and each given radius.
    EXPECT_NEAR(csv.number(2, "b_over_a"), 1.6487212707001282, 1e-12);
    // The ready choices keep the radius that was given and change the other, so the given one is
    // checked on all three rows.
    for (std::size_t k = 0; k < 3; ++k) {
        EXPECT_NEAR(csv.number(k, c.givenKey), c.given, 1e-12 * c.given);
        // Its single-mode limit is that of the line it gives, analysed apart.
        std::ostringstream a, b;
        // Seventeen significant digits carry a double through text and back unchanged, so the
        // second run analyses exactly the line the first one printed; the default six would round
        // the radii and move the cutoff.
        a.precision(17), b.precision(17);
        a << csv.number(k, "a_m");
        b << csv.number(k, "b_m");
        // The 1 GHz is there because an analysis needs a frequency, while the cutoff does not
        // depend on it. With --modes 1 row 0 is TEM and row 1 the first higher mode, whose cutoff
        // is the limit.
        const Csv analysed = csvOf({"line", "coax", "--a", a.str(), "--b", b.str(), "--f", "1GHz", "--modes", "1",
                                    "--er", c.arguments.back()});
        EXPECT_DOUBLE_EQ(csv.number(k, "single_mode_limit_hz"), analysed.number(1, "cutoff_hz"));
    }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Coax, CoaxSynthesisTest, testing::Values(
    SynthesisCase{"InnerInAir", {"line", "coax", "--z0", "50", "--b", "3.5mm", "--er", "1"}, "b_m", 3.5e-3,
                  1.52021645748e-3},
    SynthesisCase{"InnerFilled", {"line", "coax", "--z0", "50", "--b", "3.5mm", "--er", "2.1"}, "b_m", 3.5e-3,
                  1.04530867651e-3},
    SynthesisCase{"OuterInAir", {"line", "coax", "--z0", "50", "--a", "1.52021645748mm", "--er", "1"}, "a_m",
                  1.52021645748e-3, 3.5e-3}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

struct CircModeCase {
    const char* name;
    Arguments arguments;
    // The mode's place in the list sorted by cutoff, counted from 0. TE01 and TM11 share a cutoff
    // and take rows 3 and 4, TE first.
    std::size_t row;
    const char* mode;
    double cutoff;     // Hz
    double conductor;  // dB/m
    double dielectric; // dB/m
};

// Prints the case by its name when a check fails.
std::ostream& operator<<(std::ostream& out, const CircModeCase& c) { return out << c.name; }

class CircModeTest : public testing::TestWithParam<CircModeCase> {};

// Reads one row of the full list, so several cases run the same command and look at different
// modes of it.
TEST_P(CircModeTest, CutoffAndLossesAreHandbooks)
{
    const CircModeCase& c = GetParam();
    const Csv csv = csvOf(c.arguments);
    // Makes sure the row exists before it is read; more rows than needed are no failure.
    ASSERT_GT(csv.rows.size(), c.row);
    EXPECT_EQ(csv.at(c.row, "mode"), c.mode);
    EXPECT_NEAR(csv.number(c.row, "cutoff_hz"), c.cutoff, 1e-9 * c.cutoff);
    EXPECT_NEAR(csv.number(c.row, "conductor_loss_db_per_m"), c.conductor, 1e-9 * c.conductor);
    // Scaled by both losses together, since in the empty guide the dielectric's expected value is
    // 0 and gives no scale of its own.
    EXPECT_NEAR(csv.number(c.row, "dielectric_loss_db_per_m"), c.dielectric, 1e-9 * (c.conductor + c.dielectric));
    EXPECT_NEAR(csv.number(c.row, "loss_db_per_m"), c.conductor + c.dielectric, 1e-9 * (c.conductor + c.dielectric));
}

// From line_figures.py: Pozar's and Marcuvitz's closed forms in mpmath, for a
// 10 mm copper guide. TE01 and TM11 share a cutoff, each its own row and loss;
// the filled guide guards the empty guide's cutoff or eta0 used for a filling.
// clang-format off
INSTANTIATE_TEST_SUITE_P(Circ, CircModeTest, testing::Values(
    CircModeCase{"Te11", circ({"--f", "30GHz"}), 0, "TE11", 8784923322.37, 0.0549354142369, 0},
    CircModeCase{"Tm01", circ({"--f", "30GHz"}), 1, "TM01", 11474252783.5, 0.112759811573, 0},
    CircModeCase{"Te01", circ({"--f", "30GHz"}), 3, "TE01", 18282391732.6, 0.0488023942932, 0},
    CircModeCase{"Tm11", circ({"--f", "30GHz"}), 4, "TM11", 18282391732.6, 0.13140673309, 0},
    CircModeCase{"FilledTe11", circ({"--f", "20GHz", "--er", "2.1", "--tand", "1e-3"}), 0, "TE11", 6062173026.23,
                 0.0660116244523, 2.76828161945}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

// TE11's power with 3 MV/m at the centre, by quadrature of |E_t|^2 in
// line_figures.py; no other mode has one.
TEST(LineCirc, Te11AloneGivesItsBreakdownPower)
{
    const Csv csv = csvOf(circ({"--f", "30GHz", "--modes", "5"}));
    ASSERT_EQ(csv.rows.size(), 5u);
    // Relative to the figure itself: about 1.7 mW on 1.7 MW.
    EXPECT_NEAR(csv.number(0, "breakdown_power_w"), 1712912.07868, 1e-9 * 1712912.07868);
    for (std::size_t k = 1; k < csv.rows.size(); ++k) EXPECT_EQ(csv.at(k, "breakdown_power_w"), "") << k;
    // 10 GHz lies between the cutoffs of TE11, 8.785 GHz, and TM01, 11.474 GHz, so row 1 is a mode
    // that does not propagate and must leave its loss empty.
    const Csv below = csvOf(circ({"--f", "10GHz", "--modes", "2"}));
    EXPECT_EQ(below.at(1, "propagates"), "false");
    EXPECT_EQ(below.at(1, "conductor_loss_db_per_m"), "");
}

// 9 GHz at least 1.1 times TE11's cutoff, 10 GHz at most 0.95 times TM01's:
// the radii worked out in line_figures.py.
TEST(LineCirc, BandGivesTheRadiiOfTe11Alone)
{
    // Cutoff times radius is constant for a mode, so the figures follow from the 10 mm guide's.
    // TE11 must start at 9 / 1.1 = 8.182 GHz or below, which needs 10 x 8.785 / 8.182 = 10.737 mm;
    // TM01 must start at 10 / 0.95 = 10.526 GHz or above, which allows 10 x 11.474 / 10.526 =
    // 10.901 mm.
    const Csv csv = csvOf({"line", "circ", "--band", "9GHz:10GHz"});
    // The answer is a single range of radii, not a list of guides as for the rectangular band.
    ASSERT_EQ(csv.rows.size(), 1u);
    EXPECT_NEAR(csv.number(0, "smallest_radius_m"), 0.0107371285051, 1e-12);
    EXPECT_NEAR(csv.number(0, "largest_radius_m"), 0.0109005401443, 1e-12);
    const ProgramRun json = runProgram({"line", "circ", "--band", "9GHz:10GHz", "--format", "json"});
    // The last digits are left off, so that the check is on the key, the unit and the layout; the
    // values have their own checks above.
    EXPECT_TRUE(json.out.starts_with("[\n  {\"smallest_radius_m\": 0.01073712850")) << json.out;
}

// The margins as asked, in every format; from mpmath, 1.05 p'11 c / (2 pi
// 10 GHz) to 0.98 p01 c / (2 pi 11.3 GHz).
TEST(LineCirc, BandStatesAndTakesItsMargins)
{
    const Csv defaults = csvOf({"line", "circ", "--band", "9GHz:10GHz"});
    EXPECT_EQ(defaults.number(0, "above_cutoff"), 1.1);
    EXPECT_EQ(defaults.number(0, "below_next_mode"), 0.95);
    const Arguments asked = {"line", "circ", "--band", "10GHz:11.3GHz", "--above-cutoff", "1.05", "--below-next", "0.98"};
    const Csv csv = csvOf(asked);
    ASSERT_EQ(csv.rows.size(), 1u);
    EXPECT_NEAR(csv.number(0, "smallest_radius_m"), 0.0092241694884835897146, 1e-15);
    EXPECT_NEAR(csv.number(0, "largest_radius_m"), 0.0099511218830536152976, 1e-15);
    EXPECT_EQ(csv.number(0, "above_cutoff"), 1.05);
    EXPECT_EQ(csv.number(0, "below_next_mode"), 0.98);
    Arguments json = asked;
    json.insert(json.end(), {"--format", "json"});
    EXPECT_NE(runProgram(json).out.find("\"above_cutoff\": 1.05, \"below_next_mode\": 0.98}"), std::string::npos);
    const ProgramRun table = runProgram(asked);
    EXPECT_NE(table.out.find("its low end at least 1.05 times TE11's cutoff, its high end at most 0.98 times TM01's"),
              std::string::npos)
        << table.out;
}

// Where the margins leave no radius: the widest band they leave from the low
// end, 1.128 times it, and the radii without them, from p'11 c / (2 pi fmin)
// to p01 c / (2 pi fmax), or none where the band spans more than p01 / p'11
// = 1.306 (mpmath).
TEST(LineCirc, BandNoRadiusCarriesSaysWhatWouldCarryIt)
{
    const ProgramRun near = runProgram({"line", "circ", "--band", "10GHz:11.3GHz"});
    EXPECT_EQ(near.status, 1);
    EXPECT_TRUE(near.err.starts_with("waveguide-sweep: --band: no radius carries 1e+10 Hz to 1.13e+10 Hz in TE11 alone "
                                     "with its low end at least 1.1 times TE11's cutoff, its high end at most 0.95 "
                                     "times TM01's: the widest band they leave from 1e+10 Hz reaches "))
        << near.err;
    EXPECT_NEAR(numberAfter(near.err, "reaches "), 11280214505.886397390, 1e-3);
    EXPECT_NEAR(numberAfter(near.err, "(a span of "), 1.1280214505886397390, 1e-13);
    EXPECT_NEAR(numberAfter(near.err, "without margins radii from "), 0.0087849233223653235377, 1e-15);
    EXPECT_NEAR(numberAfter(near.err, " m to "), 0.010154206003115933977, 1e-15);
    EXPECT_TRUE(near.err.ends_with(" m carry it.\n")) << near.err;

    const ProgramRun wide = runProgram({"line", "circ", "--band", "9GHz:12GHz"});
    EXPECT_EQ(wide.status, 1);
    EXPECT_NEAR(numberAfter(wide.err, "from 9e+09 Hz reaches "), 10152193055.297757651, 1e-3);
    EXPECT_NEAR(numberAfter(wide.err, "without margins no radius carries it either: TE11 propagates alone over a span "
                                      "of "),
                1.3061301006815828557, 1e-13);

    const ProgramRun none = runProgram({"line", "circ", "--band", "10GHz:10.1GHz", "--above-cutoff", "1.2",
                                        "--below-next", "0.9"});
    EXPECT_EQ(none.status, 1);
    EXPECT_NEAR(numberAfter(none.err, "they leave no band at all (a span of "), 0.97959757551118714179, 1e-13);
}

// One row of a sweep with all its figures. Below cutoff the evanescent attenuation is the one
// figure given and the others are NaN; above it that one is NaN. The test reads NaN as a field
// that must be empty.
struct SweepPointCase {
    const char* name;
    Arguments arguments;
    // How many rows the whole sweep must have, checked before the one row is read.
    std::size_t rows;
    // Counted from 0 along the frequencies: 6 to 12 GHz in 7 points goes by 1 GHz, so row 2 is 8
    // GHz and row 6 the top end.
    std::size_t row;
    const char* mode;
    double frequency;  // Hz
    double beta;       // rad/m, NaN below cutoff
    double evanescent; // dB/m, NaN above cutoff
    double wavelength; // m, the guide's
    double impedance;  // ohm, the wave's (coax: Z0)
    double conductor;  // dB/m
    double dielectric; // dB/m
    // For the length the case asks for: 0.147636 dB/m over 0.5 m is 0.073818 dB.
    double overLength; // dB
    double k;          // exp(-alpha L)
    double phase;      // rad, beta L reduced to [0, 2 pi)
};

// Gives failures the case's name, which matters more here with so many figures to a case.
std::ostream& operator<<(std::ostream& out, const SweepPointCase& c) { return out << c.name; }

class SweepPointTest : public testing::TestWithParam<SweepPointCase> {};

// Compares one field with its figure. A NaN stands for "no value": the field must then be empty,
// so a zero or a stray number printed below cutoff fails.
void expectClose(const Csv& csv, std::size_t row, const std::string& key, double expected)
{
    // Tested with isnan because NaN is unequal even to itself. Without the return the comparison
    // below would fail against NaN.
    if (std::isnan(expected)) {
        EXPECT_EQ(csv.at(row, key), "") << key;
        return;
    }
    // Relative, so it suits figures from 0.01 to 1e3 alike. The 1e-300 keeps the tolerance above
    // zero when 0 is expected, as for the dielectric loss in air, without letting any sizeable
    // error through.
    EXPECT_NEAR(csv.number(row, key), expected, 1e-9 * std::abs(expected) + 1e-300) << key;
}

TEST_P(SweepPointTest, RowIsTheModeAtThatFrequency)
{
    const SweepPointCase& c = GetParam();
    const Csv csv = csvOf(c.arguments);
    ASSERT_EQ(csv.rows.size(), c.rows);
    EXPECT_EQ(csv.at(c.row, "mode"), c.mode);
    // Exact, because the cases' frequencies are whole numbers of hertz that a double holds, and
    // the grid must land on them.
    EXPECT_EQ(csv.number(c.row, "frequency_hz"), c.frequency);
    // Whether the mode propagates is not stored in the case but follows from its having a phase
    // constant.
    EXPECT_EQ(csv.at(c.row, "propagates"), std::isnan(c.beta) ? "false" : "true");
    expectClose(csv, c.row, "phase_constant_rad_per_m", c.beta);
    expectClose(csv, c.row, "evanescent_attenuation_db_per_m", c.evanescent);
    expectClose(csv, c.row, "guide_wavelength_m", c.wavelength);
    // Taken by position because the column's key is not the same for each line: it holds the wave
    // impedance in a guide and Z0 in a coaxial line. It must stay the seventh column, after the
    // guide wavelength.
    expectClose(csv, c.row, csv.keys[6], c.impedance);
    expectClose(csv, c.row, "conductor_loss_db_per_m", c.conductor);
    expectClose(csv, c.row, "dielectric_loss_db_per_m", c.dielectric);
    // Below cutoff both parts are NaN and so is their sum, so the total is then expected to be
    // empty as well.
    expectClose(csv, c.row, "loss_db_per_m", c.conductor + c.dielectric);
    expectClose(csv, c.row, "loss_over_length_db", c.overLength);
    expectClose(csv, c.row, "transmission", c.k);
    expectClose(csv, c.row, "phase_rad", c.phase);
}

// Marks a figure the row does not have. It must be a NaN for expectClose and the check of
// "propagates" to recognise it.
constexpr double none = std::numeric_limits<double>::quiet_NaN();

// From line_figures.py's sweep points in mpmath. WR-90 from 6 to 12 GHz in
// 7 points passes TE10's cutoff (6.557 GHz); the filled guide and line guard
// the empty one's cutoff ratio or eta0 used for a filling. TE20's walls' loss
// is the TE_m0 form of Collin's, not Pozar's TE10 one.
// clang-format off
INSTANTIATE_TEST_SUITE_P(Sweep, SweepPointTest, testing::Values(
    SweepPointCase{"RectBelowCutoff", wr90({"--fmin", "6GHz", "--fmax", "12GHz", "--points", "7", "--length", "0.5m"}),
                   7, 0, "TE10", 6e9, none, 481.505401719286, none, none, none, none, none, none, none},
    SweepPointCase{"RectAboveCutoff", wr90({"--fmin", "6GHz", "--fmax", "12GHz", "--points", "7", "--length", "0.5m"}),
                   7, 2, "TE10", 8e9, 96.0526255718302, none, 0.0654139881109329, 657.613134730203,
                   0.147635699503228, 0, 0.073817849751614, 0.991537416942032, 4.04401563565797},
    SweepPointCase{"RectTopEnd", wr90({"--fmin", "6GHz", "--fmax", "12GHz", "--points", "7", "--length", "0.5m"}),
                   7, 6, "TE10", 12e9, 210.633895011129, none, 0.0298298870979317, 449.824100233395,
                   0.097991688744125, 0, 0.0489958443720625, 0.994375024706836, 4.78598259069118},
    SweepPointCase{"CircFilledBelowCutoff", circ({"--fmin", "5GHz", "--fmax", "20GHz", "--step", "5GHz", "--er", "2.1",
                                                  "--tand", "1e-3"}),
                   4, 0, "TE11", 5e9, none, 904.275943611246, none, none, none, none, none, none, none},
    SweepPointCase{"CircFilled", circ({"--fmin", "5GHz", "--fmax", "20GHz", "--step", "5GHz", "--er", "2.1",
                                       "--tand", "1e-3"}),
                   4, 3, "TE11", 20e9, 578.857492601254, none, 0.0108544596683795, 272.802326171448,
                   0.0660116244523202, 2.76828161945246, 2.83429324390478, 0.721581412981035, 0.804444340732489},
    SweepPointCase{"CoaxFilledLowEnd", coax({"--fmin", "1GHz", "--fmax", "10GHz", "--points", "10", "--er", "2.1",
                                             "--tand", "1e-3"}),
                   10, 0, "TEM", 1e9, 30.3716798147275, none, 0.206876450216389, 53.7582103459498,
                   0.112507018771604, 0.131902529496685, 0.244409548268289, 0.972253516464351, 5.23893858600915},
    SweepPointCase{"CoaxFilledHighEnd", coax({"--fmin", "1GHz", "--fmax", "10GHz", "--points", "10", "--er", "2.1",
                                              "--tand", "1e-3"}),
                   10, 9, "TEM", 10e9, 303.716798147275, none, 0.0206876450216389, 53.7582103459498,
                   0.355778432073587, 1.31902529496685, 1.67480372704044, 0.824631297405122, 2.1239034026548},
    // --mode: TE20 guards the TE10 form used for it, TM01 TE's wave impedance used for TM.
    SweepPointCase{"RectTe20BelowCutoff", wr90({"--fmin", "12GHz", "--fmax", "15GHz", "--points", "2", "--mode", "TE20"}),
                   2, 0, "TE20", 12e9, none, 963.010803438572, none, none, none, none, none, none, none},
    SweepPointCase{"RectTe20", wr90({"--fmin", "12GHz", "--fmax", "15GHz", "--points", "2", "--mode", "TE2,0"}),
                   2, 1, "TE20", 15e9, 152.602332266731, none, 0.0411735863656218, 776.103819111587,
                   0.25087443812014, 0, 0.25087443812014, 0.971530139402558, 1.80588489442135},
    SweepPointCase{"CircTm01", circ({"--fmin", "15GHz", "--fmax", "15GHz", "--points", "1", "--mode", "TM01"}),
                   1, 0, "TM01", 15e9, 202.486748656361, none, 0.0310301061618741, 242.648018772738,
                   0.114379727764644, 0, 0.114379727764644, 0.986917871933522, 1.42481882661391}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

// The frequencies are those of the grid: both ends, evenly spaced; a step
// short of the top by rounding still ends there; one point is --fmin alone.
TEST(LineSweep, FrequenciesSpanTheBand)
{
    const Csv points = csvOf(coax({"--fmin", "1GHz", "--fmax", "2GHz"}));
    ASSERT_EQ(points.rows.size(), 101u);
    EXPECT_EQ(points.number(0, "frequency_hz"), 1e9);
    EXPECT_EQ(points.number(50, "frequency_hz"), 1.5e9);
    EXPECT_EQ(points.number(100, "frequency_hz"), 2e9);
    const Csv steps = csvOf(wr90({"--fmin", "8.2GHz", "--fmax", "12.4GHz", "--step", "0.1GHz"}));
    ASSERT_EQ(steps.rows.size(), 43u);
    EXPECT_EQ(steps.number(42, "frequency_hz"), 12.4e9);
    const Csv one = csvOf(circ({"--fmin", "30GHz", "--fmax", "30GHz", "--points", "1"}));
    ASSERT_EQ(one.rows.size(), 1u);
    EXPECT_EQ(one.number(0, "frequency_hz"), 30e9);
}

// A sweep's row at a frequency is the single-frequency report's fundamental there.
TEST(LineSweep, RowAgreesWithTheAnalysisAtItsFrequency)
{
    // Three points from 10 to 30 GHz are 10, 20 and 30, so row 2 is the single run's frequency.
    // The roughness goes to both, so that the two have to treat it alike.
    const Csv sweep = csvOf(circ({"--fmin", "10GHz", "--fmax", "30GHz", "--points", "3", "--roughness", "1um"}));
    const Csv single = csvOf(circ({"--f", "30GHz", "--modes", "1", "--roughness", "1um"}));
    // The fields are compared as text, which holds the two reports to the same digits and not just
    // to close values.
    for (const char* key : {"conductor_loss_db_per_m", "dielectric_loss_db_per_m", "loss_db_per_m",
                            "loss_over_length_db"})
        EXPECT_EQ(sweep.at(2, key), single.at(0, key)) << key;
}

TEST(LineSweep, TableNotesTheBandAndJsonIsAnObjectAPoint)
{
    // The band runs across TE10's cutoff at 6.557 GHz, so the table has rows of both kinds: 6 GHz
    // below it, 7 and 8 above.
    const ProgramRun table = runProgram(wr90({"--fmin", "6GHz", "--fmax", "8GHz", "--points", "3"}));
    EXPECT_EQ(table.status, 0);
    EXPECT_NE(table.out.find("# TE10 cutoff 6557140376.2"), std::string::npos) << table.out;
    // Checks the last note and the heading as one piece, so nothing may come between them.
    EXPECT_NE(table.out.find("# TE10 from 6e+09 Hz to 8e+09 Hz, 3 points, over 1 m\n"
                             "f (GHz)  mode  propagates  beta (rad/m)  evanescent (dB/m)"),
              std::string::npos)
        << table.out;
    // At 6 GHz the phase constant is a dash and the evanescent attenuation a number, the figure of
    // the RectBelowCutoff case to six digits.
    EXPECT_NE(table.out.find("\n6        TE10  no          —             481.505  "), std::string::npos) << table.out;
    const ProgramRun json = runProgram(coax({"--fmin", "1GHz", "--fmax", "2GHz", "--points", "2", "--format", "json"}));
    const std::vector<std::string> lines = split(json.out, '\n');
    ASSERT_EQ(lines.size(), 4u) << json.out;
    // In air the phase constant at 1 GHz is 2 pi 1e9 / c = 20.958 rad/m, here cut short after two
    // decimals.
    EXPECT_TRUE(lines[1].starts_with("  {\"frequency_hz\": 1e+09, \"mode\": \"TEM\", \"propagates\": true, "
                                     "\"phase_constant_rad_per_m\": 20.95")) << lines[1];
    // TEM has no cutoff, so its evanescent attenuation is null at any frequency; the wavelength at
    // 2 GHz is c / 2e9 = 0.149896229 m.
    EXPECT_NE(lines[2].find("\"evanescent_attenuation_db_per_m\": null, \"guide_wavelength_m\": 0.149896229"),
              std::string::npos) << lines[2];
}

// A name with a comma is one CSV field, quoted (RFC 4180), where it would
// shift every column after it.
TEST(LineSweep, ModeWithTwoDigitIndexIsOneCsvField)
{
    // The format is written out and the output kept raw: csvOf would cut the quoted name at its
    // comma and move the fields after it by one.
    const ProgramRun run =
        runProgram(circ({"--fmin", "200GHz", "--fmax", "200GHz", "--points", "1", "--mode", "TE12,1", "--format", "csv"}));
    EXPECT_EQ(run.status, 0);
    const std::vector<std::string> lines = split(run.out, '\n');
    ASSERT_EQ(lines.size(), 2u) << run.out;
    // The quotes belong to the expected bytes, and "true" right after them shows that the
    // following column kept its place.
    EXPECT_TRUE(lines[1].starts_with("2e+11,\"TE12,1\",true,")) << lines[1];
}

// The table's cells, split where two spaces or more part them: a heading
// holds single spaces, a cell none.
std::vector<std::vector<std::string>> tableCells(const std::string& table)
{
    std::vector<std::vector<std::string>> lines;
    for (const std::string& line : split(table, '\n')) {
        if (line.starts_with("# ")) continue;
        std::vector<std::string>& cells = lines.emplace_back();
        for (std::size_t start = 0; start < line.size();) {
            const std::size_t gap = std::min(line.find("  ", start), line.size());
            cells.push_back(line.substr(start, gap - start));
            start = std::min(line.find_first_not_of(' ', gap), line.size());
        }
    }
    return lines;
}

struct BeyondADoubleCase {
    const char* name;
    Arguments arguments;
    std::string key;
    std::string heading;
};

std::ostream& operator<<(std::ostream& out, const BeyondADoubleCase& c) { return out << c.name; }

class BeyondADoubleTest : public testing::TestWithParam<BeyondADoubleCase> {};

// A phase over 1e308 m is 0 / 0 and the peak power at 1e308 V/m beyond a
// double: JSON can only say null, and so each format says nothing.
TEST_P(BeyondADoubleTest, IsNothingInEveryFormat)
{
    const BeyondADoubleCase& c = GetParam();
    EXPECT_EQ(csvOf(c.arguments).at(0, c.key), "");
    Arguments json = c.arguments;
    json.insert(json.end(), {"--format", "json"});
    EXPECT_NE(split(runProgram(json).out, '\n').at(1).find("\"" + c.key + "\": null"), std::string::npos);
    const ProgramRun table = runProgram(c.arguments);
    EXPECT_EQ(table.status, 0);
    EXPECT_EQ(table.out.find("nan"), std::string::npos) << table.out;
    EXPECT_EQ(table.out.find("inf"), std::string::npos) << table.out;
    const std::vector<std::vector<std::string>> cells = tableCells(table.out);
    const auto column = std::find(cells.at(0).begin(), cells.at(0).end(), c.heading);
    ASSERT_NE(column, cells.at(0).end()) << table.out;
    EXPECT_EQ(cells.at(1).at(std::size_t(column - cells.at(0).begin())), "—") << table.out;
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Line, BeyondADoubleTest, testing::Values(
    BeyondADoubleCase{"PhaseOverAnEndlessLine", coax({"--f", "10GHz", "--length", "1e308"}), "phase_rad", "phase (rad)"},
    BeyondADoubleCase{"PeakPowerAtAnEndlessField", coax({"--f", "10GHz", "--ebd", "1e308"}), "peak_power_w",
                      "peak power (kW)"},
    BeyondADoubleCase{"SweptPhaseOverAnEndlessGuide",
                      wr90({"--fmin", "8GHz", "--fmax", "12GHz", "--points", "3", "--length", "1e308"}), "phase_rad",
                      "phase (rad)"}
));
// clang-format on

struct BadCase {
    const char* name;
    Arguments arguments; // "-o OUT" goes in after "rect": the file must not come
    int status;
    std::string message; // after "waveguide-sweep: "
};

// The name alone identifies the case in a failure.
std::ostream& operator<<(std::ostream& out, const BadCase& c) { return out << c.name; }

// Has no members of its own; the Usage and Calculation lists both run through the one test below.
class BadLineTest : public testing::TestWithParam<BadCase> {};

// Offers each command an output file and expects the exact message, the status, nothing printed
// and an untouched folder.
TEST_P(BadLineTest, SaysWhyWithItsStatusAndWritesNothing)
{
    const TemporaryFolder folder;
    Arguments arguments = GetParam().arguments;
    // The first two arguments are "line" and the kind of line, and -o belongs after them. {"line"}
    // and {"line", "sphere"} go in as they are, having no options to stand among.
    if (arguments.size() > 2) arguments.insert(arguments.begin() + 2, {"-o", folder.file("out")});
    const ProgramRun run = runProgram(arguments);
    EXPECT_EQ(run.err, "waveguide-sweep: " + GetParam().message);
    EXPECT_EQ(run.status, GetParam().status);
    EXPECT_EQ(run.out, "");
    // Checked after the run has ended, so a file opened before the values were examined would be
    // found here even if nothing was written to it.
    EXPECT_EQ(folderContents(folder.path()), std::vector<std::string>{});
}

const std::string usageHint = "\nRun with --help for more information.\n";
const std::string lengths = ": expected a number with m, cm, mm, um, µm, nm, mil or in" + usageHint;
const std::string frequencies = ": expected a number with Hz, kHz, MHz, GHz or THz" + usageHint;
const std::string decimalOnly = "decimal digits alone, with no sign, point, exponent or leading 0" + usageHint;

// clang-format off
INSTANTIATE_TEST_SUITE_P(Usage, BadLineTest, testing::Values(
    BadCase{"NoLine", {"line"}, 2, "A subcommand is required" + usageHint},
    BadCase{"UnknownLine", {"line", "sphere"}, 2, "Unknown subcommand \"sphere\": one of rect, coax, circ is required" + usageHint},
    BadCase{"UnknownUnit", wr90({"--f", "10GHz", "--a", "1.2 furlong"}), 2,
            "--a: '1.2 furlong' is not a length" + lengths},
    BadCase{"FrequencyAsALength", wr90({"--f", "10mm"}), 2, "--f: '10mm' is not a frequency" + frequencies},
    BadCase{"NotANumber", wr90({"--f", "nan"}), 2, "--f: 'nan' is not a frequency" + frequencies},
    BadCase{"Infinite", wr90({"--f", "10GHz", "--sigma", "inf"}), 2,
            "--sigma: 'inf' is not a conductivity: expected a number with S/m or MS/m" + usageHint},
    BadCase{"Empty", wr90({"--f", ""}), 2, "--f: '' is not a frequency" + frequencies},
    BadCase{"CommaDecimal", wr90({"--f", "10GHz", "--er", "2,1"}), 2, "--er: '2,1' is not a number" + usageHint},
    BadCase{"BeyondADouble", wr90({"--f", "1e300THz"}), 2, "--f: '1e300THz' is beyond the range of a double" + usageHint},
    BadCase{"FieldWithoutItsLength", wr90({"--f", "10GHz", "--ebd", "3MV"}), 2,
            "--ebd: '3MV' is not a field strength: expected a number with V/m, kV/cm, kV/mm or MV/m" + usageHint},
    BadCase{"NoFrequency", wr90(), 2, "--f is required" + usageHint},
    BadCase{"NoBroadWall", {"line", "rect", "--b", "1mm", "--f", "1GHz"}, 2, "--a is required" + usageHint},
    BadCase{"NoModes", wr90({"--f", "10GHz", "--modes", "0"}), 2, "--modes: Value 0 not in range 1 to 100" + usageHint},
    BadCase{"UnknownFormat", wr90({"--f", "10GHz", "--format", "xml"}), 2, "--format: xml not in {csv,json,table}" + usageHint},
    BadCase{"BandWithAGuide", {"line", "rect", "--band", "8GHz:9GHz", "--a", "1mm"}, 2, "--a excludes --band" + usageHint},
    BadCase{"BandUpsideDown", {"line", "rect", "--band", "12.4GHz:8.2GHz"}, 2,
            "--band: '12.4GHz:8.2GHz' is upside down: its low end is above its high end" + usageHint},
    BadCase{"ZWithBothRadii", coax({"--z0", "50"}), 2, "--z0: give one of --a and --b, the other is worked out" + usageHint},
    BadCase{"ZWithAFrequency", {"line", "coax", "--z0", "50", "--b", "3mm", "--f", "1GHz"}, 2, "--f excludes --z0" + usageHint},
    BadCase{"UnknownFilling", coax({"--f", "1GHz", "--filling", "wood"}), 2,
            "--filling: 'wood' is no filling of the table: one of vacuum, air, ptfe, polyethylene, polystyrene, "
            "rexolite, fused quartz, beryllia, alumina" + usageHint},
    BadCase{"UnknownMetal", circ({"--f", "1GHz", "--metal", "tin"}), 2,
            "--metal: 'tin' is no metal of the table: one of silver, copper, gold, aluminium, brass, bronze, "
            "nickel, stainless steel" + usageHint},
    BadCase{"FillingAndPermittivity", coax({"--f", "1GHz", "--filling", "ptfe", "--er", "2"}), 2,
            "--er excludes --filling" + usageHint},
    BadCase{"MetalAndConductivity", wr90({"--f", "1GHz", "--sigma", "1e7", "--metal", "gold"}), 2,
            "--sigma excludes --metal" + usageHint},
    BadCase{"LossTangentAndFilling", wr90({"--f", "1GHz", "--tand", "1e-3", "--filling", "ptfe"}), 2,
            "--filling excludes --tand" + usageHint},
    BadCase{"NoRadius", {"line", "circ", "--f", "1GHz"}, 2, "--radius is required" + usageHint},
    BadCase{"CircBandWithARadius", {"line", "circ", "--band", "9GHz:10GHz", "--radius", "1mm"}, 2,
            "--radius excludes --band" + usageHint},
    BadCase{"CircBandRefusesAMetal", {"line", "circ", "--band", "9GHz:10GHz", "--metal", "silver"}, 2,
            "--metal excludes --band" + usageHint},
    BadCase{"CircBandRefusesRoughness", {"line", "circ", "--band", "9GHz:10GHz", "--roughness", "1um"}, 2,
            "--roughness excludes --band" + usageHint},
    BadCase{"CircBandRefusesALossTangent", {"line", "circ", "--band", "9GHz:10GHz", "--tand", "1e-4"}, 2,
            "--tand excludes --band" + usageHint},
    BadCase{"MarginWithoutABand", circ({"--f", "10GHz", "--below-next", "0.9"}), 2,
            "--below-next requires --band" + usageHint},
    BadCase{"SweepAndFrequency", wr90({"--f", "10GHz", "--fmin", "8GHz", "--fmax", "12GHz"}), 2,
            "--f excludes --fmin" + usageHint},
    BadCase{"SweepWithoutItsTop", coax({"--fmin", "8GHz"}), 2, "--fmin requires --fmax" + usageHint},
    BadCase{"PointsWithoutABand", circ({"--points", "5"}), 2, "--points requires --fmin" + usageHint},
    BadCase{"NoPoints", wr90({"--fmin", "8GHz", "--fmax", "12GHz", "--points", "0"}), 2,
            "--points: Value 0 not in range 1 to 100000" + usageHint},
    BadCase{"TooManyPoints", coax({"--fmin", "8GHz", "--fmax", "12GHz", "--points", "100001"}), 2,
            "--points: Value 100001 not in range 1 to 100000" + usageHint},
    BadCase{"PointsInOctal", wr90({"--fmin", "8GHz", "--fmax", "12GHz", "--points", "010"}), 2,
            "--points: '010' is no count: " + decimalOnly},
    BadCase{"PointsInHexadecimal", wr90({"--fmin", "8GHz", "--fmax", "12GHz", "--points", "0x10"}), 2,
            "--points: '0x10' is no count: " + decimalOnly},
    BadCase{"PointsWithAnExponent", wr90({"--fmin", "8GHz", "--fmax", "12GHz", "--points", "1e2"}), 2,
            "--points: '1e2' is no count: " + decimalOnly},
    BadCase{"PointsBeyondAnyCount", wr90({"--fmin", "8GHz", "--fmax", "12GHz", "--points", "99999999999999999999999"}),
            2, "--points: Value 99999999999999999999999 not in range 1 to 100000" + usageHint},
    BadCase{"ModesWithASign", wr90({"--f", "10GHz", "--modes", "+3"}), 2, "--modes: '+3' is no count: " + decimalOnly},
    BadCase{"PointsAndStep", circ({"--fmin", "8GHz", "--fmax", "12GHz", "--points", "5", "--step", "1GHz"}), 2,
            "--points excludes --step" + usageHint},
    BadCase{"SweepWithModes", wr90({"--fmin", "8GHz", "--fmax", "12GHz", "--modes", "5"}), 2,
            "--modes excludes --fmin" + usageHint},
    BadCase{"ModeWithoutASweep", wr90({"--f", "10GHz", "--mode", "TE20"}), 2, "--mode requires --fmin" + usageHint},
    BadCase{"NoModeName", circ({"--fmin", "8GHz", "--fmax", "12GHz", "--mode", "TE1"}), 2,
            "--mode: 'TE1' is no mode: expected TE or TM and two indices, e.g. TE10, TM11, TE12,1" + usageHint},
    BadCase{"ModeIndexBeyondAnInt", wr90({"--fmin", "8GHz", "--fmax", "12GHz", "--mode", "TE1,99999999999"}), 2,
            "--mode: 'TE1,99999999999' is no mode: expected TE or TM and two indices, e.g. TE10, TM11, TE12,1" +
                usageHint},
    BadCase{"CoaxHasNoModeToSweep", coax({"--fmin", "8GHz", "--fmax", "12GHz", "--mode", "TE11"}), 2,
            "The following arguments were not expected: TE11 --mode" + usageHint},
    BadCase{"BandOfOneEnd", {"line", "rect", "--band", "8.2GHz"}, 2,
            "--band: '8.2GHz' is no range: expected LOW:HIGH, e.g. 8.2GHz:12.4GHz" + usageHint}),
    [](const auto& info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(Calculation, BadLineTest, testing::Values(
    BadCase{"NegativeBroadWall", {"line", "rect", "--a", "-1mm", "--b", "1mm", "--f", "1GHz"}, 1,
            "--a: the broad wall must be wider than zero.\n"},
    BadCase{"ZeroNarrowWall", {"line", "rect", "--a", "22.86mm", "--b", "0", "--f", "1GHz"}, 1, "--b: the narrow wall must be higher than zero.\n"},
    BadCase{"NarrowWallWiderThanBroad", {"line", "rect", "--a", "22.86mm", "--b", "30mm", "--f", "1GHz"}, 1,
            "--b: the narrow wall must be no wider than the broad wall --a; a guide on its side is the same guide "
            "with --a and --b swapped.\n"},
    BadCase{"FillingBelowVacuum", wr90({"--f", "1GHz", "--er", "0.5"}), 1,
            "--er: the filling's relative permittivity must be at least 1.\n"},
    BadCase{"NoConductivity", wr90({"--f", "1GHz", "--sigma", "0"}), 1,
            "--sigma: the walls' conductivity must be above zero.\n"},
    BadCase{"NegativeRoughness", wr90({"--f", "1GHz", "--roughness", "-1um"}), 1,
            "--roughness: the walls' RMS roughness cannot be negative.\n"},
    BadCase{"ZeroFrequency", wr90({"--f", "0GHz"}), 1, "--f: the frequency must be above zero.\n"},
    BadCase{"NegativeLength", wr90({"--f", "1GHz", "--length", "-1m"}), 1, "--length: the length cannot be negative.\n"},
    BadCase{"NoBreakdownField", wr90({"--f", "1GHz", "--ebd", "0"}), 1, "--ebd: the breakdown field must be above zero.\n"},
    BadCase{"OuterWithinInner", {"line", "coax", "--a", "2mm", "--b", "2mm", "--f", "1GHz"}, 1,
            "--b: the outer conductor's radius must be above the inner one --a.\n"},
    BadCase{"NoInnerConductor", {"line", "coax", "--a", "0", "--b", "2mm", "--f", "1GHz"}, 1,
            "--a: the inner conductor's radius must be above zero.\n"},
    BadCase{"NegativeLossTangent", coax({"--f", "1GHz", "--tand", "-1e-3"}), 1,
            "--tand: the filling's loss tangent cannot be negative.\n"},
    BadCase{"LossTangentBeyondFirstOrder", coax({"--f", "1GHz", "--tand", "0.2"}), 1,
            "--tand: the filling's loss tangent must be at most 0.1: the losses are first order in it, 0.12 % off "
            "there and more beyond.\n"},
    BadCase{"CircLossTangentBeyondFirstOrder", circ({"--f", "1GHz", "--tand", "2"}), 1,
            "--tand: the filling's loss tangent must be at most 0.1: the losses are first order in it, 0.12 % off "
            "there and more beyond.\n"},
    BadCase{"NoOuterConductor", {"line", "coax", "--a", "1mm", "--b", "0", "--f", "1GHz"}, 1,
            "--b: the outer conductor's radius must be above zero.\n"},
    BadCase{"SynthesisWithoutItsRadius", {"line", "coax", "--z0", "50", "--a", "-1mm"}, 1,
            "--a: the inner conductor's radius must be above zero.\n"},
    BadCase{"SynthesisWallsRefused", {"line", "coax", "--z0", "50", "--b", "2mm", "--sigma", "0"}, 1,
            "--sigma: the walls' conductivity must be above zero.\n"},
    BadCase{"NoImpedance", {"line", "coax", "--z0", "0", "--b", "2mm"}, 1, "--z0: the impedance must be above zero.\n"},
    BadCase{"ImpedanceOfNoLine", {"line", "coax", "--z0", "1e6", "--b", "2mm"}, 1,
            "--z0: no coaxial line of doubles has that impedance and radius.\n"},
    BadCase{"BroadWallOfNoCutoff", {"line", "rect", "--a", "5e-310", "--b", "1e-317", "--f", "1GHz"}, 1,
            "--a: the broad wall leaves the guide's cutoffs beyond a double.\n"},
    BadCase{"NoRadiusAtAll", {"line", "circ", "--radius", "0", "--f", "1GHz"}, 1, "--radius: the radius must be above zero.\n"},
    BadCase{"CircFillingBelowVacuum", circ({"--f", "1GHz", "--er", "0.5"}), 1,
            "--er: the filling's relative permittivity must be at least 1.\n"},
    BadCase{"MarginBelowCutoff", {"line", "circ", "--band", "9GHz:10GHz", "--above-cutoff", "0.99"}, 1,
            "--above-cutoff: the band's low end cannot lie below TE11's cutoff: the margin must be at least 1.\n"},
    BadCase{"MarginAboveNextCutoff", {"line", "circ", "--band", "9GHz:10GHz", "--below-next", "1.01"}, 1,
            "--below-next: the band's high end cannot lie above TM01's cutoff: the margin must be above 0 and at most "
            "1.\n"},
    BadCase{"MarginOfZero", {"line", "circ", "--band", "9GHz:10GHz", "--below-next", "0"}, 1,
            "--below-next: the band's high end cannot lie above TM01's cutoff: the margin must be above 0 and at most "
            "1.\n"},
    BadCase{"CircBandBeyondADouble", {"line", "circ", "--band", "1e-320Hz:1.1e-320Hz"}, 1,
            "--band: the radii for this band lie beyond a double.\n"},
    BadCase{"OnePointOfABand", wr90({"--fmin", "8GHz", "--fmax", "12GHz", "--points", "1"}), 1,
            "--points: one point needs --fmax equal to --fmin; a band of two ends takes at least 2.\n"},
    BadCase{"SweepUpsideDown", wr90({"--fmin", "12GHz", "--fmax", "8GHz"}), 1,
            "--fmax: the band's upper end cannot lie below --fmin.\n"},
    BadCase{"SweepFromZero", coax({"--fmin", "0", "--fmax", "8GHz"}), 1, "--fmin: the frequency must be above zero.\n"},
    BadCase{"SweepOfNoWidth", circ({"--fmin", "8GHz", "--fmax", "8GHz", "--points", "2"}), 1,
            "--points: the band is too narrow for 2 distinct frequencies.\n"},
    BadCase{"StepTooSmall", wr90({"--fmin", "8GHz", "--fmax", "12GHz", "--step", "1kHz"}), 1,
            "--step: the step is too small for the band: more than 100000 points, or two of one double.\n"},
    BadCase{"StepOfTooManyRows", coax({"--fmin", "8GHz", "--fmax", "12GHz", "--step", "10kHz"}), 1,
            "--step: the step is too small for the band: more than 100000 points, or two of one double.\n"},
    BadCase{"RectHasNoTm10", wr90({"--fmin", "8GHz", "--fmax", "12GHz", "--mode", "TM10"}), 1,
            "--mode: a rectangular guide has no TM10 (TE: m, n >= 0, not both 0; TM: m, n >= 1)\n"},
    BadCase{"CircHasNoTe00", circ({"--fmin", "8GHz", "--fmax", "12GHz", "--mode", "TE00"}), 1,
            "--mode: this guide has no TE00 (n >= 0, m >= 1, its zero kc r within 1000, its cutoff within a "
            "double)\n"},
    BadCase{"NoStep", coax({"--fmin", "8GHz", "--fmax", "12GHz", "--step", "0Hz"}), 1,
            "--step: the step must be above zero.\n"},
    BadCase{"BandBelowZero", {"line", "rect", "--band", "-1GHz:1GHz"}, 1, "--band: the band must lie above zero.\n"},
    BadCase{"BandRefusesWalls", {"line", "rect", "--band", "8GHz:9GHz", "--sigma", "1e7"}, 2,
            "--sigma excludes --band" + usageHint}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

TEST(LineCoax, HelpNamesTheTablesNames)
{
    // Asks for help with none of the line's sizes given, and that must still succeed.
    const ProgramRun run = runProgram({"line", "coax", "--help"});
    EXPECT_EQ(run.status, 0);
    // The parts are searched for one by one, so the help may be laid out anew as long as each
    // piece stays whole. Two neighbouring names of each table, with the comma between them, stand
    // for the list.
    for (const char* part : {"Usage: waveguide-sweep line coax [OPTIONS]", "--a VALUE", "--z0 VALUE", "--tand VALUE=0",
                             "--filling NAME", "ptfe, polyethylene", "--metal NAME", "silver, copper",
                             "--format TEXT:{csv,json,table}=table", "-o,--output FILE"})
        EXPECT_NE(run.out.find(part), std::string::npos) << part;
}

TEST(LineCirc, HelpNamesTheBandsMargins)
{
    const ProgramRun run = runProgram({"line", "circ", "--help"});
    EXPECT_EQ(run.status, 0);
    for (const char* part : {"--above-cutoff VALUE=1.1 Needs: --band", "--below-next VALUE=0.95 Needs: --band",
                             "--sigma --metal --tand --roughness"})
        EXPECT_NE(run.out.find(part), std::string::npos) << part;
}

// Each guide offers the modes it has: a circular guide has no TE20, a rectangular one no TM01.
TEST(LineHelp, ModesOfferedAreTheGuidesOwn)
{
    const ProgramRun circHelp = runProgram({"line", "circ", "--help"});
    EXPECT_NE(circHelp.out.find("TE11 unless named: TM01, TE21, TE01, TE12,1"), std::string::npos) << circHelp.out;
    EXPECT_EQ(circHelp.out.find("TE20"), std::string::npos);
    const ProgramRun rectHelp = runProgram({"line", "rect", "--help"});
    EXPECT_NE(rectHelp.out.find("TE10 unless named: TE20, TE01, TM11, TE12,1"), std::string::npos) << rectHelp.out;
    EXPECT_EQ(rectHelp.out.find("TM01"), std::string::npos);
}

TEST(LineRect, HelpNamesEveryValueWithItsUnitsOrDefault)
{
    const ProgramRun run = runProgram({"line", "rect", "--help"});
    EXPECT_EQ(run.status, 0);
    for (const char* part : {"Usage: waveguide-sweep line rect [OPTIONS]", "--a VALUE", "(m, cm, mm, um, nm, mil, in)",
                             "--f VALUE", "(Hz, kHz, MHz, GHz, THz)", "--er VALUE=1", "--sigma VALUE=5.8e7",
                             "--roughness VALUE=0", "--length VALUE=1m", "--ebd VALUE=3MV/m", "--modes", "=10",
                             "--band LOW:HIGH", "--fmin VALUE", "--fmax VALUE", "--points", "=101", "--step VALUE",
                             "--mode MODE", "--format TEXT:{csv,json,table}=table", "-o,--output FILE"})
        EXPECT_NE(run.out.find(part), std::string::npos) << part;
}

} // namespace
} // namespace cli_tests
