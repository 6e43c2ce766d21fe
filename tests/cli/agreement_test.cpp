// The command line against the windows: for the worked examples and a table
// of random entries, each format holds what the windows show for the same
// press, and a press that fails there fails here with the error box's text.

#include "circguide/calc/wall_metals.hpp"
#include "common/number_display.hpp"
#include "common/touchstone_export.hpp"
#include "program_run.hpp"
#include "window_view.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <functional>
#include <ostream>
#include <random>
#include <string>
#include <vector>

namespace cli_tests {
namespace {

struct Case {
    std::string name;
    std::vector<std::string> arguments; // the subcommand and its entries
    std::function<WindowView()> view;   // run only by the tests of the case
};

std::ostream& operator<<(std::ostream& out, const Case& c) { return out << c.name; }

const std::array<const char*, 3> englishMetals = {"copper", "brass", "silver"};

Case circCase(std::string name, const circguide::TypedEntries& typed, int metal, bool englishName)
{
    circguide::TypedEntries entries = typed;
    entries.metal = circguide::wallMetals[std::size_t(metal)];
    const std::string metalArgument = englishName ? englishMetals[std::size_t(metal)] : entries.metal;
    return {std::move(name),
            {"circ", "--length", entries.length, "--radius", entries.radius, "--metal", metalArgument,
             "--lambda-max", entries.lambdaMax, "--lambda-min", entries.lambdaMin, "--amplitude", entries.amplitude},
            [entries, metal] { return circView(entries, metal); }};
}

Case coaxCase(std::string name, const coaxrect::CoaxEntries& entries)
{
    return {std::move(name),
            {"coax", "--length", entries.length, "--a", entries.a, "--b", entries.b, "--lambda-min", entries.lambdaMin,
             "--lambda-max", entries.lambdaMax},
            [entries] { return coaxView(entries); }};
}

Case rectCase(std::string name, const coaxrect::RectEntries& entries)
{
    return {std::move(name),
            {"rect", "--length", entries.length, "--a", entries.a, "--b", entries.b, "--lambda-min", entries.lambdaMin,
             "--lambda-max", entries.lambdaMax, "--sigma", entries.sigma},
            [entries] { return rectView(entries); }};
}

// Random numbers typed the ways users type them: plain, with an exponent, with few or many digits.
class RandomTyping {
public:
    explicit RandomTyping(unsigned seed) : random_(seed) {}

    double between(double low, double high) { return std::uniform_real_distribution<double>(low, high)(random_); }
    int below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }

    // Now and then with a slip: a decimal comma, blanks around it.
    std::string typed(double value)
    {
        static const char* const formats[] = {"%g", "%.3e", "%.6f", "%.12g", "%.2E"};
        char printed[64];
        std::snprintf(printed, sizeof printed, formats[below(5)], value);
        std::string text = printed;
        switch (below(40)) {
        case 0: std::replace(text.begin(), text.end(), '.', ','); break;
        case 1: text += ' '; break;
        case 2: text = "  " + text; break;
        }
        return text;
    }

private:
    std::mt19937 random_;
};

// Radii and bands around the fundamental mode's cutoff at about 3.41 radii,
// so that some bands fall below it.
std::vector<Case> randomCircCases(RandomTyping& r, int count)
{
    std::vector<Case> cases;
    for (int k = 0; k < count; ++k) {
        const double radius = r.between(3, 30); // mm
        const double lambdaMax = radius * 1e-3 * r.between(1.5, 3.6);
        const circguide::TypedEntries entries{.length = r.typed(r.between(0.01, 20)),
                                              .radius = r.typed(radius),
                                              .amplitude = r.typed(r.between(0, 100)),
                                              .metal = {},
                                              .lambdaMax = r.typed(lambdaMax),
                                              .lambdaMin = r.typed(lambdaMax * r.between(0.4, 0.98))};
        cases.push_back(circCase("RandomCirc" + std::to_string(k), entries, r.below(3), k % 2 == 0));
    }
    return cases;
}

std::vector<Case> randomCoaxCases(RandomTyping& r, int count)
{
    std::vector<Case> cases;
    for (int k = 0; k < count; ++k) {
        const double a = r.between(0.2e-3, 5e-3);
        const coaxrect::CoaxEntries entries{.length = r.typed(r.between(0.1, 60)),
                                            .a = r.typed(a),
                                            .b = r.typed(a * r.between(1.2, 6)),
                                            .lambdaMin = r.typed(r.between(5e-3, 0.5)),
                                            .lambdaMax = r.typed(r.between(0.6, 60))};
        cases.push_back(coaxCase("RandomCoax" + std::to_string(k), entries));
    }
    return cases;
}

// Bands around the cutoff at 2a, so that some fall below it.
std::vector<Case> randomRectCases(RandomTyping& r, int count)
{
    std::vector<Case> cases;
    for (int k = 0; k < count; ++k) {
        const double a = r.between(8e-3, 60e-3);
        const double lambdaMax = a * r.between(1.1, 2.3);
        coaxrect::RectEntries entries;
        entries.length = r.typed(r.between(0.1, 40));
        entries.a = r.typed(a);
        entries.b = r.typed(a * r.between(0.3, 0.7));
        entries.lambdaMax = r.typed(lambdaMax);
        entries.lambdaMin = r.typed(lambdaMax * r.between(0.5, 0.95));
        entries.sigma = r.typed(r.between(1e7, 6.2e7));
        cases.push_back(rectCase("RandomRect" + std::to_string(k), entries));
    }
    return cases;
}

std::vector<Case> allCases()
{
    std::vector<Case> cases = {
        circCase("CircWorkedExample",
                 {.length = "1", .radius = "10", .amplitude = "1", .metal = {}, .lambdaMax = "0.03", .lambdaMin = "0.02"},
                 0, true),
        coaxCase("CoaxDefaults", {}),
        rectCase("RectDefaults", {}),
        // The most points a sweep may take.
        coaxCase("CoaxHundredThousandPoints", {.lambdaMin = "2.7e-5"}),
    };
    RandomTyping r(20261222);
    for (auto* random : {randomCircCases, randomCoaxCases, randomRectCases})
        for (Case& c : random(r, 25)) cases.push_back(std::move(c));
    return cases;
}

std::vector<std::string> linesOf(const std::string& text, const std::string& end)
{
    std::vector<std::string> lines;
    for (std::size_t start = 0; start < text.size();) {
        std::size_t stop = text.find(end, start);
        if (stop == std::string::npos) stop = text.size();
        lines.push_back(text.substr(start, stop - start));
        start = stop + end.size();
    }
    return lines;
}

std::vector<std::string> plus(std::vector<std::string> arguments, std::initializer_list<std::string> more)
{
    arguments.insert(arguments.end(), more);
    return arguments;
}

class AgreementTest : public testing::TestWithParam<Case> {
protected:
    // The run in the given format; true when the press goes through in the windows, after
    // checking that a failing one fails here the same way.
    bool ranAsTheWindows(const std::string& format)
    {
        run = runProgram(plus(GetParam().arguments, {"--format", format}));
        if (view.error.empty()) {
            EXPECT_EQ(run.err, "");
            EXPECT_EQ(run.status, 0);
            return true;
        }
        EXPECT_EQ(run.err, "waveguide-sweep: " + view.error + "\n");
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.out, "");
        return false;
    }

    const WindowView view = GetParam().view();
    ProgramRun run;
};

TEST_P(AgreementTest, TableHoldsTheLabelsThenTheListsLineByLine)
{
    if (!ranAsTheWindows("table")) return;
    std::vector<std::string> expected;
    for (const auto& [name, caption] : view.labels) expected.push_back("# " + name + " " + caption);
    for (const common::ModeCutoff& mode : view.modesInBand)
        expected.push_back("# cutoff_" + mode.name + " " + common::formatNumber(mode.frequency, '.'));
    for (std::size_t k = 0; k < view.frequencies.size(); ++k)
        expected.push_back(view.frequencies[k] + "\t" + view.amplitudes[k] + "\t" + view.phases[k]);
    EXPECT_EQ(linesOf(run.out, "\n"), expected);
    EXPECT_EQ(run.out.back(), '\n');
    // The coaxial results window repeats the band edges, which the table names once.
    if (!view.resultsBand.first.empty()) {
        EXPECT_EQ(view.resultsBand, std::pair(view.labels.at(0).second, view.labels.at(1).second));
    }
}

TEST_P(AgreementTest, CsvPutsTheListsSideBySideUnderTheChartsHeader)
{
    if (!ranAsTheWindows("csv")) return;
    std::vector<std::string> expected = {"Частота (Гц),K,Фаза (рад)"};
    for (std::size_t k = 0; k < view.frequencies.size(); ++k)
        expected.push_back(view.frequencies[k] + "," + view.amplitudes[k] + "," + view.phases[k]);
    EXPECT_EQ(linesOf(run.out, "\r\n"), expected);
    EXPECT_EQ(run.out.substr(run.out.size() - 2), "\r\n");
}

// Made by the Touchstone text the chart menu makes, from the charts' points and the menu's comment lines.
TEST_P(AgreementTest, TouchstoneIsByteForByteTheChartMenusFile)
{
    if (!ranAsTheWindows("s2p")) return;
    EXPECT_EQ(run.out, common::touchstoneText({.amplitude = view.amplitudeChart, .phase = view.phaseChart},
                                              view.touchstoneComments));
}

INSTANTIATE_TEST_SUITE_P(Entries, AgreementTest, testing::ValuesIn(allCases()),
                         [](const auto& info) { return info.param.name; });

// The random table reaches both outcomes on every line; otherwise it tests less than it seems.
TEST(AgreementCases, RandomEntriesBothSweepAndFailOnEveryLine)
{
    for (const char* line : {"RandomCirc", "RandomCoax", "RandomRect"}) {
        int swept = 0, failed = 0;
        for (const Case& c : allCases()) {
            if (c.name.rfind(line, 0) != 0) continue;
            ++(c.view().error.empty() ? swept : failed);
        }
        EXPECT_GT(swept, 5) << line;
        EXPECT_GT(failed, 0) << line;
    }
}

} // namespace
} // namespace cli_tests

namespace cli_tests {
namespace {

// A point of a table line, read back.
struct TablePoint {
    double frequency;
    double k;
};

TablePoint pointOf(const std::string& line)
{
    const std::size_t tab = line.find('\t');
    return {std::stod(line.substr(0, tab)), std::stod(line.substr(tab + 1))};
}

struct WorkedExample {
    const char* name;
    std::vector<std::string> arguments;
    std::vector<std::string> valueLines; // the "# name value" lines, worked out apart
    std::size_t points;
    TablePoint first, last; // K to three decimals; the frequency as summed step by step, to 12 digits
};

std::ostream& operator<<(std::ostream& out, const WorkedExample& e) { return out << e.name; }

class WorkedExampleTest : public testing::TestWithParam<WorkedExample> {};

// The README's examples: 3e8 / 0.045, 3e8 / 0.023 and 3e8 / 0.046 Hz to 15
// digits, 2a = 0.046 m, the point counts, the band's frequencies and K at its ends.
TEST_P(WorkedExampleTest, TableShowsTheWorkedFigures)
{
    const WorkedExample& e = GetParam();
    const ProgramRun run = runProgram(e.arguments);
    ASSERT_EQ(run.status, 0) << run.err;
    std::vector<std::string> lines = linesOf(run.out, "\n");
    std::vector<std::string> values;
    while (!lines.empty() && lines.front().rfind("# ", 0) == 0) {
        values.push_back(lines.front());
        lines.erase(lines.begin());
    }
    for (const std::string& line : e.valueLines)
        EXPECT_NE(std::find(values.begin(), values.end(), line), values.end()) << line;
    ASSERT_EQ(lines.size(), e.points);
    for (const auto& [expected, line] : {std::pair{e.first, lines.front()}, std::pair{e.last, lines.back()}}) {
        const TablePoint point = pointOf(line);
        EXPECT_NEAR(point.frequency, expected.frequency, expected.frequency * 1e-12) << line;
        EXPECT_NEAR(point.k, expected.k, 0.0005) << line;
    }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Readme, WorkedExampleTest, testing::Values(
    WorkedExample{"Circ", {"circ", "--length", "1", "--radius", "10", "--metal", "Медь", "--lambda-max", "0.03",
                           "--lambda-min", "0.02"},
                  {}, 21, {1e10, 0.983}, {1.5e10, 0.992}},
    // The last point is 269 steps of 111111119.119 Hz above 1E7. Z0 = (mu0 c / 2 pi) ln(b/a) and the
    // loss 8.686 Rs / (2 eta0 ln(b/a)) (1/a + 1/b) at 3e8 / 30 and 3e8 / 10e-3 Hz, from mpmath at 40 digits.
    WorkedExample{"Coax", {"coax"}, {"# f_min 10000000", "# f_max 30000000000", "# z0 77.917458181739",
                                     "# loss_db_per_m_at_f_min 0.00775648261721539",
                                     "# loss_db_per_m_at_f_max 0.424840049634558"}, 270,
                  {1e7, 0.987}, {29898891043.011, 0.481}},
    // The last point is 573 steps of 11111111.15429 Hz above 3e8 / 0.045.
    WorkedExample{"Rect", {"rect"},
                  {"# f_min 6666666666.66667", "# f_max 13043478260.8696", "# lambda_critical 0.046",
                   "# f_cut 6666666666.66667", "# f_critical 6521739130.43478"},
                  574, {6666666666.6666667, 0.161}, {13033333358.074837, 0.666}}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

} // namespace
} // namespace cli_tests

namespace cli_tests {
namespace {

struct ModesInBand {
    const char* name;
    std::vector<std::string> arguments;
    std::vector<std::pair<std::string, double>> cutoffs; // worked out apart: tabulated zeros, c / a
};

std::ostream& operator<<(std::ostream& out, const ModesInBand& m) { return out << m.name; }

class ModesInBandTest : public testing::TestWithParam<ModesInBand> {};

// The table's "# cutoff_" lines name exactly the higher modes inside the band, in rising order.
TEST_P(ModesInBandTest, TableNamesTheHigherModesInItsBand)
{
    const ModesInBand& m = GetParam();
    const ProgramRun run = runProgram(m.arguments);
    ASSERT_EQ(run.status, 0) << run.err;
    const std::string prefix = "# cutoff_";
    std::vector<std::pair<std::string, double>> shown;
    for (const std::string& line : linesOf(run.out, "\n")) {
        if (line.rfind(prefix, 0) != 0) continue;
        const std::size_t blank = line.find(' ', prefix.size());
        shown.emplace_back(line.substr(prefix.size(), blank - prefix.size()), std::stod(line.substr(blank + 1)));
    }
    ASSERT_EQ(shown.size(), m.cutoffs.size()) << run.out.substr(0, 400);
    for (std::size_t k = 0; k < shown.size(); ++k) {
        EXPECT_EQ(shown[k].first, m.cutoffs[k].first);
        EXPECT_NEAR(shown[k].second, m.cutoffs[k].second, m.cutoffs[k].second * 1e-12) << shown[k].first;
    }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Lines, ModesInBandTest, testing::Values(
    // x * 3e8 / (2 pi r), x the first zeros of J0 and J2' (Abramowitz & Stegun, table 9.5).
    ModesInBand{"Circ", {"circ", "--length", "1", "--radius", "10", "--metal", "copper", "--lambda-max", "0.03",
                         "--lambda-min", "0.02"},
                {{"TM01", 11482196243.430185}, {"TE21", 14582907135.03467}}},
    // The cross-product's first root at b/a = 11/3, found apart with mpmath.
    ModesInBand{"Coax", {"coax"}, {{"TE11", 17537610798.6694}}},
    // TE20 at c / a is the defaults' upper edge, above the last point: the
    // band ends below it. Up to 15 GHz it is inside; TE01 at 15 GHz is not.
    ModesInBand{"RectDefaults", {"rect"}, {}},
    ModesInBand{"RectUpTo15GHz", {"rect", "--lambda-min", "20e-3"}, {{"TE20", 13043478260.869565}}}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

} // namespace
} // namespace cli_tests

namespace cli_tests {
namespace {

struct CoaxResultsCutoffs {
    const char* name;
    std::vector<std::string> arguments;
    std::array<double, 4> cutoffs; // TE11, TE21, TE31, TM01; 0 for a mode the line lacks
};

std::ostream& operator<<(std::ostream& out, const CoaxResultsCutoffs& c) { return out << c.name; }

class CoaxResultsCutoffsTest : public testing::TestWithParam<CoaxResultsCutoffs> {};

// The four cutoffs of the coaxial results window, in or out of the band,
// each a number or "none".
TEST_P(CoaxResultsCutoffsTest, TableGivesEveryCutoffTheResultsWindowLists)
{
    const CoaxResultsCutoffs& c = GetParam();
    const ProgramRun run = runProgram(c.arguments);
    ASSERT_EQ(run.status, 0) << run.err;
    const std::vector<std::string> lines = linesOf(run.out, "\n");
    const char* const modes[] = {"TE11", "TE21", "TE31", "TM01"};
    for (std::size_t k = 0; k < 4; ++k) {
        const std::string start = std::string("# f_critical_") + modes[k] + " ";
        const auto line = std::ranges::find_if(lines, [&start](const std::string& l) { return l.starts_with(start); });
        ASSERT_NE(line, lines.end()) << start;
        const std::string value = line->substr(start.size());
        if (c.cutoffs[k] == 0)
            EXPECT_EQ(value, "none");
        else
            EXPECT_NEAR(std::stod(value), c.cutoffs[k], c.cutoffs[k] * 1e-12) << modes[k];
    }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Lines, CoaxResultsCutoffsTest, testing::Values(
    // The cross products' roots at b/a = 11/3 (tests/common/coaxial_zeros.py); all but TE11 above the band.
    CoaxResultsCutoffs{"Defaults", {"coax"}, {17537610798.6694, 32475748550.8425, 45453896318.3888, 45967759889.1173}},
    // b/a = 1.01, the roots near 2n / (1 + b/a) found with mpmath; TM01, near c / (2 (b - a)) = 1.5e13 Hz,
    // lies beyond the lowest hundred modes, which the window searches.
    CoaxResultsCutoffs{"ThinGap", {"coax", "--a", "1e-3", "--b", "1.01e-3"},
                       {47509134220.2496, 95018268393.9275, 142527402474.462, 0}},
    // b not above a: no line, so no modes.
    CoaxResultsCutoffs{"OuterInsideInner", {"coax", "--b", "1e-3"}, {0, 0, 0, 0}}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

} // namespace
} // namespace cli_tests
