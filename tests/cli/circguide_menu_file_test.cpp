// waveguide-sweep's Touchstone file against the one circguide's chart menu
// saves after the same press in the real window: the same bytes.

#include "circguide/window/tform1.hpp"
#include "common/decimal_separator.hpp"
#include "program_run.hpp"
#include "qtdisplay/application_start.hpp"
#include "support/chart_menu_driver.hpp"
#include "support/russian_locale.hpp"

#include <qcustomplot.h>

#include <QComboBox>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace cli_tests {
namespace {

// The same entries for both sides, kept as text so that the window's edits and the program's
// options get identical characters. The metal stands twice, by index for the window's box and by
// name for --metal; the two must mean the same metal, or the files differ for that reason alone.
struct Press {
    const char* length;
    const char* radius;
    const char* amplitude;
    int metal; // in the box
    const char* metalName;
    const char* lambdaMax;
    const char* lambdaMin;
};

class CircguideMenuFileTest : public testing::Test {
protected:
    // The window is a member of the fixture, so Qt's application must be ready before the first
    // fixture object is built; a SetUp body would run too late.
    static void SetUpTestSuite() { qtdisplay::prepareApplication(); }
    static void TearDownTestSuite() { common::setDecimalSeparator('.'); }

    CircguideMenuFileTest() { window.show(); }

    // Looks the control up by type and object name together. A miss throws with the name, so a
    // renamed control fails the test by name instead of through a null pointer.
    template <typename Widget>
    Widget& control(const char* name)
    {
        auto* widget = window.findChild<Widget*>(name);
        if (!widget) throw std::runtime_error(std::string("no control ") + name);
        return *widget;
    }

    // What the chart menu saves from the named chart after the press in the window.
    std::optional<std::string> savedByTheWindow(const Press& press, const char* chart)
    {
        const std::pair<const char*, const char*> entries[] = {{"Edit1", press.length}, {"Edit2", press.radius},
                                                               {"Edit5", press.amplitude}, {"Edit3", press.lambdaMax},
                                                               {"Edit4", press.lambdaMin}};
        for (auto [name, text] : entries) control<QLineEdit>(name).setText(QString::fromUtf8(text));
        control<QComboBox>("ComboBox1").setCurrentIndex(press.metal);
        QTest::mouseClick(&control<QPushButton>("Button1"), Qt::LeftButton);
        // Named after the chart, so a second save in one test cannot be mistaken for the first,
        // nor for program.s2p.
        const std::string path = folder.file(std::string(chart) + ".s2p");
        const testsupport::SaveDialogAnswer answer(QString::fromStdString(path));
        EXPECT_FALSE(testsupport::choose(control<QCustomPlot>(chart), QString::fromUtf8("Сохранить как Touchstone…")));
        return fileBytes(path);
    }

    // What waveguide-sweep writes for the same entries, in the same locale.
    std::optional<std::string> writtenByTheProgram(const Press& press)
    {
        const std::string path = folder.file("program.s2p");
        // Turns the system locale's name, such as ru_RU, into LC_ALL=ru_RU.UTF-8 for the child
        // process, so that the program expects the same decimal separator as the system this
        // window runs under.
        const std::string locale = "LC_ALL=" + QLocale::system().name().toStdString() + ".UTF-8";
        const ProgramRun run = runProgram({"circ", "--length", press.length, "--radius", press.radius, "--amplitude",
                                           press.amplitude, "--metal", press.metalName, "--lambda-max", press.lambdaMax,
                                           "--lambda-min", press.lambdaMin, "--format", "s2p", "-o", path},
                                          {.environment = {locale}});
        EXPECT_EQ(run.err, "");
        return fileBytes(path);
    }

    TemporaryFolder folder;
    circguide::CircState state;
    // Built from state, so it must stay declared after it: members are built in this order and
    // destroyed in reverse, and the window goes first.
    circguide::TForm1 window{state};
};

TEST_F(CircguideMenuFileTest, BothChartsSaveWhatTheProgramWrites)
{
    const Press worked = {"1", "10", "1", 0, "copper", "0.03", "0.02"};
    const std::optional<std::string> written = writtenByTheProgram(worked);
    // Two empty optionals compare equal, so without this stop a run in which neither side left a
    // file would pass.
    ASSERT_TRUE(written);
    EXPECT_EQ(savedByTheWindow(worked, "Chart1"), written);
    EXPECT_EQ(savedByTheWindow(worked, "Chart2"), written);
}

// The box's text with its blank, entries typed with blanks and an exponent.
TEST_F(CircguideMenuFileTest, BrassByItsBoxNameAndEntriesAsTyped)
{
    const Press press = {" 2.5", "12.5e0", "7 ", 1, "Латунь ", "3.2e-2", "0.025"};
    const std::optional<std::string> written = writtenByTheProgram(press);
    ASSERT_TRUE(written);
    EXPECT_EQ(savedByTheWindow(press, "Chart1"), written);
}

// Run by its own test with a Russian locale in the environment.
class RussianLocaleTest : public testsupport::RussianLocale<CircguideMenuFileTest> {};

TEST_F(RussianLocaleTest, EntriesWithTheCommaSaveWhatTheProgramWrites)
{
    // The locale handed to the program follows the system's, so the commas here are typed for both
    // sides; index 2 and "silver" name one metal.
    const Press press = {"1,5", "10", "1", 2, "silver", "0,03", "0,02"};
    const std::optional<std::string> written = writtenByTheProgram(press);
    ASSERT_TRUE(written);
    EXPECT_EQ(savedByTheWindow(press, "Chart2"), written);
}

} // namespace
} // namespace cli_tests
