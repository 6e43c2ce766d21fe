// waveguide-sweep's Touchstone files against those coaxrect's chart menus
// save after the same press in the real windows: the same bytes.

#include "coaxrect/window/program_windows.hpp"
#include "program_run.hpp"
#include "qtdisplay/application_start.hpp"
#include "support/chart_menu_driver.hpp"

#include <qcustomplot.h>

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace cli_tests {
namespace {

// One button of the main window with the two chart windows compared after it, and the subcommand
// that must write the same file. The fields and the options have to state the same entries, as
// Edit2 with 7.5 goes with --length 7.5; both empty compares the defaults of the two sides.
struct ColumnCase {
    const char* name;
    const char* subcommand;
    const char* button;
    int amplitudeWindow;
    int phaseWindow;
    // The entries typed over the defaults: the window's field and the program's option.
    std::vector<std::pair<const char*, const char*>> fields;
    std::vector<std::string> options;
};

// GoogleTest prints a failing parameter with this; a struct without it is shown as raw bytes.
std::ostream& operator<<(std::ostream& out, const ColumnCase& c) { return out << c.name; }

class CoaxrectMenuFileTest : public testing::TestWithParam<ColumnCase> {
protected:
    static void SetUpTestSuite() { qtdisplay::prepareApplication(); }

    CoaxrectMenuFileTest() { windows.form1.show(); }

    // Takes the number in the form's name, 2 to 5, and subtracts 2 for the index: form4 is entry
    // 2. Nothing checks the range, so a case must keep to those four.
    QCustomPlot& chart(int window)
    {
        coaxrect::ChartWindow* const chartWindows[] = {&windows.form2, &windows.form3, &windows.form4, &windows.form5};
        return chartWindows[window - 2]->chart();
    }

    // Types over whatever the main window holds, so a second call in one test starts from the
    // first one's entries and presses the same button again.
    std::optional<std::string> savedByTheWindows(int window)
    {
        for (const auto& [field, text] : GetParam().fields) windows.form1.findChild<QLineEdit*>(field)->setText(text);
        QTest::mouseClick(windows.form1.findChild<QPushButton*>(GetParam().button), Qt::LeftButton);
        // The window's number keeps the files of the two calls apart, Form2.s2p and Form3.s2p for
        // the coax cases.
        const std::string path = folder.file("Form" + std::to_string(window) + ".s2p");
        const testsupport::SaveDialogAnswer answer(QString::fromStdString(path));
        EXPECT_FALSE(testsupport::choose(chart(window), QString::fromUtf8("Сохранить как Touchstone…")));
        return fileBytes(path);
    }

    std::optional<std::string> writtenByTheProgram()
    {
        const std::string path = folder.file("program.s2p");
        std::vector<std::string> arguments = {GetParam().subcommand, "--format", "s2p", "-o", path};
        arguments.insert(arguments.end(), GetParam().options.begin(), GetParam().options.end());
        EXPECT_EQ(runProgram(arguments).err, "");
        return fileBytes(path);
    }

    TemporaryFolder folder;
    coaxrect::CalcState state;
    // Declared after state, which it is built from, so that it is also destroyed first.
    coaxrect::ProgramWindows windows{state};
};

TEST_P(CoaxrectMenuFileTest, EitherChartOfTheLineSavesWhatTheProgramWrites)
{
    const std::optional<std::string> written = writtenByTheProgram();
    // Stops here when the program left no file, since a missing file on both sides would otherwise
    // count as equal.
    ASSERT_TRUE(written);
    EXPECT_EQ(savedByTheWindows(GetParam().amplitudeWindow), written);
    // The second press draws the same points again: the file holds them once.
    EXPECT_EQ(savedByTheWindows(GetParam().phaseWindow), written);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Columns, CoaxrectMenuFileTest, testing::Values(
    ColumnCase{"CoaxDefaults", "coax", "Button1", 2, 3, {}, {}},
    ColumnCase{"CoaxTyped", "coax", "Button1", 2, 3, {{"Edit2", "7.5"}, {"Edit4", "3.5e-3"}, {"Edit5", "2e-2"}},
               {"--length", "7.5", "--b", "3.5e-3", "--lambda-min", "2e-2"}},
    ColumnCase{"RectDefaults", "rect", "Button3", 4, 5, {}, {}},
    ColumnCase{"RectTyped", "rect", "Button3", 4, 5,
               {{"Edit9", "22.86e-3"}, {"Edit10", "10.16e-3"}, {"Edit12", "40e-3"}, {"Edit14", "5.8e7"}},
               {"--a", "22.86e-3", "--b", "10.16e-3", "--lambda-max", "40e-3", "--sigma", "5.8e7"}}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

} // namespace
} // namespace cli_tests
