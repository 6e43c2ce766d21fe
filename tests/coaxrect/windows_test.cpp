/*
 * Drives the coaxial and rectangular line program through its real windows, pressing buttons,
 * typing entries and choosing menu items, then checks captions, lists, charts, saved files and
 * layout. A fixture builds a new calculation state and set of windows for each test and shows the
 * main window alone, so what one test fills in its windows is gone in the next. Tables of cases
 * feed the parameterized suites, which repeat the same checks over the charts, the lists and the
 * two sweeps. Presses go through the main window, and a caught message box comes back as the
 * result of the press, so a false result means that the press raised no box. The locale tests
 * reuse the same fixture under a Russian environment.
 */
#include "coaxrect/window/program_windows.hpp"

#include "common/error_report.hpp"
#include "common/number_display.hpp"
#include "qtdisplay/application_start.hpp"
#include "qtdisplay/line_list.hpp"
#include "qtdisplay/text_lines.hpp"
#include "support/list_in_view.hpp"
#include "support/chart_menu_driver.hpp"
#include "support/message_box_catcher.hpp"
#include "support/russian_locale.hpp"
#include "support/spoken_captions.hpp"
#include "support/window_probe.hpp"

#include <qcustomplot.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <numbers>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace {

using namespace coaxrect;
using testsupport::Points;

// Points that one press adds to a chart, and also the lines it adds to a list. The file test
// expects the same number of data rows even after two identical presses.
constexpr int coaxPoints = 270;
constexpr int rectPoints = 574;

QString utf8(const char* text) { return QString::fromUtf8(text); }

// Google Test constructs a new object of this class for each test, so a test has to make its own
// presses before it reads any figures.
class CoaxrectWindowsTest : public ::testing::Test {
protected:
    // As the program starts: the forms' fonts substituted before any window.
    static void SetUpTestSuite() { qtdisplay::prepareApplication(); }

    // The reference members are bound before this body runs, so form1 can be used here. The other
    // windows stay hidden until a test presses their button or shows them.
    CoaxrectWindowsTest() { form1.show(); }

    // Windows are numbered from 1 as in their names, so window(3) takes element 2, which is form3.
    // The number is not checked and must lie between 1 and 6; form7 is reached through the windows
    // member instead.
    QWidget& window(int number)
    {
        QWidget* const windows[] = {&form1, &form2, &form3, &form4, &form5, &form6};
        return *windows[number - 1];
    }

    // Returns a new probe on each call. Tests keep references to controls after the temporary
    // probe has gone, because the controls belong to the window and not to the probe.
    testsupport::WindowProbe probe(int number) { return testsupport::WindowProbe(window(number)); }

    // The order of these members matters: the windows are built from the state, and the references
    // are bound to the windows. Destruction runs in reverse, so the state outlives the windows
    // that were given it.
    CalcState state;
    ProgramWindows windows{state};
    TForm1& form1 = windows.form1;
    TForm2& form2 = windows.form2;
    TForm3& form3 = windows.form3;
    TForm4& form4 = windows.form4;
    TForm5& form5 = windows.form5;
    TForm6& form6 = windows.form6;
};

// Which press fills which list, and what the list holds before.
struct ListCase {
    int window;
    const char* memo;
    const char* filledBy;
    const char* firstLine;
    // Lines that one press of filledBy appends: a whole sweep for the charts' and the main
    // window's lists, a single row for those of Form6.
    int linesPerPress;
    // Whether typed keys change the list. Where this is false the typing test expects the text to
    // stay exactly as it was.
    bool typable;
};

// Each list begins with exactly one line, its firstLine, so the counts in the tests are one more
// than the lines added by presses.
const ListCase listCases[] = {
    {1, "Memo1", "Button1", "", coaxPoints, false}, {1, "Memo2", "Button3", "", rectPoints, false},
    {2, "Memo1", "Button1", "", coaxPoints, true},  {3, "Memo1", "Button1", "", coaxPoints, true},
    {4, "Memo1", "Button3", "", rectPoints, false}, {5, "Memo1", "Button3", "", rectPoints, true},
    {6, "Memo1", "Button8", "Memo1", 1, true},      {6, "Memo2", "Button8", "Memo2", 1, true},
    {6, "Memo3", "Button8", "Memo3", 1, true},
};

std::string listName(const ListCase& list) { return "Form" + std::to_string(list.window) + "." + list.memo; }
// Google Test finds this overload through the argument's namespace and prints the list's name in
// failures instead of the raw bytes of the case.
void PrintTo(const ListCase& list, std::ostream* out) { *out << listName(list); }

// The chart windows, the button that shows each and the press that fills it,
// and where the chart, the list's heading and the list stand.
struct ChartCase {
    int window;
    const char* showButton;
    const char* filledBy;
    const char* title;
    // Width of the chart's raised border in pixels, used to work out which columns and rows the
    // painting test samples.
    int bevelWidth;
    int pointsPerPress;
    QSize chart;
    QPoint heading;
    QRect list;
};

// Form3's and Form4's charts end a pixel short of their forms' width, clear of their lists.
const ChartCase chartCases[] = {
    {2, "Button2", "Button1", "АЧХ", 6, coaxPoints, {689, 457}, {760, 40}, {696, 64, 185, 377}},
    {3, "Button5", "Button1", "ФЧХ", 1, coaxPoints, {680, 449}, {760, 24}, {680, 48, 185, 401}},
    {4, "Button4", "Button3", "АЧХ", 1, rectPoints, {688, 449}, {752, 24}, {688, 40, 185, 409}},
    {5, "Button7", "Button3", "ФЧХ", 1, rectPoints, {681, 449}, {768, 16}, {688, 40, 185, 409}},
};

// The text also becomes the suffix of the test's name through PrintToString, so it must stay
// unique for each case and hold nothing but letters, digits and underscores.
void PrintTo(const ChartCase& chart, std::ostream* out) { *out << "Form" << chart.window; }

TEST_F(CoaxrectWindowsTest, StartsWithTheMainWindowAloneAndEverythingAsDesigned)
{
    // The comparison covers both directions: window 1 must be visible and windows 2 to 6 must not
    // be.
    for (int number = 1; number <= 6; ++number) EXPECT_EQ(window(number).isVisible(), number == 1) << number;

    const std::pair<const char*, const char*> defaults[] = {
        {"Edit1", "30"},       {"Edit2", "15"},      {"Edit3", "1.2e-3"},  {"Edit4", "4.4e-3"},
        {"Edit5", "10e-3"},    {"Edit6", "30"},      {"Edit7", "30"},      {"Edit8", "25"},
        {"Edit9", "23e-3"},    {"Edit10", "10e-3"},  {"Edit11", "23e-3"},  {"Edit12", "45e-3"},
        {"Edit13", "2.7e+7"},  {"Edit14", "2.7e+7"}, {"Edit15", "150e-9"}, {"Edit16", "1.2e-9"},
    };
    for (auto [edit, text] : defaults) EXPECT_EQ(probe(1).control<QLineEdit>(edit).text(), text) << edit;

    // The right column starts with the left column's placeholders.
    const std::pair<const char*, const char*> placeholders[] = {
        {"Label15", "Label15"}, {"Label16", "Label16"}, {"Label27", "Label27"},
        {"Label28", "Label28"}, {"Label29", "Label29"}, {"Label19", "Label15"},
        {"Label20", "Label16"}, {"Label23", "Label23"}, {"Label24", "Label24"},
    };
    for (auto [label, text] : placeholders) EXPECT_EQ(probe(1).caption(label), text) << label;
    // These captions of Form6 equal the labels' own names until the results button is pressed for
    // the first time and replaces them with figures.
    for (int label = 11; label <= 18; ++label) {
        const std::string name = "Label" + std::to_string(label);
        EXPECT_EQ(probe(6).caption(name.c_str()).toStdString(), name);
    }

    for (const ListCase& list : listCases)
        EXPECT_EQ(probe(list.window).lines(list.memo), QStringList{list.firstLine}) << listName(list);
    for (const ChartCase& chart : chartCases) EXPECT_TRUE(probe(chart.window).points("Chart1").empty()) << chart.window;

    QPushButton& left = probe(1).control<QPushButton>("Button6");
    EXPECT_TRUE(left.isEnabled());
    EXPECT_EQ(left.text(), utf8("Расчёты"));
    EXPECT_TRUE(probe(1).control<QPushButton>("Button8").isEnabled());
}

// The outer sizes as designed, less the frame of the design resolution: a
// border of 4 pixels on each side and a caption bar of 21.
TEST_F(CoaxrectWindowsTest, WindowsOpenWithTheirCaptionsWhereAndAsLargeAsDesigned)
{
    struct Designed {
        const char* title;
        QPoint position;
        QSize outerSize;
    };
    // Form4 opens partly beyond the left edge of the screen, as designed.
    const Designed windows[] = {
        {"Квэр", {238, 132}, {943, 498}},       {"График АЧХ", {37, 177}, {918, 488}},
        {"График ФЧХ", {104, 117}, {901, 480}}, {"График АЧХ", {-18, 118}, {974, 481}},
        {"График ФЧХ", {24, 55}, {940, 480}},   {"Form6", {192, 107}, {695, 611}},
    };
    // Comes to 8 by 29 pixels. Form1, designed at 943 by 498 outside, must therefore have a client
    // area of 935 by 469, which is what size() reports without the frame.
    const QSize frame(4 + 4, 4 + 21 + 4);
    // Windows 2 to 6 have not been shown at this point, so their position and size have to be set
    // already when they are constructed.
    for (int number = 1; number <= 6; ++number) {
        const Designed& designed = windows[number - 1];
        EXPECT_EQ(window(number).windowTitle(), utf8(designed.title)) << number;
        EXPECT_EQ(window(number).pos(), designed.position) << number;
        EXPECT_EQ(window(number).size(), designed.outerSize - frame) << number;
    }
}

// Each entry, list and chart by the caption beside or above it. The right
// column's fields stand on the left column's row captions, and the main
// window's two lists under one heading: their column's heading tells them apart.
TEST_F(CoaxrectWindowsTest, ScreenReaderSpeaksEveryEntryListAndChartByItsCaption)
{
    const std::string rectangular = ", Прямоугольный волнавод";
    // left field, right field, the row's caption
    const std::tuple<const char*, const char*, std::string> rows[] = {
        {"Edit1", "Edit7", "Е (В)"},
        {"Edit2", "Edit8", "L (м)"},
        {"Edit3", "Edit9", "a (мм)"},
        {"Edit4", "Edit10", "b (мм)"},
        {"Edit5", "Edit11", "Лямбда min"},
        {"Edit6", "Edit12", "Лямбда min"},
        {"Edit13", "Edit14", "Удельная проводимость"},
        {"Edit15", "Edit16", "Время импульса"},
    };
    testsupport::Captions mainWindow = {
        {"Memo1", "Частота, Коаксилиный волнавод"},
        {"Memo2", "Частота" + rectangular},
    };
    // Adds both fields of a row under the same caption, the right one with the column's heading
    // appended: Edit1 is spoken as "Е (В)" and Edit7 as "Е (В), Прямоугольный волнавод".
    for (const auto& [left, right, row] : rows) {
        mainWindow[left] = row;
        mainWindow[right] = row + rectangular;
    }
    const std::pair<int, testsupport::Captions> windows[] = {
        {1, mainWindow},
        {2, {{"Chart1", "АЧХ"}, {"Memo1", "Амплитуда"}}},
        {3, {{"Chart1", "ФЧХ"}, {"Memo1", "Фаза"}}},
        {4, {{"Chart1", "АЧХ"}, {"Memo1", "Амплитуда"}}},
        {5, {{"Chart1", "ФЧХ"}, {"Memo1", "Фаза"}}},
        {6, {{"Memo1", "Частота"}, {"Memo2", "Фаза"}, {"Memo3", "Амплитуда"}}},
    };
    for (const auto& [number, captions] : windows) {
        window(number).show();
        EXPECT_TRUE(testsupport::spokenAsCaptioned(window(number), captions)) << "Form" << number;
    }
}

TEST_F(CoaxrectWindowsTest, TabOrderFollowsTheForm)
{
    // The first name is repeated at the end, so the walk also proves that the focus chain comes
    // back to its start after Memo2.
    const char* const order[] = {"Edit1",   "Edit2",   "Edit3",   "Edit4",   "Edit5",   "Edit6",  "Edit7",
                                 "Edit8",   "Edit9",   "Edit10",  "Edit11",  "Edit12",  "Button1", "Button2",
                                 "Button3", "Button4", "Edit13",  "Edit14",  "Edit15",  "Edit16", "Button5",
                                 "Button6", "Button7", "Button8", "Memo1",   "Memo2",   "Edit1"};
    QWidget* widget = &probe(1).control<QWidget>(order[0]);
    for (const char* next : order) {
        EXPECT_EQ(widget->objectName(), next);
        // The focus chain also runs through widgets that Tab does not stop at, such as labels. The
        // step is taken at least once and then repeated past disabled, unfocusable and unnamed
        // widgets, so that only real stops are compared with the list.
        do widget = widget->nextInFocusChain();
        while (!widget->isEnabled() || widget->focusPolicy() == Qt::NoFocus || widget->objectName().isEmpty());
    }
}

// Runs each of its tests once for every row of chartCases. The presses go to buttons of the main
// window, while the results are read from the window under test.
class ChartWindowTest : public CoaxrectWindowsTest, public ::testing::WithParamInterface<ChartCase> {
protected:
    QWidget& shown() { return window(GetParam().window); }
    void show() { EXPECT_FALSE(probe(1).press(GetParam().showButton)); }
    // Does not need the chart's window to be visible, which lets a test fill the chart first and
    // show it later.
    void fill() { EXPECT_FALSE(probe(1).press(GetParam().filledBy)); }
};

TEST_P(ChartWindowTest, ShowsTitleGradientAndBevelBeforeAnyCalculation)
{
    show();
    ASSERT_TRUE(shown().isVisible());
    EXPECT_TRUE(probe(GetParam().window).points("Chart1").empty());
    EXPECT_EQ(probe(GetParam().window).lines("Memo1"), QStringList{""});

    QCustomPlot& chart = probe(GetParam().window).control<QCustomPlot>("Chart1");
    // The title is expected in the top cell of the plot's layout. The cast gives null if the cell
    // is empty or holds another kind of element, and the assertion then ends the test before the
    // pointer is used.
    auto* title = qobject_cast<QCPTextElement*>(chart.plotLayout()->element(0, 0));
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->text(), utf8(GetParam().title));
    EXPECT_EQ(title->font().family(), "Arial");
    EXPECT_EQ(title->font().pixelSize(), 21);
    EXPECT_TRUE(title->font().bold());
    EXPECT_FALSE(chart.legend->visible());

    // Renders the chart into an image, so the samples do not depend on what covers the window on
    // the screen. The column numbers below match widget pixels as long as the device pixel ratio
    // is 1.
    const QImage image = chart.grab().toImage();
    const int bevel = GetParam().bevelWidth;
    const int middle = image.height() / 2;
    const QPalette& palette = chart.palette();
    // The bevel: light on the left, shaded on the right, its width in pixels.
    const auto pixel = [&](int x, int y) { return image.pixel(x, y); };
    // With a bevel of 6 on a chart 689 pixels wide, the light columns are 0 to 5 and the dark ones
    // 683 to 688. The first and last column of each band are sampled.
    EXPECT_EQ(pixel(0, middle), palette.color(QPalette::Light).rgb());
    EXPECT_EQ(pixel(bevel - 1, middle), palette.color(QPalette::Light).rgb());
    EXPECT_EQ(pixel(image.width() - bevel, middle), palette.color(QPalette::Dark).rgb());
    EXPECT_EQ(pixel(image.width() - 1, middle), palette.color(QPalette::Dark).rgb());
    // The first column inside the bevel must differ, otherwise a bevel wider than designed would
    // pass the checks above.
    EXPECT_NE(pixel(bevel, middle), palette.color(QPalette::Light).rgb());
    // The gradient, seen through the plotting area: white at the top, blue below.
    const QColor top = image.pixelColor(bevel + 1, bevel + 1);
    // One pixel in from the bevel's inner edge, as at the top. With a height of 457 and a bevel of
    // 6 the last inner row is 450, so row 449 is sampled.
    const QColor bottom = image.pixelColor(bevel + 1, image.height() - bevel - 2);
    EXPECT_GE(top.red(), 250);
    EXPECT_GE(top.green(), 250);
    // A tolerance of 3 leaves room for rounding of the gradient and for the sample lying just
    // short of its end.
    EXPECT_NEAR(bottom.red(), 128, 3);
    EXPECT_NEAR(bottom.green(), 128, 3);
    EXPECT_EQ(bottom.blue(), 255);
    // An opaque fill in the plotting area would hide the gradient. A neutral one such as white has
    // equal red and blue and would fail here.
    const QColor plotCentre = image.pixelColor(chart.axisRect()->rect().center());
    EXPECT_GT(plotCentre.blue(), plotCentre.red());
}

TEST_P(ChartWindowTest, HoldsItsChartHeadingAndListWhereDesigned)
{
    const testsupport::WindowProbe shown = probe(GetParam().window);
    // Geometry is relative to the parent window, so these checks hold without showing the window
    // first.
    EXPECT_EQ(shown.control<QCustomPlot>("Chart1").geometry(), QRect(QPoint(0, 0), GetParam().chart));
    EXPECT_EQ(shown.control<QLabel>("Label1").pos(), GetParam().heading);
    EXPECT_EQ(shown.control<qtdisplay::LineList>("Memo1").geometry(), GetParam().list);
}

TEST_P(ChartWindowTest, ShowingTwiceKeepsOneWindowAndBringsItToTheFront)
{
    // The list of top-level widgets includes hidden ones, so a button that built another window on
    // each press would raise this count.
    const int windowsBefore = int(QApplication::topLevelWidgets().size());
    show();
    // Brings up a different chart window in between, Form3 when Form2 is under test and Form2
    // otherwise. The second show() then has to bring back a window that was no longer in front.
    EXPECT_FALSE(probe(1).press(GetParam().window == 2 ? "Button5" : "Button2"));
    show();
    EXPECT_EQ(QApplication::topLevelWidgets().size(), windowsBefore);
    EXPECT_TRUE(shown().isVisible());
    // The window system activates windows asynchronously, so the test waits up to a second instead
    // of asking at once.
    EXPECT_TRUE(QTest::qWaitForWindowActive(&shown(), 1000));
}

TEST_P(ChartWindowTest, KeepsWhatWasAddedWhileHiddenAndAfterClosing)
{
    // The press comes before the window has ever been shown, so the points and lines read below
    // were added while it was hidden.
    fill();
    show();
    const Points shownFirst = probe(GetParam().window).points("Chart1");
    const QStringList listedFirst = probe(GetParam().window).lines("Memo1");
    EXPECT_EQ(int(shownFirst.size()), GetParam().pointsPerPress);
    // The one extra line is the line the list starts with: 271 lines after a coaxial press, 575
    // after a rectangular one.
    EXPECT_EQ(listedFirst.size(), 1 + GetParam().pointsPerPress);

    // Closing must only hide the window and keep its contents. The same button then shows the
    // earlier points and lines, with no new calculation.
    shown().close();
    EXPECT_FALSE(shown().isVisible());
    EXPECT_TRUE(form1.isVisible());
    show();
    EXPECT_EQ(probe(GetParam().window).points("Chart1"), shownFirst);
    EXPECT_EQ(probe(GetParam().window).lines("Memo1"), listedFirst);
}

// Chart points are kept in order of frequency, so a second run is woven into the first: points p0,
// p1 become p0, p0, p1, p1. The lists behave differently and append the second run as a whole.
TEST_P(ChartWindowTest, SecondPressWithTheSameEntriesPutsEachPointAfterItsTwin)
{
    fill();
    const Points once = probe(GetParam().window).points("Chart1");
    fill();
    const Points twice = probe(GetParam().window).points("Chart1");
    // Must hold before the loop, which indexes up to 2 * once.size() - 1.
    ASSERT_EQ(twice.size(), 2 * once.size());
    for (std::size_t i = 0; i < once.size(); ++i) {
        EXPECT_EQ(twice[2 * i], once[i]) << i;
        EXPECT_EQ(twice[2 * i + 1], once[i]) << i;
    }
}

INSTANTIATE_TEST_SUITE_P(Windows, ChartWindowTest, ::testing::ValuesIn(chartCases),
                         [](const auto& info) { return ::testing::PrintToString(info.param); });

class ListTest : public CoaxrectWindowsTest, public ::testing::WithParamInterface<ListCase> {
protected:
    // Used where the test needs the widget itself, for the cursor and the keys. The reference
    // stays usable after the temporary probe is gone because the window owns the list.
    qtdisplay::LineList& memo() { return probe(GetParam().window).control<qtdisplay::LineList>(GetParam().memo); }
    QStringList listed() { return probe(GetParam().window).lines(GetParam().memo); }
    void fill() { EXPECT_FALSE(probe(1).press(GetParam().filledBy)); }
};

TEST_P(ListTest, TakesTypingWhereTheUserMayTypeAndPressesAppendAfterIt)
{
    const QString before = testsupport::textInView(memo());
    memo().moveCursor(QTextCursor::End);
    QTest::keyClick(&memo(), Qt::Key_Return);
    QTest::keyClicks(&memo(), "note");
    // Return followed by "note" adds one line where typing is allowed. Form6.Memo1 then expects
    // "Memo1" and "note", and a press of Button8 brings it to three lines; a list closed to typing
    // keeps its single line until the press.
    const QStringList expected = qtdisplay::TextLines::linesOf(GetParam().typable ? before + "\nnote" : before);
    EXPECT_EQ(listed(), expected);

    fill();
    const QStringList after = listed();
    // What stood in the list before the press, typed text included, must come through unchanged at
    // the front. Only then is the number of appended lines compared.
    EXPECT_EQ(after.mid(0, int(expected.size())), expected);
    EXPECT_EQ(after.size(), expected.size() + GetParam().linesPerPress);
}

TEST_P(ListTest, TwoPressesListTwoIdenticalRunsAfterTheFirstLine)
{
    fill();
    fill();
    // The local variable hides the method of the same name from its own initializer onwards, so
    // the call has to go through this.
    const QStringList listed = this->listed();
    const int run = GetParam().linesPerPress;
    // Gives 541 lines for a coaxial list, 1149 for a rectangular one and 3 for those of Form6. The
    // assertion also protects the indexing below.
    ASSERT_EQ(listed.size(), 1 + 2 * run);
    EXPECT_EQ(listed.front(), GetParam().firstLine);
    EXPECT_EQ(listed.mid(1, run), listed.mid(1 + run, run));
    // Two runs of blank lines would be equal as well, so the first added line must hold some text.
    EXPECT_FALSE(listed.at(1).isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Lists, ListTest, ::testing::ValuesIn(listCases), [](const auto& info) {
    return "Form" + std::to_string(info.param.window) + info.param.memo;
});

// The two chart windows of each line's sweep, the press that fills them, the
// entry of the section length and the line the Touchstone file names.
struct SweepFileCase {
    // Becomes the suffix of the test's name, so it has to stay plain letters, digits or
    // underscores.
    const char* name;
    int amplitude;
    int phase;
    const char* press;
    const char* lengthEntry;
    const char* line;
    int points;
};

void PrintTo(const SweepFileCase& sweep, std::ostream* out) { *out << sweep.name; }

const SweepFileCase sweepFileCases[] = {
    {"Coaxial", 2, 3, "Button1", "Edit2", "Коаксиальная линия", coaxPoints},
    {"Rectangular", 4, 5, "Button3", "Edit8", "Прямоугольный волновод", rectPoints},
};

// Menu items are looked up by their whole text, so this must match the item exactly, including the
// ellipsis, which is one character and not three dots.
const QString saveTouchstone = utf8("Сохранить как Touchstone…");

class SweepFileTest : public CoaxrectWindowsTest, public ::testing::WithParamInterface<SweepFileCase> {
protected:
    // Google Test sets the parameter before it constructs the fixture, so GetParam() already works
    // here. The base class has been built by then too, which makes window() usable.
    SweepFileTest()
    {
        for (int number : {GetParam().amplitude, GetParam().phase}) window(number).show();
    }

    QCustomPlot& chart(int number) { return probe(number).control<QCustomPlot>("Chart1"); }
    void fill() { EXPECT_FALSE(probe(1).press(GetParam().press)); }

    // Saves through the chart's own menu and reads the file back as lines. If the file cannot be
    // opened the result is an empty list, which fails the caller's size check instead of stopping
    // the program.
    QStringList savedLines(int number, const char* file)
    {
        const QString path = folder.filePath(file);
        // Supplies the path in place of a user at the save dialog. It is a named object so that it
        // is still alive while the menu item runs on the next line.
        const testsupport::SaveDialogAnswer answer(path);
        EXPECT_FALSE(testsupport::choose(chart(number), saveTouchstone)) << number;
        QFile saved(path);
        // Empty parts are skipped, so a line break at the end of the file does not count as
        // another line.
        return saved.open(QIODevice::ReadOnly) ? QString::fromUtf8(saved.readAll()).split('\n', Qt::SkipEmptyParts)
                                               : QStringList();
    }

    // Created anew for each test and deleted with its contents when the fixture is destroyed, so
    // files of one test are not seen by another.
    QTemporaryDir folder;
};

TEST_P(SweepFileTest, BothChartsOfTheLineSaveOneFileWithRepeatedPressesWrittenOnce)
{
    // Pressed twice on purpose: each chart then holds every point twice, and the file must still
    // contain each frequency once.
    fill();
    fill();
    for (int number : {GetParam().amplitude, GetParam().phase}) {
        QMenu* menu = testsupport::rightClick(chart(number));
        ASSERT_NE(menu, nullptr) << number;
        EXPECT_TRUE(testsupport::itemsOf(*menu).contains(saveTouchstone)) << number;
        menu->hide();
    }
    // The file combines magnitude from one chart with phase from the other, so saving from either
    // window must give the same lines.
    const QStringList fromK = savedLines(GetParam().amplitude, "k.s2p");
    EXPECT_EQ(savedLines(GetParam().phase, "phase.s2p"), fromK);
    // The coaxial band holds TE11 (17.54 GHz, tests/common/coaxial_zeros.py);
    // the rectangular one ends below TE20 at 13.04 GHz.
    const QStringList modes = GetParam().amplitude == 2
                                  ? QStringList({utf8("! Высшие типы волн в полосе:"), utf8("! TE11 fкр ")})
                                  : QStringList({utf8("! Высших типов волн в полосе нет")});
    // Two title lines, the lines about higher modes, the S21 formula and the option line. The
    // coaxial file has 6 header lines and 276 in all, the rectangular one 5 and 579.
    const int header = 4 + int(modes.size());
    ASSERT_EQ(fromK.size(), header + GetParam().points);
    EXPECT_EQ(fromK.mid(0, 2), QStringList({"! coaxrect", "! " + utf8(GetParam().line)}));
    for (int i = 0; i < modes.size(); ++i) EXPECT_TRUE(fromK.at(2 + i).startsWith(modes[i])) << fromK.at(2 + i).toStdString();
    if (GetParam().amplitude == 2) {
        EXPECT_NEAR(fromK.at(3).mid(modes[1].size()).chopped(3).toDouble(), 17537610798.6694, 1e-12 * 17537610798.6694);
    }
    EXPECT_EQ(fromK.at(header - 2), utf8("! S21=K*exp(-j*фаза)"));
    EXPECT_EQ(fromK.at(header - 1), "# HZ S MA R 50");
    // Each point drawn twice, written once: its frequency, then K at minus the phase in degrees.
    const Points amplitude = probe(GetParam().amplitude).points("Chart1");
    const Points phase = probe(GetParam().phase).points("Chart1");
    for (int i = 0; i < GetParam().points; ++i) {
        // One frequency and four pairs of magnitude and angle, in the Touchstone two-port order
        // S11, S21, S12, S22. Fields 3 and 4 are therefore S21, and 5 and 6 are S12.
        const QStringList fields = fromK.at(header + i).split(' ');
        ASSERT_EQ(fields.size(), 9) << i;
        // Index 2 * i picks the first of each pair of twin points, since two equal presses leave
        // the twins side by side.
        const auto [f, k] = amplitude.at(2 * i);
        const double degrees = phase.at(2 * i).second * 180 / std::numbers::pi;
        // Frequency and magnitude are compared exactly, so the file must write enough digits for
        // the same double to be read back.
        EXPECT_EQ(fields[0].toDouble(), f) << i;
        EXPECT_EQ(fields[3].toDouble(), k) << i;
        // The angle has been converted from radians, so a relative error of 1e-12 is allowed. A
        // phase of pi on the chart must appear as -180 in the file.
        EXPECT_NEAR(fields[4].toDouble(), -degrees, 1e-12 * degrees) << i;
        // S12 equals S21, as the section passes both directions alike. The line below requires
        // zeros for S11 and S22, meaning no reflection at either end.
        EXPECT_EQ(fields.mid(5, 2), fields.mid(3, 2)) << i;
        EXPECT_EQ(fields.mid(1, 2) + fields.mid(7, 2), QStringList({"0", "0", "0", "0"})) << i;
    }
}

TEST_P(SweepFileTest, EachDialogOffersTheNameOfWhatItSaves)
{
    fill();
    struct Offer {
        int window;
        const char* item;
        QString offered;
    };
    const Offer offers[] = {
        {GetParam().amplitude, "Сохранить рисунок…", utf8("АЧХ.png")},
        {GetParam().phase, "Сохранить данные…", utf8("ФЧХ.csv")},
        {GetParam().phase, "Сохранить как Touchstone…", utf8(GetParam().line) + ".s2p"},
    };
    for (const auto& [window, item, offered] : offers) {
        const testsupport::SaveDialogAnswer cancelled("");
        EXPECT_FALSE(testsupport::choose(chart(window), utf8(item))) << item;
        // Exactly one dialog may have been asked for. The assertion also guards the call of
        // front() on the next line.
        ASSERT_EQ(cancelled.questions().size(), 1u) << item;
        // Only the file name is compared, since the folder in which the dialog starts may differ
        // from one machine to another.
        EXPECT_EQ(QFileInfo(cancelled.questions().front().start).fileName(), offered);
    }
}

TEST_P(SweepFileTest, PressesWithAnotherLengthAreRefusedWithoutAFile)
{
    fill();
    // The default lengths are 15 and 25, so after the second press the charts hold a second curve
    // over the same band. Identical repeats are merged on saving, but two different values at one
    // frequency must be refused.
    probe(1).type(GetParam().lengthEntry, "0.5");
    fill();
    // An answer is ready in case a save dialog opens after all. Its question would then be
    // recorded, and a written file would turn up in the folder, so both checks below can notice
    // it.
    const testsupport::SaveDialogAnswer answer(folder.filePath("sweep.s2p"));
    const auto box = testsupport::choose(chart(GetParam().phase), saveTouchstone);
    ASSERT_TRUE(box);
    EXPECT_EQ(box->text, utf8("В файле Touchstone на одну частоту приходится одно значение: на графике их несколько."));
    EXPECT_TRUE(answer.questions().empty());
    EXPECT_TRUE(QDir(folder.path()).isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Lines, SweepFileTest, ::testing::ValuesIn(sweepFileCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The default entries through both "Расчитать" buttons: the band edges and
// the section at its edges, in the main window's labels (figures worked out apart).
TEST_F(CoaxrectWindowsTest, DefaultPressesShowBothColumnsInTheMainWindow)
{
    EXPECT_FALSE(probe(1).press("Button1"));
    EXPECT_FALSE(probe(1).press("Button3"));
    const std::pair<const char*, QString> shown[] = {
        {"Label15", "10000000"},          {"Label16", "30000000000"},      {"Label29", "3.14159265358979"},
        {"Label28", "0.480146769488092"}, {"Label27", "0"},                {"Label19", "6666666666.66667"},
        {"Label20", "13043478260.8696"},  {"Label23", "2.08471278942944"}, {"Label24", "0.665548908831195"},
    };
    for (const auto& [label, text] : shown) EXPECT_EQ(probe(1).caption(label), text) << label;
}

// "Расчёты" brings up the results window and fills it from the record: zeros
// before any calculation, then what the latest rectangular press left, its row
// the last point of the rectangular "АЧХ" chart (figures worked out apart).
TEST_F(CoaxrectWindowsTest, ResultsWindowShowsWhatTheLatestRectangularPressLeft)
{
    // This press already appends a row of zeros to the three lists, which is why "0" stands before
    // the calculated row in the expected lists at the end.
    EXPECT_FALSE(probe(1).press("Button8"));
    EXPECT_TRUE(form6.isVisible());
    for (int label = 11; label <= 18; ++label)
        EXPECT_EQ(probe(6).caption(("Label" + std::to_string(label)).c_str()), "0") << label;

    EXPECT_FALSE(probe(1).press("Button3"));
    // The window is filled by this button and not by the calculation, so a second press is needed
    // to bring in the new figures. It adds a row and leaves the earlier one in place.
    EXPECT_FALSE(probe(1).press("Button8"));
    const std::pair<const char*, QString> captions[] = {
        {"Label11", "28.9407641782533"}, {"Label12", "136.521739130435"}, {"Label13", "0.046"},
        {"Label14", "0.216994961201436"}, {"Label15", "6666666666.66667"}, {"Label16", "13043478260.8696"},
        {"Label17", "6666666666.66667"}, {"Label18", "6521739130.43478"},
    };
    for (const auto& [label, text] : captions) EXPECT_EQ(probe(6).caption(label), text) << label;
    const Points amplitude = probe(4).points("Chart1");
    // back() on an empty container is undefined, so the test stops here if the chart received no
    // points.
    ASSERT_FALSE(amplitude.empty());
    // Formatted by the program's own function, so that the chart's number is compared with the
    // list as text with the same digits.
    const QString frequency = QString::fromStdString(common::formatNumber(amplitude.back().first));
    const QString k = QString::fromStdString(common::formatNumber(amplitude.back().second));
    // The last point of the sweep lies a little below the upper band edge of 13043478260.8696.
    EXPECT_EQ(frequency, "13033333358.0746");
    EXPECT_EQ(probe(6).lines("Memo1"), QStringList({"Memo1", "0", frequency}));
    EXPECT_EQ(probe(6).lines("Memo2"), QStringList({"Memo2", "0", "2.23342066928983"}));
    EXPECT_EQ(probe(6).lines("Memo3"), QStringList({"Memo3", "0", k}));
}

TEST_F(CoaxrectWindowsTest, ErrorBoxIsTitledAfterTheProgram)
{
    EXPECT_EQ(common::errorReportTitle(COAXRECT_PROGRAM), "Coaxrect");

    // The entry is a divisor in working out the lower band edge, so zero makes the calculation
    // fail.
    probe(1).type("Edit6", "0");
    const auto shown = probe(1).press("Button1");
    ASSERT_TRUE(shown);
    // The running executable here is the test and not the program, so the expected title is worked
    // out from the path of this process.
    EXPECT_EQ(shown->title.toStdString(),
              common::errorReportTitle(QCoreApplication::applicationFilePath().toStdString()));
    EXPECT_EQ(shown->text, "Floating point division by zero.");
    EXPECT_EQ(shown->icon, QMessageBox::Critical);
    EXPECT_EQ(shown->buttons, QMessageBox::Ok);
    // The label still shows its placeholder, so the failed press ended before writing this result,
    // and the main window stays open.
    EXPECT_EQ(probe(1).caption("Label15"), "Label15");
    EXPECT_TRUE(form1.isVisible());
}

TEST_F(CoaxrectWindowsTest, ClosingTheMainWindowEndsTheProgramClosingAnotherOnlyHidesIt)
{
    for (const char* button : {"Button2", "Button5", "Button4", "Button7", "Button8"}) probe(1).press(button);
    bool hiddenBeforeTheEnd = false;
    bool mainClosed = false;
    // Queued now but run only once exec() below has started the event loop, since closing windows
    // can end a loop only while it runs.
    QTimer::singleShot(0, [&] {
        form2.close();
        form6.close();
        // Waits another 50 ms to see whether closing the two secondary windows ends the loop. If
        // it did, this inner step would not run and mainClosed would stay false.
        QTimer::singleShot(50, [&] {
            // Form3 is still visible when the main window closes, so the program has to end even
            // though other windows remain open.
            hiddenBeforeTheEnd = !form2.isVisible() && !form6.isVisible() && form3.isVisible();
            mainClosed = true;
            form1.close();
        });
    });
    // A limit on the wait: if closing the main window does not end the loop, exec() returns 1
    // after five seconds and the test fails instead of hanging.
    QTimer::singleShot(5000, [] { QApplication::exit(1); });
    EXPECT_EQ(QApplication::exec(), 0);
    EXPECT_TRUE(hiddenBeforeTheEnd);
    EXPECT_TRUE(mainClosed);
}

// What a control shows of itself: a label paints only its text, so the room
// its box takes beyond the ink may run under a neighbour, as designed.
QRect paintedArea(QWidget& control)
{
    auto* label = qobject_cast<QLabel*>(&control);
    if (!label) return control.geometry();
    const QImage image = label->grab().toImage();
    const QColor background = label->palette().color(label->backgroundRole());
    // Starts as a null rectangle, so the first pixel united with it becomes the whole area. A
    // label without ink keeps the null rectangle, which intersects nothing.
    QRect ink;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) != background) ink |= QRect(x, y, 1, 1);
    // The image counts from the label's own corner, while neighbours are compared in the parent's
    // coordinates. Ink at (3, 5) in a label at (100, 40) becomes (103, 45).
    return ink.translated(label->pos());
}

// After every window has been filled, so that the value labels hold numbers.
TEST_F(CoaxrectWindowsTest, NoControlOverlapsAnotherOrIsCutOffInAnyWindow)
{
    for (const char* button : {"Button1", "Button3", "Button8"}) EXPECT_FALSE(probe(1).press(button));
    std::vector<QWidget*> parents;
    for (int number = 1; number <= 6; ++number) parents.push_back(&window(number));
    // The group box is a parent of its own, because the search below takes direct children only
    // and would otherwise pass over the labels inside it.
    parents.push_back(&probe(6).control<QGroupBox>("GroupBox1"));
    for (QWidget* parent : parents) {
        const QString where = parent->objectName() + " ";
        // Deeper descendants are left out because they lie inside their own parent and would be
        // reported as overlapping it.
        const QList<QWidget*> children = parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
        for (QWidget* a : children) {
            const std::string name = (where + a->objectName()).toStdString();
            EXPECT_TRUE(parent->contentsRect().contains(a->geometry())) << name;
            if (auto* label = qobject_cast<QLabel*>(a)) {
                // A label smaller than its size hint would cut off its text, and longer figures
                // need more room than the placeholders did.
                EXPECT_GE(label->width(), label->sizeHint().width()) << name;
                EXPECT_GE(label->height(), label->sizeHint().height()) << name;
            }
            for (QWidget* b : children) {
                // Comparing addresses takes each pair once and no control with itself: three
                // children give three comparisons instead of nine.
                if (a < b) {
                    EXPECT_FALSE(paintedArea(*a).intersects(paintedArea(*b)))
                        << name << " and " << b->objectName().toStdString();
                }
            }
        }
    }
}

// The coaxial results window: brought up by the left "Расчёты", its
// placeholders until a coaxial calculation has ended, then that
// calculation's figures (worked apart in coax_results_test.cpp), kept through
// a failing one; in the rectangular window's look.
TEST_F(CoaxrectWindowsTest, TheLeftResultsButtonShowsTheCoaxialResults)
{
    TForm7& form7 = windows.form7;
    const testsupport::WindowProbe results(form7);
    EXPECT_FALSE(form7.isVisible());
    EXPECT_FALSE(probe(1).press("Button6"));
    ASSERT_TRUE(form7.isVisible());
    EXPECT_EQ(form7.windowTitle(), utf8("Расчёт коаксиальной линии"));
    EXPECT_EQ(results.caption("Impedance"), "Impedance");
    EXPECT_EQ(results.caption("CutoffTE11"), "CutoffTE11");

    // The results window is already open here and must take the new figures from the calculation
    // itself, without another press of Button6.
    EXPECT_FALSE(probe(1).press("Button1"));
    EXPECT_EQ(results.caption("Impedance"), "77.917458181739");
    EXPECT_EQ(results.caption("LossAtFmax"), "0.424840049634558");
    // The suffix marks a cutoff that lies inside the swept band. TE11 at about 17.54 GHz falls
    // between the default edges of 0.01 and 30 GHz, while TM01 must carry no such mark.
    EXPECT_TRUE(results.caption("CutoffTE11").endsWith(utf8(" (в полосе)")));
    EXPECT_FALSE(results.caption("CutoffTM01").endsWith(utf8(" (в полосе)")));

    // Text that is not a number makes the next calculation fail with a box. Opening the results
    // again must still show the impedance of the last successful run.
    probe(1).type("Edit3", "x");
    EXPECT_TRUE(probe(1).press("Button1"));
    EXPECT_FALSE(probe(1).press("Button6"));
    EXPECT_EQ(results.caption("Impedance"), "77.917458181739");

    const QGroupBox& coaxial = results.control<QGroupBox>("GroupBox1");
    const QGroupBox& rectangular = probe(6).control<QGroupBox>("GroupBox1");
    EXPECT_EQ(coaxial.palette().color(QPalette::Window), QColor(0, 128, 128));
    EXPECT_EQ(coaxial.palette().color(QPalette::WindowText), QColor(Qt::white));
    EXPECT_EQ(rectangular.palette().color(QPalette::Window), QColor(0, 128, 128));
    EXPECT_EQ(rectangular.palette().color(QPalette::WindowText), QColor(Qt::white));
    EXPECT_EQ(coaxial.font(), rectangular.font());
    EXPECT_EQ(coaxial.font().pointSize(), 14);
    EXPECT_TRUE(coaxial.autoFillBackground());
}

// Each value spoken with what it is; the window's labels clear of each other
// and uncut once they hold figures.
TEST_F(CoaxrectWindowsTest, TheCoaxialResultsAreSpokenAndLaidOutUncut)
{
    // Here the calculation comes before the window is first shown, the reverse of the test above,
    // so the figures must be there on opening as well.
    EXPECT_FALSE(probe(1).press("Button1"));
    EXPECT_FALSE(probe(1).press("Button6"));
    const testsupport::WindowProbe results(windows.form7);
    const std::pair<const char*, const char*> spoken[] = {
        {"Impedance", "Волновое сопротивление Z0, Ом: 77.917458181739"},
        {"Fmin", "fmin: 10000000"},
        {"Fmax", "fmax: 30000000000"},
        {"LossAtFmin", "Затухание на fmin, дБ/м: 0.00775648261721539"},
        {"LossAtFmax", "Затухание на fmax, дБ/м: 0.424840049634558"},
        {"CutoffTM01", "Критическая частота TM01: "},
    };
    // Only the beginning of the spoken name is compared, so text may follow the figure. For TM01
    // just the caption is checked and not its value.
    for (auto [label, name] : spoken)
        EXPECT_TRUE(results.control<QLabel>(label).accessibleName().startsWith(utf8(name)))
            << results.control<QLabel>(label).accessibleName().toStdString();

    const QGroupBox& box = results.control<QGroupBox>("GroupBox1");
    EXPECT_TRUE(windows.form7.rect().contains(box.geometry()));
    const QList<QLabel*> labels = box.findChildren<QLabel*>(Qt::FindDirectChildrenOnly);
    for (QLabel* a : labels) {
        EXPECT_TRUE(box.contentsRect().contains(a->geometry())) << a->objectName().toStdString();
        EXPECT_GE(a->width(), a->sizeHint().width()) << a->objectName().toStdString();
        for (QLabel* b : labels) {
            if (a < b) {
                // Compares the labels' whole boxes and not just their ink, which is stricter than
                // the overlap test for the other windows.
                EXPECT_FALSE(a->geometry().intersects(b->geometry()))
                    << a->objectName().toStdString() << " and " << b->objectName().toStdString();
            }
        }
    }
}

// "Высшие типы волн" in every chart window's menu, on at first; off in one,
// off in all four, and so at the next start.
TEST_F(CoaxrectWindowsTest, OneMenuItemSwitchesTheMarksOfAllFourCharts)
{
    const QString item = utf8("Высшие типы волн");
    // Opens the chart's menu anew for each question, so the state is read as the user would find
    // it. A missing menu or item throws instead of returning false, because false would pass for
    // an item that is switched off.
    const auto checkedIn = [&](int number) {
        QMenu* menu = testsupport::rightClick(probe(number).control<QCustomPlot>("Chart1"));
        if (!menu) throw std::runtime_error("no menu");
        menu->hide();
        for (QAction* action : menu->actions())
            if (action->text() == item) return action->isChecked();
        throw std::runtime_error("no item");
    };
    for (int number = 2; number <= 5; ++number) {
        window(number).show();
        EXPECT_TRUE(checkedIn(number)) << number;
    }
    // Switched in Form4 only; the loop then asks all four windows, so the setting has to be shared
    // and not kept for each chart.
    EXPECT_FALSE(testsupport::choose(probe(4).control<QCustomPlot>("Chart1"), item));
    for (int number = 2; number <= 5; ++number) EXPECT_FALSE(checkedIn(number)) << number;
    {
        // A second set of windows with its own state plays the next start of the program. It finds
        // the marks switched off, so the choice has to be kept somewhere outside the first set.
        CalcState nextState;
        ProgramWindows nextRun(nextState);
        EXPECT_FALSE(nextRun.higherModes.isOn());
    }
    // Switches the marks on again from another window and reads them in a third. The setting
    // outlasts the windows, so the test leaves it as it found it.
    EXPECT_FALSE(testsupport::choose(probe(2).control<QCustomPlot>("Chart1"), item));
    EXPECT_TRUE(checkedIn(5));
    EXPECT_TRUE(windows.higherModes.isOn());
}

// Run by its own test with a Russian locale in the environment.
class RussianLocaleTest : public testsupport::RussianLocale<CoaxrectWindowsTest> {};

TEST_F(RussianLocaleTest, LabelsAndListsShowTheComma)
{
    EXPECT_FALSE(probe(1).press("Button3"));
    EXPECT_EQ(probe(1).caption("Label19"), "6666666666,66667");
    EXPECT_EQ(probe(1).caption("Label20"), "13043478260,8696");
    // Element 0 is the line the list starts with, so element 1 is the first point of the sweep,
    // which lies on the lower band edge also shown in Label19.
    EXPECT_EQ(probe(1).lines("Memo2").at(1), "6666666666,66667");
    EXPECT_EQ(probe(4).lines("Memo1").at(1), "0,160510372781534");
    EXPECT_FALSE(probe(1).press("Button8"));
    EXPECT_EQ(probe(6).caption("Label15"), "6666666666,66667");
}

TEST_F(RussianLocaleTest, EntriesStillTakeTheFullStopOnly)
{
    // Equal in value to the default 10e-3, so the upper edge is again 300000000 / 0.01. The full
    // stop must be read correctly although the same locale shows numbers with a comma.
    probe(1).type("Edit5", "10.0e-3");
    EXPECT_FALSE(probe(1).press("Button1"));
    EXPECT_EQ(probe(1).caption("Label16"), "30000000000");

    // The same number with a comma must be refused, and the message has to quote the entry exactly
    // as it was typed.
    probe(1).type("Edit5", "10,0e-3");
    const auto shown = probe(1).press("Button1");
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->text, "'10,0e-3' is not a valid floating point value.");
}

TEST_F(RussianLocaleTest, LocaleChangeReadsTheSeparatorAgain)
{
    EXPECT_TRUE(testsupport::readsTheSeparatorAgainOnALocaleChange(form1));
}

} // namespace
