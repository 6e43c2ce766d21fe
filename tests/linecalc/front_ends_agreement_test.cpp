// One line three ways: typed into linecalc as a user types it, given to
// `waveguide-sweep line … --format json`, and built in common/lines from its
// SI values worked out by hand. Every figure the three give is the same
// double, so that a front end's reading of a unit, a material or a synthesis
// cannot drift from the physics unseen.

#include "linecalc/window/line_tab.hpp"
#include "linecalc/window/main_window.hpp"

#include "cli/program_run.hpp"
#include "common/lines/coax_synthesis.hpp"
#include "common/lines/line_analysis.hpp"
#include "common/lines/quantity_entry.hpp"
#include "common/lines/standard_waveguides.hpp"
#include "linecalc/calc/synthesis.hpp"
#include "qtdisplay/application_start.hpp"

#include <QComboBox>
#include <QLineEdit>
#include <QSettings>
#include <QTest>

#include <gtest/gtest.h>

#include <charconv>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

namespace {

using namespace common::lines;

// An entry typed over, or a list's item chosen, in the order a user does it:
// a unit before the value typed in it.
struct Step {
    const char* widget; // its object name
    const char* text;
};

struct LineCase {
    const char* name;
    int tab; // 0 coaxial, 1 rectangular, 2 circular
    std::vector<Step> typed;
    std::vector<std::string> arguments; // after `line`
    std::function<LineAnalysis()> physics;
};

std::ostream& operator<<(std::ostream& out, const LineCase& c) { return out << c.name; }

// What each front end calls a figure of the fundamental.
struct Figure {
    const char* key; // the command line's JSON key
    double (*physics)(const LineAnalysis&);
    double (*window)(const linecalc::LineResults&);
};

const std::vector<Figure> sharedFigures = {
    {"conductor_loss_db_per_m", [](const LineAnalysis& a) { return a.wave.conductorAttenuation * decibelsPerNeper; },
     [](const linecalc::LineResults& r) { return r.conductorLoss; }},
    {"dielectric_loss_db_per_m", [](const LineAnalysis& a) { return a.wave.dielectricAttenuation * decibelsPerNeper; },
     [](const linecalc::LineResults& r) { return r.dielectricLoss; }},
    {"loss_db_per_m", [](const LineAnalysis& a) { return a.wave.attenuationDb; },
     [](const linecalc::LineResults& r) { return r.loss; }},
    {"loss_over_length_db", [](const LineAnalysis& a) { return a.section.lossDb; },
     [](const linecalc::LineResults& r) { return r.sectionLoss; }},
};

const std::vector<Figure> coaxFigures = {
    {"impedance_ohm", [](const LineAnalysis& a) { return a.impedance; },
     [](const linecalc::LineResults& r) { return r.impedance; }},
    {"transmission", [](const LineAnalysis& a) { return a.section.transmission; },
     [](const linecalc::LineResults& r) { return r.transmission; }},
    {"phase_rad", [](const LineAnalysis& a) { return a.section.phase; },
     [](const linecalc::LineResults& r) { return r.phase; }},
    {"peak_power_w", [](const LineAnalysis& a) { return a.peakPower; },
     [](const linecalc::LineResults& r) { return r.peakPower; }},
};

const std::vector<Figure> guideFigures = {
    {"cutoff_hz", [](const LineAnalysis& a) { return a.cutoff; }, [](const linecalc::LineResults& r) { return r.cutoff; }},
    {"beta_rad_per_m", [](const LineAnalysis& a) { return a.wave.phaseConstant; },
     [](const linecalc::LineResults& r) { return r.phaseConstant; }},
    {"guide_wavelength_m", [](const LineAnalysis& a) { return a.wave.guideWavelength; },
     [](const linecalc::LineResults& r) { return r.guideWavelength; }},
    {"wave_impedance_ohm", [](const LineAnalysis& a) { return a.impedance; },
     [](const linecalc::LineResults& r) { return r.impedance; }},
    {"phase_velocity_m_per_s", [](const LineAnalysis& a) { return a.wave.phaseVelocity; },
     [](const linecalc::LineResults& r) { return r.phaseVelocity; }},
    {"group_velocity_m_per_s", [](const LineAnalysis& a) { return a.wave.groupVelocity; },
     [](const linecalc::LineResults& r) { return r.groupVelocity; }},
    {"breakdown_power_w", [](const LineAnalysis& a) { return a.peakPower; },
     [](const linecalc::LineResults& r) { return r.peakPower; }},
};

// A number of a JSON row as the command line writes it: its shortest exact digits.
std::optional<double> jsonNumber(const std::string& row, const std::string& key)
{
    const std::string start = "\"" + key + "\": ";
    const std::size_t at = row.find(start);
    if (at == std::string::npos) return std::nullopt;
    double value = 0;
    const char* first = row.data() + at + start.size();
    if (std::from_chars(first, row.data() + row.size(), value).ec != std::errc()) return std::nullopt;
    return value;
}

// The rows of a JSON report, one a line between its brackets.
std::vector<std::string> jsonRows(const std::vector<std::string>& arguments)
{
    std::vector<std::string> command = {"line"};
    command.insert(command.end(), arguments.begin(), arguments.end());
    command.insert(command.end(), {"--format", "json"});
    const cli_tests::ProgramRun run = cli_tests::runProgram(command);
    EXPECT_EQ(run.status, 0) << run.err;
    std::vector<std::string> rows;
    std::size_t from = 0;
    for (std::size_t end = run.out.find('\n'); end != std::string::npos; end = run.out.find('\n', from)) {
        const std::string row = run.out.substr(from, end - from);
        if (row.starts_with("  {")) rows.push_back(row);
        from = end + 1;
    }
    return rows;
}

const Wall copper{5.8e7, 0};

// linecalc as a first start shows it, to type into.
class TypingTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { qtdisplay::prepareApplication(); }

    TypingTest()
    {
        QSettings().clear();
        window.show();
    }

    // Types or chooses every step into the tab, and gives the tab.
    linecalc::LineTab& typedTab(int index, const std::vector<Step>& steps)
    {
        window.tabs().setCurrentIndex(index);
        linecalc::LineTab& tab = window.tab(index);
        for (const Step& step : steps) {
            const QString name = QString::fromLatin1(step.widget);
            const QString text = QString::fromUtf8(step.text);
            if (auto* box = tab.findChild<QComboBox*>(name)) {
                const int index = box->findText(text);
                EXPECT_GE(index, 0) << step.widget << " " << step.text;
                box->setCurrentIndex(index);
            } else if (auto* edit = tab.findChild<QLineEdit*>(name)) {
                edit->setFocus();
                edit->selectAll();
                QTest::keyClick(edit, Qt::Key_Delete);
                QTest::keyClicks(edit, text);
            } else {
                ADD_FAILURE() << "no " << step.widget;
            }
        }
        return tab;
    }

    const linecalc::TabSetup& setupOf(int tab)
    {
        const linecalc::TabSetup* setups[] = {&linecalc::coaxSetup(), &linecalc::rectSetup(), &linecalc::circSetup()};
        return *setups[tab];
    }

    linecalc::MainWindow window;
};

class FrontEndsTest : public TypingTest, public ::testing::WithParamInterface<LineCase> {};

TEST_P(FrontEndsTest, EveryFigureIsTheSameDouble)
{
    const LineCase& c = GetParam();
    const LineAnalysis physics = c.physics();
    const linecalc::LineResults shown = setupOf(c.tab).results(typedTab(c.tab, c.typed).entries());
    const std::vector<std::string> rows = jsonRows(c.arguments);
    ASSERT_FALSE(rows.empty());
    std::vector<Figure> figures = sharedFigures;
    const std::vector<Figure>& own = c.tab == 0 ? coaxFigures : guideFigures;
    figures.insert(figures.end(), own.begin(), own.end());
    for (const Figure& figure : figures) {
        const double expected = figure.physics(physics);
        EXPECT_EQ(figure.window(shown), expected) << "linecalc " << figure.key;
        EXPECT_EQ(jsonNumber(rows.front(), figure.key), expected) << "command line " << figure.key;
    }
    EXPECT_EQ(shown.fundamental, physics.fundamental);
    EXPECT_EQ(shown.singleModeLimit, physics.singleModeLimit);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Lines, FrontEndsTest, testing::Values(
    LineCase{"CoaxAirCopperMillimetres", 0,
             {{"fillingList", "Воздух"}, {"metalList", "Медь"}, {"firstEdit", "1,2"}, {"secondEdit", "4,4"},
              {"frequencyEdit", "10"}},
             {"coax", "--a", "1.2mm", "--b", "4.4mm", "--f", "10GHz", "--filling", "air", "--metal", "copper"},
             [] { return analyseLine(CoaxialLine{1.2e-3, 4.4e-3, {1, 0}, copper}, {10e9}); }},
    // 0.02 in = 0.508 mm, 0.0655 in = 1.6637 mm; 0.5 um of roughness; 2400 MHz over 250 mm.
    LineCase{"CoaxPtfeSilverInchesRough", 0,
             {{"fillingList", "Фторопласт-4 (PTFE)"}, {"metalList", "Серебро"}, {"firstUnit", "дюйм"},
              {"firstEdit", "0,02"}, {"secondUnit", "дюйм"}, {"secondEdit", "0,0655"}, {"roughnessEdit", "0,5"},
              {"frequencyUnit", "МГц"}, {"frequencyEdit", "2400"}, {"lengthUnit", "мм"}, {"lengthEdit", "250"}},
             {"coax", "--a", "0.02in", "--b", "0.0655in", "--filling", "PTFE", "--metal", "silver", "--roughness",
              "0.5um", "--f", "2400MHz", "--length", "250mm"},
             [] { return analyseLine(CoaxialLine{0.000508, 0.0016637, {2.08, 0.0004}, {6.173e7, 5e-7}},
                                     {2.4e9, 0.25}); }},
    // 20 mil = 0.508 mm; a typed filling and metal; 2 MV/m; 500 MHz over 3 m.
    LineCase{"CoaxTypedMaterialMilAndMillimetres", 0,
             {{"fillingList", "Другой"}, {"permittivityEdit", "2,1"}, {"lossTangentEdit", "0,001"},
              {"metalList", "Другой"}, {"conductivityEdit", "3,5e7"}, {"roughnessEdit", "1"},
              {"firstUnit", "mil"}, {"firstEdit", "20"}, {"secondEdit", "1,75"}, {"breakdownFieldEdit", "2"},
              {"frequencyUnit", "МГц"}, {"frequencyEdit", "500"}, {"lengthEdit", "3"}},
             {"coax", "--a", "20mil", "--b", "1.75mm", "--er", "2.1", "--tand", "0.001", "--sigma", "3.5e7",
              "--roughness", "1um", "--ebd", "2MV/m", "--f", "500MHz", "--length", "3m"},
             [] { return analyseLine(CoaxialLine{0.000508, 0.00175, {2.1, 0.001}, {3.5e7, 1e-6}}, {5e8, 3, 2e6}); }},
    // Diameters as datasheets give them: d = 0.0655 in and D = 0.2 in are a = 0.8318 mm and b = 2.54 mm.
    LineCase{"CoaxDiametersInInches", 0,
             {{"fillingList", "Воздух"}, {"metalList", "Медь"}, {"sizesList", "Диаметры"}, {"firstUnit", "дюйм"},
              {"firstEdit", "0,0655"}, {"secondUnit", "дюйм"}, {"secondEdit", "0,2"}},
             {"coax", "--a", "0.03275in", "--b", "0.1in", "--f", "10GHz", "--filling", "air", "--metal", "copper"},
             [] { return analyseLine(CoaxialLine{0.00083185, 0.00254, {1, 0}, copper}, {10e9}); }},
    // The unit boxes of the walls and the field: 35 MS/m, 800 nm, 25 kV/cm.
    LineCase{"CoaxMegasiemensNanometresKilovoltsPerCentimetre", 0,
             {{"fillingList", "Воздух"}, {"metalList", "Другой"}, {"conductivityUnit", "МСм/м"},
              {"conductivityEdit", "35"}, {"roughnessUnit", "нм"}, {"roughnessEdit", "800"},
              {"breakdownFieldUnit", "кВ/см"}, {"breakdownFieldEdit", "25"}, {"frequencyEdit", "3"}},
             {"coax", "--a", "1.2mm", "--b", "4.4mm", "--sigma", "35MS/m", "--roughness", "800nm", "--ebd", "25kV/cm",
              "--f", "3GHz"},
             [] { return analyseLine(CoaxialLine{1.2e-3, 4.4e-3, {1, 0}, {3.5e7, 8e-7}}, {3e9, 1, 2.5e6}); }},
    LineCase{"Wr90AirCopper", 1,
             {{"fillingList", "Воздух"}, {"metalList", "Медь"}, {"firstEdit", "22,86"}, {"secondEdit", "10,16"},
              {"frequencyEdit", "10"}},
             {"rect", "--a", "22.86mm", "--b", "10.16mm", "--f", "10GHz"},
             [] { return analyseLine(RectangularLine{0.02286, 0.01016, {1, 0}, copper}, {10e9}); }},
    // 0.9 in by 0.4 in, polyethylene and brass 2 um rough, 9500 MHz over 0.5 m at 1 MV/m.
    LineCase{"Wr90InchesPolyethyleneBrass", 1,
             {{"fillingList", "Полиэтилен"}, {"metalList", "Латунь"}, {"roughnessEdit", "2"},
              {"firstUnit", "дюйм"}, {"firstEdit", "0,9"}, {"secondUnit", "дюйм"}, {"secondEdit", "0,4"},
              {"frequencyUnit", "МГц"}, {"frequencyEdit", "9500"}, {"lengthEdit", "0,5"}, {"breakdownFieldEdit", "1"}},
             {"rect", "--a", "0.9in", "--b", "0.4in", "--filling", "polyethylene", "--metal", "brass", "--roughness",
              "2um", "--f", "9500MHz", "--length", "0.5m", "--ebd", "1MV/m"},
             [] { return analyseLine(RectangularLine{0.02286, 0.01016, {2.25, 0.0004}, {2.564e7, 2e-6}},
                                     {9.5e9, 0.5, 1e6}); }},
    // 0.0015 mm of roughness, 2.5e6 V/m; 4.1e7 S/m typed in the box's first unit.
    LineCase{"Wr90MillimetresOfRoughnessVoltsPerMetre", 1,
             {{"fillingList", "Воздух"}, {"metalList", "Другой"}, {"conductivityEdit", "4,1e7"},
              {"roughnessUnit", "мм"}, {"roughnessEdit", "0,0015"}, {"breakdownFieldUnit", "В/м"},
              {"breakdownFieldEdit", "2500000"}, {"frequencyEdit", "11"}},
             {"rect", "--a", "22.86mm", "--b", "10.16mm", "--sigma", "4.1e7S/m", "--roughness", "0.0015mm", "--ebd",
              "2500000V/m", "--f", "11GHz"},
             [] { return analyseLine(RectangularLine{0.02286, 0.01016, {1, 0}, {4.1e7, 1.5e-6}}, {11e9, 1, 2.5e6}); }},
    // 2.9 kV/mm and 1.2 um in the box's first unit.
    LineCase{"CircKilovoltsPerMillimetre", 2,
             {{"fillingList", "Воздух"}, {"metalList", "Медь"}, {"roughnessEdit", "1,2"},
              {"breakdownFieldUnit", "кВ/мм"}, {"breakdownFieldEdit", "2,9"}},
             {"circ", "--radius", "12mm", "--f", "8.5GHz", "--roughness", "1.2um", "--ebd", "2.9kV/mm"},
             [] { return analyseLine(CircularLine{0.012, {1, 0}, {5.8e7, 1.2e-6}}, {8.5e9, 1, 2.9e6}); }},
    LineCase{"CircAirCopper", 2,
             {{"fillingList", "Воздух"}, {"metalList", "Медь"}, {"firstEdit", "12"}, {"frequencyEdit", "8,5"}},
             {"circ", "--radius", "12mm", "--f", "8.5GHz"},
             [] { return analyseLine(CircularLine{0.012, {1, 0}, copper}, {8.5e9}); }},
    // 400 mil = 10.16 mm of alumina in gold 0.3 um rough, 3 GHz over 2 m.
    LineCase{"CircAluminaGoldMil", 2,
             {{"fillingList", "Поликор (Al₂O₃)"}, {"metalList", "Золото"}, {"roughnessEdit", "0,3"},
              {"firstUnit", "mil"}, {"firstEdit", "400"}, {"frequencyEdit", "3"}, {"lengthEdit", "2"}},
             {"circ", "--radius", "400mil", "--filling", "alumina", "--metal", "gold", "--roughness", "0.3um", "--f",
              "3GHz", "--length", "2m"},
             [] { return analyseLine(CircularLine{0.01016, {9.8, 0.0001}, {4.098e7, 3e-7}}, {3e9, 2}); }}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

struct SynthesisCase {
    const char* name;
    std::vector<Step> typed;
    bool outerGiven;
    std::vector<std::string> arguments;
    double keptRadius; // m
    Filling filling;
};

std::ostream& operator<<(std::ostream& out, const SynthesisCase& c) { return out << c.name; }

class FrontEndsSynthesisTest : public TypingTest, public ::testing::WithParamInterface<SynthesisCase> {};

// The asked line and both ratio lines, each of the kept radius.
TEST_P(FrontEndsSynthesisTest, EveryLineIsTheSameDoubles)
{
    const SynthesisCase& c = GetParam();
    const linecalc::TabEntries entries = typedTab(0, c.typed).entries();
    const std::vector<linecalc::CoaxChoice> shown = linecalc::coaxSynthesis(
        {entries.first, entries.second, entries.material, entries.operation, entries.sizes},
        {"50", &linecalc::fixedUnit(linecalc::Entry::impedance)}, c.outerGiven);
    const CoaxialSynthesis physics = synthesiseCoaxialLine(50, c.keptRadius,
                                                           c.outerGiven ? KeptRadius::outer : KeptRadius::inner,
                                                           c.filling, copper);
    const CoaxialLine lines[] = {physics.asked, physics.leastLoss, physics.mostPower};
    const std::vector<std::string> rows = jsonRows(c.arguments);
    ASSERT_EQ(rows.size(), 3u);
    ASSERT_EQ(shown.size(), 3u);
    for (std::size_t k = 0; k < 3; ++k) {
        EXPECT_EQ(shown[k].innerRadius, lines[k].innerRadius) << k;
        EXPECT_EQ(shown[k].outerRadius, lines[k].outerRadius) << k;
        EXPECT_EQ(jsonNumber(rows[k], "a_m"), lines[k].innerRadius) << k;
        EXPECT_EQ(jsonNumber(rows[k], "b_m"), lines[k].outerRadius) << k;
        EXPECT_EQ(shown[k].impedance, coaxialImpedance(lines[k])) << k;
        EXPECT_EQ(jsonNumber(rows[k], "impedance_ohm"), coaxialImpedance(lines[k])) << k;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Coax, FrontEndsSynthesisTest,
    testing::Values(SynthesisCase{"OuterKeptAir",
                                  {{"fillingList", "Воздух"}, {"secondEdit", "4,4"}},
                                  true,
                                  {"coax", "--z0", "50", "--b", "4.4mm"},
                                  4.4e-3,
                                  {1, 0}},
                    SynthesisCase{"InnerKeptPtfeInInches",
                                  {{"fillingList", "Фторопласт-4 (PTFE)"}, {"firstUnit", "дюйм"}, {"firstEdit", "0,02"}},
                                  false,
                                  {"coax", "--z0", "50", "--a", "0.02in", "--filling", "ptfe"},
                                  0.000508,
                                  {2.08, 0.0004}}),
    [](const auto& info) { return std::string(info.param.name); });

// The band typed with its upper edge in a unit of its own gives the command line's band to the double.
TEST_F(TypingTest, BandEndsInUnitsOfTheirOwn)
{
    const linecalc::TabEntries entries =
        typedTab(1, {{"bandUnit", "МГц"}, {"bandFromEdit", "8200"}, {"bandToUnit", "кГц"}, {"bandToEdit", "12400000"}})
            .entries();
    const linecalc::Band band = linecalc::readBand(entries.operation);
    const QuantityRange range = readQuantityRange("8200MHz:12400000kHz", Quantity::frequency);
    EXPECT_EQ(band.from, range.low);
    EXPECT_EQ(band.to, range.high);
    EXPECT_EQ(band.to, 12.4e9);
}

// The standard guides for a band: the same guides, best first, three ways.
TEST(FrontEndsBandSearch, StandardGuidesAreTheSameThreeWays)
{
    for (const auto& [from, to, band] : {std::tuple{"8,2", "12,4", "8.2GHz:12.4GHz"},
                                         std::tuple{"10", "15", "10GHz:15GHz"}, std::tuple{"12,4", "12,5", "12.4GHz:12.5GHz"}}) {
        linecalc::RectEntries entries;
        entries.operation.bandFrom.text = from;
        entries.operation.bandTo.text = to;
        std::vector<std::string> shown;
        for (const linecalc::StandardChoice& choice : linecalc::standardGuides(entries))
            shown.push_back(choice.name.substr(0, choice.name.find(' ')));
        std::vector<std::string> physics;
        const QuantityRange range = readQuantityRange(band, Quantity::frequency);
        for (const StandardFit& fit : standardWaveguidesFor(range.low, range.high))
            physics.emplace_back(fit.waveguide->eia);
        std::vector<std::string> command;
        for (const std::string& row : jsonRows({"rect", "--band", band})) {
            const std::size_t name = row.find("\"eia\": \"") + 8;
            command.push_back(row.substr(name, row.find('"', name) - name));
        }
        EXPECT_FALSE(physics.empty()) << band;
        EXPECT_EQ(shown, physics) << band;
        EXPECT_EQ(command, physics) << band;
    }
}

} // namespace
