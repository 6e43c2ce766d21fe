#include "coaxrect/window/chart_window.hpp"
#include "coaxrect/window/tform1.hpp"
#include "coaxrect/window/tform6.hpp"

#include "common/decimal_separator.hpp"
#include "common/error_report.hpp"
#include "common/number_display.hpp"
#include "qtdisplay/application_start.hpp"
#include "qtdisplay/regional_settings.hpp"
#include "qtdisplay/line_list.hpp"
#include "qtdisplay/text_lines.hpp"
#include "support/list_in_view.hpp"
#include "support/chart_menu_driver.hpp"
#include "support/message_box_catcher.hpp"
#include "support/spoken_captions.hpp"

#include <qcustomplot.h>

#include <QApplication>
#include <QDir>
#include <QFile>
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

#include <optional>
#include <ostream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace {

using namespace coaxrect;
using testsupport::boxShownBy;
using testsupport::ShownBox;
using Points = std::vector<std::pair<double, double>>;

// Worked figures of the default entries: 3e8 / 0.045, 3e8 / 0.023, and the
// sweep step of the rectangular column.
constexpr double rectFmin = 6666666666.666667;
constexpr double rectFmax = 13043478260.869565;
constexpr double rectStep = 11111111.15429;
constexpr int coaxPoints = 270;
constexpr int rectPoints = 574;

QString utf8(const char* text) { return QString::fromUtf8(text); }

class CoaxrectWindowsTest : public ::testing::Test {
protected:
    // As the program starts: the forms' fonts substituted before any window.
    static void SetUpTestSuite() { qtdisplay::prepareApplication(); }

    CoaxrectWindowsTest() { form1.show(); }

    template <typename Widget>
    static Widget& control(QWidget& window, const char* name)
    {
        auto* widget = window.findChild<Widget*>(name);
        if (!widget) throw std::runtime_error(std::string("no control ") + name);
        return *widget;
    }

    QWidget& window(int number)
    {
        QWidget* const windows[] = {&form1, &form2, &form3, &form4, &form5, &form6};
        return *windows[number - 1];
    }

    QStringList lines(QWidget& window, const char* memo)
    {
        return qtdisplay::TextLines::linesOf(testsupport::textInView(control<QPlainTextEdit>(window, memo)));
    }

    QString caption(QWidget& window, const char* label) { return control<QLabel>(window, label).text(); }
    double number(QWidget& window, const char* label) { return caption(window, label).toDouble(); }

    static Points points(QWidget& window)
    {
        QCPGraph* graph = control<QCustomPlot>(window, "Chart1").graph(0);
        Points shown;
        for (auto it = graph->data()->constBegin(); it != graph->data()->constEnd(); ++it)
            shown.emplace_back(it->key, it->value);
        return shown;
    }

    void type(const char* edit, const char* text) { control<QLineEdit>(form1, edit).setText(text); }

    std::optional<ShownBox> press(const char* button)
    {
        return boxShownBy([&] { QTest::mouseClick(&control<QPushButton>(form1, button), Qt::LeftButton); });
    }

    CalcState state;
    TForm1 form1{state};
    TForm2 form2;
    TForm3 form3;
    TForm4 form4;
    TForm5 form5;
    TForm6 form6;
};

// Which press fills which list, and what the list holds before.
struct ListCase {
    int window;
    const char* memo;
    const char* filledBy;
    const char* firstLine;
    int linesPerPress;
    bool typable;
};

const ListCase listCases[] = {
    {1, "Memo1", "Button1", "", coaxPoints, false}, {1, "Memo2", "Button3", "", rectPoints, false},
    {2, "Memo1", "Button1", "", coaxPoints, true},  {3, "Memo1", "Button1", "", coaxPoints, true},
    {4, "Memo1", "Button3", "", rectPoints, false}, {5, "Memo1", "Button3", "", rectPoints, true},
    {6, "Memo1", "Button8", "Memo1", 1, true},      {6, "Memo2", "Button8", "Memo2", 1, true},
    {6, "Memo3", "Button8", "Memo3", 1, true},
};

std::string listName(const ListCase& list) { return "Form" + std::to_string(list.window) + "." + list.memo; }
void PrintTo(const ListCase& list, std::ostream* out) { *out << listName(list); }

// The chart windows, the button that shows each and the press that fills it.
struct ChartCase {
    int window;
    const char* showButton;
    const char* filledBy;
    const char* title;
    int bevelWidth;
    int pointsPerPress;
};

const ChartCase chartCases[] = {
    {2, "Button2", "Button1", "АЧХ", 6, coaxPoints},
    {3, "Button5", "Button1", "ФЧХ", 1, coaxPoints},
    {4, "Button4", "Button3", "АЧХ", 1, rectPoints},
    {5, "Button7", "Button3", "ФЧХ", 1, rectPoints},
};

void PrintTo(const ChartCase& chart, std::ostream* out) { *out << "Form" << chart.window; }

TEST_F(CoaxrectWindowsTest, StartsWithTheMainWindowAloneAndEverythingAsDesigned)
{
    for (int number = 1; number <= 6; ++number) EXPECT_EQ(window(number).isVisible(), number == 1) << number;

    const std::pair<const char*, const char*> defaults[] = {
        {"Edit1", "30"},       {"Edit2", "15"},      {"Edit3", "1.2e-3"},  {"Edit4", "4.4e-3"},
        {"Edit5", "10e-3"},    {"Edit6", "30"},      {"Edit7", "30"},      {"Edit8", "25"},
        {"Edit9", "23e-3"},    {"Edit10", "10e-3"},  {"Edit11", "23e-3"},  {"Edit12", "45e-3"},
        {"Edit13", "2.7e+7"},  {"Edit14", "2.7e+7"}, {"Edit15", "150e-9"}, {"Edit16", "1.2e-9"},
    };
    for (auto [edit, text] : defaults) EXPECT_EQ(control<QLineEdit>(form1, edit).text(), text) << edit;

    // The right column starts with the left column's placeholders.
    const std::pair<const char*, const char*> placeholders[] = {
        {"Label15", "Label15"}, {"Label16", "Label16"}, {"Label27", "Label27"},
        {"Label28", "Label28"}, {"Label29", "Label29"}, {"Label19", "Label15"},
        {"Label20", "Label16"}, {"Label23", "Label23"}, {"Label24", "Label24"},
    };
    for (auto [label, text] : placeholders) EXPECT_EQ(caption(form1, label), text) << label;
    for (int label = 11; label <= 18; ++label) {
        const std::string name = "Label" + std::to_string(label);
        EXPECT_EQ(caption(form6, name.c_str()).toStdString(), name);
    }

    for (const ListCase& list : listCases)
        EXPECT_EQ(lines(window(list.window), list.memo), QStringList{list.firstLine}) << listName(list);
    for (const ChartCase& chart : chartCases) EXPECT_TRUE(points(window(chart.window)).empty()) << chart.window;

    QPushButton& left = control<QPushButton>(form1, "Button6");
    EXPECT_FALSE(left.isEnabled());
    EXPECT_EQ(left.text(), utf8("Расчёты"));
    EXPECT_TRUE(control<QPushButton>(form1, "Button8").isEnabled());
}

TEST_F(CoaxrectWindowsTest, WindowsOpenWithTheirCaptionsWhereDesigned)
{
    // Form4 opens partly beyond the left edge of the screen, as designed.
    const std::pair<const char*, QPoint> windows[] = {
        {"Квэр", {238, 132}},      {"График АЧХ", {37, 177}}, {"График ФЧХ", {104, 117}},
        {"График АЧХ", {-18, 118}}, {"График ФЧХ", {24, 55}},  {"Form6", {192, 107}},
    };
    for (int number = 1; number <= 6; ++number) {
        const auto& [title, position] = windows[number - 1];
        EXPECT_EQ(window(number).windowTitle(), utf8(title)) << number;
        EXPECT_EQ(window(number).pos(), position) << number;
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
    // Button6 takes no focus while it is disabled.
    const char* const order[] = {"Edit1",   "Edit2",   "Edit3",   "Edit4",   "Edit5",  "Edit6",   "Edit7",
                                 "Edit8",   "Edit9",   "Edit10",  "Edit11",  "Edit12", "Button1", "Button2",
                                 "Button3", "Button4", "Edit13",  "Edit14",  "Edit15", "Edit16",  "Button5",
                                 "Button7", "Button8", "Memo1",   "Memo2",   "Edit1"};
    QWidget* widget = &control<QWidget>(form1, order[0]);
    for (const char* next : order) {
        EXPECT_EQ(widget->objectName(), next);
        do widget = widget->nextInFocusChain();
        while (!widget->isEnabled() || widget->focusPolicy() == Qt::NoFocus || widget->objectName().isEmpty());
    }
}

class ChartWindowTest : public CoaxrectWindowsTest, public ::testing::WithParamInterface<ChartCase> {
protected:
    QWidget& shown() { return window(GetParam().window); }
    void show() { EXPECT_FALSE(press(GetParam().showButton)); }
    void fill() { EXPECT_FALSE(press(GetParam().filledBy)); }
};

TEST_P(ChartWindowTest, ShowsTitleGradientAndBevelBeforeAnyCalculation)
{
    show();
    ASSERT_TRUE(shown().isVisible());
    EXPECT_TRUE(points(shown()).empty());
    EXPECT_EQ(lines(shown(), "Memo1"), QStringList{""});

    QCustomPlot& chart = control<QCustomPlot>(shown(), "Chart1");
    auto* title = qobject_cast<QCPTextElement*>(chart.plotLayout()->element(0, 0));
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->text(), utf8(GetParam().title));
    EXPECT_TRUE(title->font().bold());
    EXPECT_FALSE(chart.legend->visible());

    const QImage image = chart.grab().toImage();
    const int bevel = GetParam().bevelWidth;
    const int middle = image.height() / 2;
    const QPalette& palette = chart.palette();
    // The bevel: light on the left, shaded on the right, its width in pixels.
    const auto pixel = [&](int x, int y) { return image.pixel(x, y); };
    EXPECT_EQ(pixel(0, middle), palette.color(QPalette::Light).rgb());
    EXPECT_EQ(pixel(bevel - 1, middle), palette.color(QPalette::Light).rgb());
    EXPECT_EQ(pixel(image.width() - bevel, middle), palette.color(QPalette::Dark).rgb());
    EXPECT_EQ(pixel(image.width() - 1, middle), palette.color(QPalette::Dark).rgb());
    EXPECT_NE(pixel(bevel, middle), palette.color(QPalette::Light).rgb());
    // The gradient, seen through the plotting area: white at the top, blue below.
    const QColor top = image.pixelColor(bevel + 1, bevel + 1);
    const QColor bottom = image.pixelColor(bevel + 1, image.height() - bevel - 2);
    EXPECT_GE(top.red(), 250);
    EXPECT_GE(top.green(), 250);
    EXPECT_NEAR(bottom.red(), 128, 3);
    EXPECT_NEAR(bottom.green(), 128, 3);
    EXPECT_EQ(bottom.blue(), 255);
    const QColor plotCentre = image.pixelColor(chart.axisRect()->rect().center());
    EXPECT_GT(plotCentre.blue(), plotCentre.red());
}

TEST_P(ChartWindowTest, ShowingTwiceKeepsOneWindowAndBringsItToTheFront)
{
    const int windowsBefore = int(QApplication::topLevelWidgets().size());
    show();
    EXPECT_FALSE(press(GetParam().window == 2 ? "Button5" : "Button2"));
    show();
    EXPECT_EQ(QApplication::topLevelWidgets().size(), windowsBefore);
    EXPECT_TRUE(shown().isVisible());
    EXPECT_TRUE(QTest::qWaitForWindowActive(&shown(), 1000));
}

TEST_P(ChartWindowTest, KeepsWhatWasAddedWhileHiddenAndAfterClosing)
{
    fill();
    show();
    const Points shownFirst = points(shown());
    const QStringList listedFirst = lines(shown(), "Memo1");
    EXPECT_EQ(int(shownFirst.size()), GetParam().pointsPerPress);
    EXPECT_EQ(listedFirst.size(), 1 + GetParam().pointsPerPress);

    shown().close();
    EXPECT_FALSE(shown().isVisible());
    EXPECT_TRUE(form1.isVisible());
    show();
    EXPECT_EQ(points(shown()), shownFirst);
    EXPECT_EQ(lines(shown(), "Memo1"), listedFirst);
}

TEST_P(ChartWindowTest, SecondPressWithTheSameEntriesPutsEachPointAfterItsTwin)
{
    fill();
    const Points once = points(shown());
    fill();
    const Points twice = points(shown());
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
    qtdisplay::LineList& memo() { return control<qtdisplay::LineList>(window(GetParam().window), GetParam().memo); }
    QStringList listed() { return lines(window(GetParam().window), GetParam().memo); }
    void fill() { EXPECT_FALSE(press(GetParam().filledBy)); }
};

TEST_P(ListTest, TakesTypingWhereTheUserMayTypeAndPressesAppendAfterIt)
{
    const QString before = testsupport::textInView(memo());
    memo().moveCursor(QTextCursor::End);
    QTest::keyClick(&memo(), Qt::Key_Return);
    QTest::keyClicks(&memo(), "note");
    const QStringList expected = qtdisplay::TextLines::linesOf(GetParam().typable ? before + "\nnote" : before);
    EXPECT_EQ(listed(), expected);

    fill();
    const QStringList after = listed();
    EXPECT_EQ(after.mid(0, int(expected.size())), expected);
    EXPECT_EQ(after.size(), expected.size() + GetParam().linesPerPress);
}

TEST_P(ListTest, TwoPressesListTwoIdenticalRunsAfterTheFirstLine)
{
    fill();
    fill();
    const QStringList listed = this->listed();
    const int run = GetParam().linesPerPress;
    ASSERT_EQ(listed.size(), 1 + 2 * run);
    EXPECT_EQ(listed.front(), GetParam().firstLine);
    EXPECT_EQ(listed.mid(1, run), listed.mid(1 + run, run));
    EXPECT_FALSE(listed.at(1).isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Lists, ListTest, ::testing::ValuesIn(listCases), [](const auto& info) {
    return "Form" + std::to_string(info.param.window) + info.param.memo;
});

// The two chart windows of each line's sweep, the press that fills them, the
// entry of the section length and the line the Touchstone file names.
struct SweepFileCase {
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

const QString saveTouchstone = utf8("Сохранить как Touchstone…");

class SweepFileTest : public CoaxrectWindowsTest, public ::testing::WithParamInterface<SweepFileCase> {
protected:
    SweepFileTest()
    {
        for (int number : {GetParam().amplitude, GetParam().phase}) window(number).show();
    }

    QCustomPlot& chart(int number) { return control<QCustomPlot>(window(number), "Chart1"); }
    void fill() { EXPECT_FALSE(press(GetParam().press)); }

    QStringList savedLines(int number, const char* file)
    {
        const QString path = folder.filePath(file);
        const testsupport::SaveDialogAnswer answer(path);
        EXPECT_FALSE(testsupport::choose(chart(number), saveTouchstone)) << number;
        QFile saved(path);
        return saved.open(QIODevice::ReadOnly) ? QString::fromUtf8(saved.readAll()).split('\n', Qt::SkipEmptyParts)
                                               : QStringList();
    }

    QTemporaryDir folder;
};

TEST_P(SweepFileTest, BothChartsOfTheLineSaveOneFileWithRepeatedPressesWrittenOnce)
{
    fill();
    fill();
    for (int number : {GetParam().amplitude, GetParam().phase}) {
        QMenu* menu = testsupport::rightClick(chart(number));
        ASSERT_NE(menu, nullptr) << number;
        EXPECT_TRUE(testsupport::itemsOf(*menu).contains(saveTouchstone)) << number;
        menu->hide();
    }
    const QStringList fromK = savedLines(GetParam().amplitude, "k.s2p");
    EXPECT_EQ(savedLines(GetParam().phase, "phase.s2p"), fromK);
    ASSERT_EQ(fromK.size(), 3 + GetParam().points);
    EXPECT_EQ(fromK.mid(0, 3), QStringList({"! coaxrect", "! " + utf8(GetParam().line), "# HZ S MA R 50"}));
}

TEST_P(SweepFileTest, PressesWithAnotherLengthAreRefusedWithoutAFile)
{
    fill();
    type(GetParam().lengthEntry, "0.5");
    fill();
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
    EXPECT_FALSE(press("Button1"));
    EXPECT_FALSE(press("Button3"));
    const std::pair<const char*, QString> exact[] = {
        {"Label15", "10000000"},         {"Label16", "30000000000"}, {"Label27", "0"},
        {"Label29", "3.14159265358979"}, {"Label19", "6666666666.66667"}, {"Label20", "13043478260.8696"},
    };
    for (const auto& [label, text] : exact) EXPECT_EQ(caption(form1, label), text) << label;
    const std::pair<const char*, double> near[] = {{"Label28", 0.48014676948809}, {"Label23", 2.08471278942902},
                                                   {"Label24", 0.665548908831195}};
    for (const auto& [label, value] : near) EXPECT_NEAR(number(form1, label), value, 1e-9) << label;
}

TEST_F(CoaxrectWindowsTest, ResultsBeforeAnyCalculationAreZeros)
{
    EXPECT_FALSE(press("Button8"));
    EXPECT_TRUE(form6.isVisible());
    for (int label = 11; label <= 18; ++label)
        EXPECT_EQ(caption(form6, ("Label" + std::to_string(label)).c_str()), "0") << label;
    for (const char* memo : {"Memo1", "Memo2", "Memo3"}) EXPECT_EQ(lines(form6, memo), QStringList({memo, "0"}));
}

TEST_F(CoaxrectWindowsTest, ResultsOfTheDefaultRectangularPress)
{
    EXPECT_FALSE(press("Button3"));
    EXPECT_FALSE(press("Button8"));

    // Worked figures: 2a, 3e8 / 2a, 6.28 / 2a, sqrt(k^2 - g^2) with k = 6.28 / 0.045, 6.28 / h.
    const std::pair<const char*, double> values[] = {
        {"Label11", 28.90}, {"Label12", 136.52}, {"Label13", 0.046},    {"Label14", 0.2173},
        {"Label15", rectFmin}, {"Label16", rectFmax}, {"Label17", rectFmin}, {"Label18", 6.5217391e9},
    };
    for (auto [label, value] : values) EXPECT_NEAR(number(form6, label), value, value * 2e-3) << label;
    EXPECT_EQ(caption(form6, "Label17"), caption(form6, "Label15"));

    // The row belongs to the last point: its frequency is one step or less below the band's top.
    const Points amplitude = points(form4);
    ASSERT_FALSE(amplitude.empty());
    const QStringList frequency = lines(form6, "Memo1");
    ASSERT_EQ(frequency.size(), 2);
    EXPECT_EQ(frequency.back().toStdString(), common::formatNumber(amplitude.back().first));
    EXPECT_LT(amplitude.back().first, rectFmax);
    EXPECT_GE(amplitude.back().first, rectFmax - rectStep);
    EXPECT_NEAR(lines(form6, "Memo2").back().toDouble(), 2.23, 0.01);
    EXPECT_NEAR(lines(form6, "Memo3").back().toDouble(), 0.666, 0.001);
    EXPECT_EQ(lines(form6, "Memo3").back().toStdString(), common::formatNumber(amplitude.back().second));
}

TEST_F(CoaxrectWindowsTest, ThreeResultPressesAppendThreeIdenticalRows)
{
    EXPECT_FALSE(press("Button3"));
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(press("Button8"));
    for (const char* memo : {"Memo1", "Memo2", "Memo3"}) {
        const QStringList listed = lines(form6, memo);
        ASSERT_EQ(listed.size(), 4) << memo;
        EXPECT_EQ(listed.at(1), listed.at(2)) << memo;
        EXPECT_EQ(listed.at(1), listed.at(3)) << memo;
    }
}

TEST_F(CoaxrectWindowsTest, ResultsAfterAFailedCalculationShowWhatItLeft)
{
    EXPECT_FALSE(press("Button3"));
    EXPECT_FALSE(press("Button8"));
    const QString oldH = caption(form6, "Label11");
    const QString oldGuideWavelength = caption(form6, "Label14");

    // A narrower guide cuts off the lower band limit: the critical wavelength,
    // frequency and transverse wave number are new, the rest stays.
    type("Edit9", "20e-3");
    const auto shown = press("Button3");
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->text, "Invalid floating point operation.");
    EXPECT_FALSE(press("Button8"));

    EXPECT_NEAR(number(form6, "Label13"), 0.04, 1e-12);
    EXPECT_NEAR(number(form6, "Label18"), 7.5e9, 1e-3);
    EXPECT_NEAR(number(form6, "Label12"), 157, 1e-9);
    EXPECT_EQ(caption(form6, "Label11"), oldH);
    EXPECT_EQ(caption(form6, "Label14"), oldGuideWavelength);
    for (const char* memo : {"Memo1", "Memo2", "Memo3"}) {
        const QStringList listed = lines(form6, memo);
        ASSERT_EQ(listed.size(), 3) << memo;
        EXPECT_EQ(listed.at(1), listed.at(2)) << memo;
    }
}

TEST_F(CoaxrectWindowsTest, ErrorBoxIsTitledAfterTheProgram)
{
    EXPECT_EQ(common::errorReportTitle(COAXRECT_PROGRAM), "Coaxrect");

    type("Edit6", "0");
    const auto shown = press("Button1");
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->title.toStdString(),
              common::errorReportTitle(QCoreApplication::applicationFilePath().toStdString()));
    EXPECT_EQ(shown->text, "Floating point division by zero.");
    EXPECT_EQ(shown->icon, QMessageBox::Critical);
    EXPECT_EQ(shown->buttons, QMessageBox::Ok);
    EXPECT_EQ(caption(form1, "Label15"), "Label15");
    EXPECT_TRUE(form1.isVisible());
}

TEST_F(CoaxrectWindowsTest, ClosingTheMainWindowEndsTheProgramClosingAnotherOnlyHidesIt)
{
    for (const char* button : {"Button2", "Button5", "Button4", "Button7", "Button8"}) press(button);
    bool hiddenBeforeTheEnd = false;
    bool mainClosed = false;
    QTimer::singleShot(0, [&] {
        form2.close();
        form6.close();
        QTimer::singleShot(50, [&] {
            hiddenBeforeTheEnd = !form2.isVisible() && !form6.isVisible() && form3.isVisible();
            mainClosed = true;
            form1.close();
        });
    });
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
    QRect ink;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) != background) ink |= QRect(x, y, 1, 1);
    return ink.translated(label->pos());
}

// After every window has been filled, so that the value labels hold numbers.
TEST_F(CoaxrectWindowsTest, NoControlOverlapsAnotherOrIsCutOffInAnyWindow)
{
    for (const char* button : {"Button1", "Button3", "Button8"}) EXPECT_FALSE(press(button));
    std::vector<QWidget*> parents;
    for (int number = 1; number <= 6; ++number) parents.push_back(&window(number));
    parents.push_back(&control<QGroupBox>(form6, "GroupBox1"));
    for (QWidget* parent : parents) {
        const QString where = parent->objectName() + " ";
        const QList<QWidget*> children = parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
        for (QWidget* a : children) {
            const std::string name = (where + a->objectName()).toStdString();
            EXPECT_TRUE(parent->contentsRect().contains(a->geometry())) << name;
            if (auto* label = qobject_cast<QLabel*>(a)) {
                EXPECT_GE(label->width(), label->sizeHint().width()) << name;
                EXPECT_GE(label->height(), label->sizeHint().height()) << name;
            }
            for (QWidget* b : children) {
                if (a < b) {
                    EXPECT_FALSE(paintedArea(*a).intersects(paintedArea(*b)))
                        << name << " and " << b->objectName().toStdString();
                }
            }
        }
    }
}

// Run by its own test with a Russian locale in the environment.
class RussianLocaleTest : public CoaxrectWindowsTest {
protected:
    void SetUp() override
    {
        if (QLocale::system().decimalPoint() != ",") GTEST_SKIP() << "needs LC_ALL=ru_RU.UTF-8";
        qtdisplay::readRegionalSettings();
    }
    void TearDown() override { common::setDecimalSeparator('.'); }
};

TEST_F(RussianLocaleTest, LabelsAndListsShowTheComma)
{
    EXPECT_FALSE(press("Button3"));
    EXPECT_EQ(caption(form1, "Label19"), "6666666666,66667");
    EXPECT_EQ(caption(form1, "Label20"), "13043478260,8696");
    EXPECT_EQ(lines(form1, "Memo2").at(1), "6666666666,66667");
    EXPECT_TRUE(lines(form4, "Memo1").at(1).startsWith("0,16")) << lines(form4, "Memo1").at(1).toStdString();
    EXPECT_FALSE(press("Button8"));
    EXPECT_EQ(caption(form6, "Label15"), "6666666666,66667");
}

TEST_F(RussianLocaleTest, EntriesStillTakeTheFullStopOnly)
{
    type("Edit5", "10.0e-3");
    EXPECT_FALSE(press("Button1"));
    EXPECT_EQ(caption(form1, "Label16"), "30000000000");

    type("Edit5", "10,0e-3");
    const auto shown = press("Button1");
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->text, "'10,0e-3' is not a valid floating point value.");
}

TEST_F(RussianLocaleTest, LocaleChangeReadsTheSeparatorAgain)
{
    common::setDecimalSeparator('.');
    QEvent change(QEvent::LocaleChange);
    QApplication::sendEvent(&form1, &change);
    EXPECT_EQ(common::decimalSeparator(), ',');
}

} // namespace
