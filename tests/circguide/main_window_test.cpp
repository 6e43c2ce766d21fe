/*
 * Drives the circular waveguide window as a user would and checks what it shows, speaks and saves.
 * A fixture builds a shown window over its own state and a probe that finds controls by object
 * name. The tests type entries, press a button or trigger a menu action, and then read the lists,
 * the charts, any error box or a saved file. A press that shows no message box yields an empty
 * result, which is why many tests expect false from it. Derived fixtures add the exit commands, a
 * temporary folder for chart files and a Russian locale.
 */
#include "circguide/window/tform1.hpp"

#include "common/number_display.hpp"
#include "qtdisplay/mode_marks.hpp"
#include "qtdisplay/text_lines.hpp"
#include "support/chart_menu_driver.hpp"
#include "support/message_box_catcher.hpp"
#include "support/russian_locale.hpp"
#include "support/spoken_captions.hpp"
#include "support/window_probe.hpp"

#include <qcustomplot.h>

#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolTip>

#include <gtest/gtest.h>

#include <cmath>

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

using circguide::TForm1;
using testsupport::Points;

const char* const editNames[] = {"Edit1", "Edit2", "Edit3", "Edit4", "Edit5"};
const char* const memoNames[] = {"Memo1", "Memo2", "Memo4"};

// GoogleTest builds a new fixture object for each test, so no entry, curve or chosen metal carries
// over from one test to the next.
class MainWindowTest : public ::testing::Test {
protected:
    // Several checks need a window that is on screen: the exit test, for one, would pass without
    // any command if the window had not been visible first.
    MainWindowTest() { window.show(); }

    // The wavelengths 0.03 and 0.02 m give a band from 3e8 / 0.03 = 1e10 Hz to 3e8 / 0.02 = 1.5e10
    // Hz, which the expected points, modes and file lines further down rely on. The numbers use a
    // full stop, so a test under the Russian locale types its own entries instead.
    void typeWorkedExample()
    {
        const std::pair<const char*, const char*> entries[] = {
            {"Edit1", "1"}, {"Edit2", "10"}, {"Edit5", "1"}, {"Edit3", "0.03"}, {"Edit4", "0.02"}};
        for (auto [name, text] : entries) probe.type(name, text);
        probe.control<QComboBox>("ComboBox1").setCurrentIndex(0);
    }

    // Members are built in this order and destroyed in reverse: the window is constructed from the
    // state and the probe from the window, so moving one above what it takes would hand over an
    // object that does not exist yet.
    circguide::CircState state;
    TForm1 window{state};
    const testsupport::WindowProbe probe{window};
};

// The message quotes the refused text as it was typed, so an empty entry leaves nothing between
// the quotes.
const QString invalidEmptyEntry = "'' is not a valid floating point value.";

TEST_F(MainWindowTest, StartsOnTheEntriesWithEverythingEmpty)
{
    EXPECT_EQ(probe.control<QTabWidget>("PageControl1").currentWidget()->objectName(), "TabSheet1");
    EXPECT_EQ(probe.control<QTabWidget>("PageControl2").currentWidget()->objectName(), "TabSheet3");
    for (const char* edit : editNames) EXPECT_EQ(probe.control<QLineEdit>(edit).text(), "") << edit;
    // Qt uses index -1 for a combo box with nothing chosen, which is a different state from index
    // 0, the first metal.
    EXPECT_EQ(probe.control<QComboBox>("ComboBox1").currentIndex(), -1);
    EXPECT_EQ(probe.control<QComboBox>("ComboBox1").currentText(), "");
    EXPECT_TRUE(probe.points("Chart1").empty());
    EXPECT_TRUE(probe.points("Chart2").empty());
    // Until the first press each list holds a single line, its own object name.
    for (const char* memo : memoNames) EXPECT_EQ(probe.lines(memo), QStringList{memo});
}

TEST_F(MainWindowTest, TextsKeepTheirTrailingBlanks)
{
    // The comparisons are exact, so trimming a caption or retyping it without its last blank fails
    // here.
    EXPECT_EQ(window.windowTitle(), QString::fromUtf8("РГР №2 ЖЕЛВИ. Ивдолина Таресса.  ГТМ-71-52 "));
    EXPECT_EQ(probe.control<QPushButton>("Button2").text(), QString::fromUtf8("Очистить "));
    EXPECT_EQ(probe.control<QComboBox>("ComboBox1").itemText(1), QString::fromUtf8("Латунь "));
    EXPECT_EQ(probe.chartText("Chart1", 0), QString::fromUtf8("К(t)"));
    EXPECT_EQ(probe.chartText("Chart2", 0), QString::fromUtf8("Угол "));
    EXPECT_EQ(probe.chartText("Chart1", 2), "f");
}

// Each entry, list and chart by the caption beside or above it, the charts by
// their titles as drawn; the metal box keeps its caption once a metal is chosen.
TEST_F(MainWindowTest, ScreenReaderSpeaksEveryEntryListAndChartByItsCaption)
{
    const testsupport::Captions captions = {
        {"Edit1", "Длина отрезка (м)"},
        {"Edit2", "Радиус"},
        {"Edit5", "Амплитуда поля (В/м)"},
        {"ComboBox1", "Материал стенок"},
        {"ComboBox1/QLineEdit", "Материал стенок"},
        {"Edit3", "Длина волны максимальная"},
        {"Edit4", "Длина волны минимальная"},
        {"Chart1", "К(t)"},
        {"Chart2", "Угол "},
        {"Memo1", "Частота (Гц)"},
        {"Memo2", "Амплитуда"},
        {"Memo4", "Фаза"},
    };
    EXPECT_TRUE(testsupport::spokenAsCaptioned(window, captions)) << "nothing chosen";
    probe.control<QComboBox>("ComboBox1").setCurrentIndex(1);
    EXPECT_TRUE(testsupport::spokenAsCaptioned(window, captions)) << "brass chosen";
}

TEST_F(MainWindowTest, TabOrderFollowsTheForm)
{
    const char* const order[] = {"Button1", "BitBtn1", "Edit1", "Edit2", "Edit3",
                                 "Edit4", "Edit5", "ComboBox1", "Button2"};
    // The walk starts at the first expected control and not at the head of the focus chain, so it
    // does not matter which widget Qt puts first. Each round checks one name and then moves on;
    // the move after the last name is made but not checked.
    QWidget* widget = &probe.control<QWidget>(order[0]);
    for (const char* next : order) {
        EXPECT_EQ(widget->objectName(), next);
        // Skip what cannot take the focus and the unnamed inner parts of controls.
        do widget = widget->nextInFocusChain();
        while (widget->focusPolicy() == Qt::NoFocus || widget->objectName().isEmpty());
    }
}

TEST_F(MainWindowTest, NoControlOverlapsAnotherOrLeavesItsTab)
{
    for (const char* sheet : {"TabSheet1", "TabSheet5"}) {
        const QWidget& page = probe.control<QWidget>(sheet);
        // Nested widgets are left out because they lie inside their parents and would count as
        // overlaps.
        const QList<QWidget*> children = page.findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
        for (QWidget* a : children) {
            // A child's geometry is given in its parent's coordinates, the same system as the
            // page's rect, so the two compare directly.
            EXPECT_TRUE(page.rect().contains(a->geometry())) << a->objectName().toStdString();
            if (auto* label = qobject_cast<QLabel*>(a); label && !label->text().isEmpty()) {
                // A label narrower than its size hint would cut its text off.
                EXPECT_GE(label->width(), label->sizeHint().width()) << a->objectName().toStdString();
            }
            for (QWidget* b : children) {
                // Comparing the addresses takes each pair in one order only and keeps a widget
                // from being compared with itself.
                if (a < b) {
                    EXPECT_FALSE(a->geometry().intersects(b->geometry()))
                        << a->objectName().toStdString() << " and " << b->objectName().toStdString();
                }
            }
        }
    }
}

TEST_F(MainWindowTest, CalculateWithEmptyFieldsReportsTheLengthEntry)
{
    const auto shown = probe.press("Button1");
    // This has to be an assertion that stops the test, because the lines below read through the
    // optional.
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->text, invalidEmptyEntry);
    EXPECT_EQ(shown->icon, QMessageBox::Critical);
    // The lists have lost even the line they started with, so a press empties them also when it
    // then fails on an entry.
    for (const char* memo : memoNames) EXPECT_TRUE(probe.lines(memo).isEmpty()) << memo;
    EXPECT_TRUE(probe.points("Chart1").empty());
    EXPECT_TRUE(probe.points("Chart2").empty());
}

TEST_F(MainWindowTest, WorkedExampleFillsChartsAndLists)
{
    typeWorkedExample();
    EXPECT_FALSE(probe.press("Button1"));

    const Points amplitude = probe.points("Chart1");
    const Points phase = probe.points("Chart2");
    // Both sizes are asserted first because front() and back() need a point and the loop indexes
    // the phase by the amplitude's count.
    ASSERT_EQ(amplitude.size(), 21u);
    ASSERT_EQ(phase.size(), 21u);
    // Worked out apart, as in the sweep's own tests.
    EXPECT_EQ(amplitude.front(), std::make_pair(1e10, 0.9828649485793054));
    // The pairs compare with exact equality, so a change in the order of the floating-point
    // operations that moves the last digit is enough to fail.
    EXPECT_EQ(amplitude.back(), std::make_pair(1.5e10, 0.99206652022907871));
    EXPECT_EQ(phase.front().second, 5.6126151906747772);
    for (std::size_t i = 0; i < amplitude.size(); ++i) {
        // Reads the line with the current point's index from a list, so each row of the three
        // lists is tied to the same point of the charts.
        const auto line = [&](const char* memo) { return probe.lines(memo).at(int(i)).toStdString(); };
        EXPECT_EQ(line("Memo1"), common::formatNumber(amplitude[i].first));
        EXPECT_EQ(line("Memo2"), common::formatNumber(amplitude[i].second));
        EXPECT_EQ(line("Memo4"), common::formatNumber(phase[i].second));
        EXPECT_EQ(phase[i].first, amplitude[i].first);
    }
    // The loop reads just the first 21 lines; this catches a line too many.
    EXPECT_EQ(probe.lines("Memo1").size(), 21);
}

TEST_F(MainWindowTest, ClearEmptiesEntriesAndChartsButKeepsListsAndMetal)
{
    typeWorkedExample();
    probe.press("Button1");
    EXPECT_FALSE(probe.press("Button2"));

    for (const char* edit : editNames) EXPECT_EQ(probe.control<QLineEdit>(edit).text(), "") << edit;
    EXPECT_TRUE(probe.points("Chart1").empty());
    EXPECT_TRUE(probe.points("Chart2").empty());
    // The lists keep the finished calculation's 21 lines although the charts that showed the same
    // numbers are empty.
    for (const char* memo : memoNames) EXPECT_EQ(probe.lines(memo).size(), 21) << memo;
    EXPECT_EQ(probe.control<QComboBox>("ComboBox1").currentIndex(), 0);

    // The metal is still chosen, so this press fails on the emptied entries, which shows that they
    // are read again and not remembered from the press before.
    const auto shown = probe.press("Button1");
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->text, invalidEmptyEntry);
}

TEST_F(MainWindowTest, MenuItemsNamedCalculateCalculate)
{
    for (const char* action : {"N2", "N4"}) {
        // The second round types into fields that are already filled, so typing has to replace the
        // text: 0.03 added to 0.03 would read 0.030.03, which is no number.
        typeWorkedExample();
        EXPECT_FALSE(probe.trigger(action)) << action;
        // Still 21 in the second round, so a calculation replaces the lists' lines; adding to them
        // would give 42.
        EXPECT_EQ(probe.lines("Memo1").size(), 21) << action;
    }
}

TEST_F(MainWindowTest, CalculateFromTheMenuReportsErrorsToo)
{
    const auto shown = probe.trigger("N2");
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->text, invalidEmptyEntry);
}

TEST_F(MainWindowTest, RightClickOffersCalculateAndExit)
{
    QWidget& label = probe.control<QWidget>("Label2");
    // The event carries the same point twice, in the label's own coordinates and in the screen's.
    // It goes to a label, so the menu must open over a control and not just over bare window.
    QContextMenuEvent click(QContextMenuEvent::Mouse, QPoint(1, 1), label.mapToGlobal(QPoint(1, 1)));
    QApplication::sendEvent(&label, &click);

    // The window may own several menus, so the open one is picked by its visibility. This needs
    // the menu to be open when sendEvent returns; a handler that waited for the menu to close
    // would hold the test up there.
    QMenu* popup = nullptr;
    for (QMenu* menu : window.findChildren<QMenu*>())
        if (menu->isVisible()) popup = menu;
    ASSERT_NE(popup, nullptr);
    QStringList items;
    for (QAction* action : popup->actions()) items << action->text();
    EXPECT_EQ(items, QStringList({QString::fromUtf8("Расчет"), QString::fromUtf8("Выход")}));
    popup->close();
}

// The parameter comes from WithParamInterface because MainWindowTest is already a Test;
// TestWithParam would bring in that base a second time.
class ExitCommandTest : public MainWindowTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(ExitCommandTest, ClosesTheMainWindow)
{
    // Checks first that the program's global pointer refers to this fixture's window, the one
    // whose visibility is read at the end.
    ASSERT_EQ(circguide::Form1, &window);
    const QString name = GetParam();
    // The parameters mix buttons and menu actions: a name that finds no push button is looked up
    // as an action and triggered.
    if (auto* button = window.findChild<QPushButton*>(name)) button->click();
    else probe.control<QAction>(GetParam()).trigger();
    EXPECT_FALSE(window.isVisible());
}

INSTANTIATE_TEST_SUITE_P(Commands, ExitCommandTest, ::testing::Values("BitBtn1", "N3", "N5"));

class ChartFileTest : public MainWindowTest {
protected:
    // What the chart's menu item saves, the dialog answered with a file in the folder.
    QByteArray saveFrom(const char* chart, const char* item, const char* file)
    {
        const QString path = folder.filePath(file);
        // The answer needs a name so that it lives until the function returns; an unnamed
        // temporary would be destroyed before the menu item opens its dialog.
        const testsupport::SaveDialogAnswer answer(path);
        EXPECT_FALSE(testsupport::choose(probe.control<QCustomPlot>(chart), QString::fromUtf8(item))) << chart;
        QFile saved(path);
        // A file that is missing or cannot be read comes back as an empty array, so the caller's
        // comparison of lines or sizes fails instead of the helper.
        return saved.open(QIODevice::ReadOnly) ? saved.readAll() : QByteArray();
    }

    // Dropping the empty parts removes the piece after the last line end, so the result's size is
    // the number of lines with text.
    QStringList savedSweepLines(const char* chart, const char* file)
    {
        return QString::fromUtf8(saveFrom(chart, "Сохранить как Touchstone…", file)).split('\n', Qt::SkipEmptyParts);
    }

    // The folder and the files in it are deleted with the fixture, so each test can choose its
    // file names freely.
    QTemporaryDir folder;
};

TEST_F(ChartFileTest, BothChartsSaveOneTouchstoneFileNamingTheEntriesOfThePress)
{
    typeWorkedExample();
    EXPECT_FALSE(probe.press("Button1"));
    // Typed after the press: not what the charts show.
    QTest::keyClicks(&probe.control<QLineEdit>("Edit1"), "5");
    probe.control<QComboBox>("ComboBox1").setCurrentIndex(2);

    const QStringList fromK = savedSweepLines("Chart1", "k.s2p");
    // One file holds both K and the phase, so it must not matter which of the two charts it is
    // saved from.
    EXPECT_EQ(savedSweepLines("Chart2", "phase.s2p"), fromK);
    const QStringList header = {
        "! circguide",
        QString::fromUtf8("! Круглый волновод"),
        QString::fromUtf8("! Длина отрезка (м): 1"),
        QString::fromUtf8("! Радиус (мм): 10"),
        QString::fromUtf8("! Амплитуда поля (В/м): 1"),
        QString::fromUtf8("! Материал стенок: Медь"),
        QString::fromUtf8("! Длина волны максимальная (м): 0.03"),
        QString::fromUtf8("! Длина волны минимальная (м): 0.02"),
        QString::fromUtf8("! Высшие типы волн в полосе:"),
    };
    // The modes in the band of 10 to 15 GHz, their cutoffs from mpmath's Bessel zeros.
    const std::pair<const char*, double> modes[] = {{"TM01", 11482196243.430185}, {"TE21", 14582907135.034672}};
    // Here 9 header lines, 2 modes, the formula, the option line and 21 points make 34. Asserting
    // the count keeps the indexing below within the list.
    ASSERT_EQ(fromK.size(), header.size() + 2 + 2 + 21);
    EXPECT_EQ(fromK.mid(0, header.size()), header);
    for (int i = 0; i < 2; ++i) {
        const QString line = fromK.at(header.size() + i);
        const QString start = QString::fromUtf8("! %1 fкр ").arg(modes[i].first);
        ASSERT_TRUE(line.startsWith(start) && line.endsWith(QString::fromUtf8(" Гц"))) << line.toStdString();
        // Cuts the number out between the start and the last three characters, the blank and the
        // two letters of the unit. The relative tolerance of 1e-9 is about 11 Hz for TM01.
        EXPECT_NEAR(line.mid(start.size()).chopped(3).toDouble(), modes[i].second, 1e-9 * modes[i].second);
    }
    EXPECT_EQ(fromK.at(header.size() + 2), QString::fromUtf8("! S21=K*exp(-j*фаза)"));
    EXPECT_EQ(fromK.at(header.size() + 3), "# HZ S MA R 50");
    // The first point worked out apart: K, and minus the phase in degrees.
    EXPECT_EQ(fromK.at(header.size() + 4),
              "10000000000 0 0 0.9828649485793054 -321.57916245667855 0.9828649485793054 -321.57916245667855 0 0");
}

TEST_F(ChartFileTest, EachDialogOffersTheNameOfWhatItSaves)
{
    typeWorkedExample();
    EXPECT_FALSE(probe.press("Button1"));
    const char* offers[][3] = {{"Chart1", "Сохранить рисунок…", "АЧХ.png"},
                               {"Chart2", "Сохранить данные…", "ФЧХ.csv"},
                               {"Chart2", "Сохранить как Touchstone…", "Круглый волновод.s2p"}};
    for (const auto& [chart, item, offered] : offers) {
        // A new answer in each round keeps its list of questions to that round's dialog, so
        // exactly one is expected.
        const testsupport::SaveDialogAnswer cancelled("");
        EXPECT_FALSE(testsupport::choose(probe.control<QCustomPlot>(chart), QString::fromUtf8(item))) << item;
        ASSERT_EQ(cancelled.questions().size(), 1u) << item;
        // Only the last part of the path is compared, so the folder in which the dialog starts is
        // left open.
        EXPECT_EQ(QFileInfo(cancelled.questions().front().start).fileName(), QString::fromUtf8(offered));
    }
}

TEST_F(ChartFileTest, AfterClearingTheTouchstoneFileNamesNoEntries)
{
    typeWorkedExample();
    EXPECT_FALSE(probe.press("Button1"));
    EXPECT_FALSE(probe.press("Button2"));
    // Four lines remain: two naming the program and the line, the formula and the option line. The
    // entries, the modes and the points went with the curves.
    EXPECT_EQ(savedSweepLines("Chart2", "cleared.s2p"),
              QStringList({"! circguide", QString::fromUtf8("! Круглый волновод"),
                           QString::fromUtf8("! S21=K*exp(-j*фаза)"), "# HZ S MA R 50"}));
}

// Each chart's data under its own header, each line as the lists show it.
TEST_F(ChartFileTest, EachChartSavesItsPointsUnderItsOwnHeader)
{
    typeWorkedExample();
    EXPECT_FALSE(probe.press("Button1"));
    // Pairs each chart with the list that shows its values; Memo1 holds the frequencies for both.
    const std::pair<const char*, const char*> charts[] = {{"Chart1", "Memo2"}, {"Chart2", "Memo4"}};
    const QStringList headers = {"\xEF\xBB\xBF" + QString::fromUtf8("Частота (Гц),K"),
                                 "\xEF\xBB\xBF" + QString::fromUtf8("Частота (Гц),Фаза (рад)")};
    for (int i = 0; i < 2; ++i) {
        const auto [chart, values] = charts[i];
        const std::string file = std::string(chart) + ".csv";
        const QStringList saved = QString::fromUtf8(saveFrom(chart, "Сохранить данные…", file.c_str())).split("\r\n");
        // The header, 21 points and the empty piece after the last line end make 23 parts; unlike
        // the Touchstone helper, this split keeps empty parts.
        ASSERT_EQ(saved.size(), 1 + 21 + 1) << chart; // the last line ends too
        EXPECT_EQ(saved.front().toUtf8(), headers[i].toUtf8()) << chart;
        for (int line = 0; line < 21; ++line)
            EXPECT_EQ(saved.at(1 + line), probe.lines("Memo1").at(line) + "," + probe.lines(values).at(line))
                << chart << line;
    }
}

// The hover text and the three frequency ticks that the program's chart looks set.
TEST_F(MainWindowTest, ChartsKeepTheirHoverTextAndFrequencyTicks)
{
    typeWorkedExample();
    EXPECT_FALSE(probe.press("Button1"));
    // The outer tab here and the inner one in the loop are brought to the front, so that the chart
    // is laid out at its real size before its coordinates are turned into pixels.
    probe.control<QTabWidget>("PageControl1").setCurrentWidget(&probe.control<QWidget>("TabSheet2"));
    const std::pair<const char*, const char*> charts[] = {{"Chart1", "Memo2"}, {"Chart2", "Memo4"}};
    for (auto [name, values] : charts) {
        QCustomPlot& chart = probe.control<QCustomPlot>(name);
        probe.control<QTabWidget>("PageControl2").setCurrentWidget(chart.parentWidget());
        // Redraws at once, so that the axes have their final ranges and places when coordToPixel
        // uses them.
        chart.replot();
        EXPECT_EQ(chart.xAxis->ticker()->tickCount(), 3) << name;
        const QCPGraphData& middle = *(chart.graph(0)->data()->constBegin() + 10);
        // The cast drops the fraction of a pixel, so the cursor may stand slightly off the point
        // and the chart must still pick it.
        const QPoint at(int(chart.xAxis->coordToPixel(middle.key)), int(chart.yAxis->coordToPixel(middle.value)));
        QMouseEvent move(QEvent::MouseMove, at, chart.mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(&chart, &move);
        const QString value = probe.lines(values).at(10);
        // K's read-out adds its level in dB.
        const QString level = QString::asprintf(" (%.3f дБ)", 20 * std::log10(value.toDouble())).replace('-', u'−');
        // A K below 1 has a negative level, written with the minus sign and not a hyphen: the
        // sweep's first value, 0.98286, would read (−0.150 дБ). The phase is shown as the bare
        // number.
        const QString shownValue = name == std::string("Chart1") ? "K = " + value + level : value;
        EXPECT_EQ(QToolTip::text(), "f = " + probe.lines("Memo1").at(10) + "\n" + shownValue) << name;
    }
}

// The line below the charts: a dash before any calculation, then the
// critical frequency and the first higher modes, inside the tab and clear of
// the charts, spoken with what it is.
TEST_F(MainWindowTest, TheModesLineStandsBelowTheChartsInsideTheirTab)
{
    QLabel& line = probe.control<QLabel>("ModesLine");
    EXPECT_EQ(line.text(), QString::fromUtf8("—"));
    typeWorkedExample();
    EXPECT_FALSE(probe.press("Button1"));
    probe.control<QTabWidget>("PageControl1").setCurrentWidget(&probe.control<QWidget>("TabSheet2"));
    // Unlike the Touchstone comments, this line also names modes above the band: 18.30 GHz lies
    // beyond the upper edge of 15 GHz.
    EXPECT_EQ(line.text(),
              QString::fromUtf8("Fкр TE11: 8.790 ГГц; высшие типы: TM01 11.48, TE21 14.58, TE01/TM11 18.30 ГГц"));
    // The spoken name contains the shown text, so it has to be set again whenever the text
    // changes.
    EXPECT_EQ(line.accessibleName(), QString::fromUtf8("Критическая частота и высшие типы волн: ") + line.text());

    const QWidget& page = probe.control<QWidget>("TabSheet2");
    const QWidget& charts = probe.control<QWidget>("PageControl2");
    EXPECT_TRUE(page.rect().contains(line.geometry()));
    EXPECT_GE(line.width(), line.sizeHint().width());
    // Both geometries are relative to the parent, so this comparison has a meaning only while the
    // line and the tab control share one.
    EXPECT_FALSE(line.geometry().intersects(charts.geometry()));
}

// "Очистить " takes the marks away with the curves; a press brings them back.
TEST_F(MainWindowTest, ClearingTakesTheMarksAwayWithTheCurves)
{
    typeWorkedExample();
    EXPECT_FALSE(probe.press("Button1"));
    probe.control<QTabWidget>("PageControl1").setCurrentWidget(&probe.control<QWidget>("TabSheet2"));
    QCustomPlot& chart = probe.control<QCustomPlot>("Chart1");
    chart.replot();
    // Searches the layers for the first marks item and counts its modes. It gives 0 both when
    // there is no such item and when the item is empty, so the check after clearing accepts
    // either.
    const auto marksOf = [&chart] {
        for (int i = 0; i < chart.layerCount(); ++i)
            for (QCPLayerable* item : chart.layer(i)->children())
                if (auto* marks = dynamic_cast<qtdisplay::ModeMarks*>(item)) return marks->modes().size();
        return std::size_t{0};
    };
    // TM01 and TE21 lie in the band, so at least these two are marked.
    EXPECT_GE(marksOf(), 2u);
    EXPECT_FALSE(probe.press("Button2"));
    chart.replot();
    EXPECT_EQ(marksOf(), 0u);
    EXPECT_TRUE(probe.points("Chart1").empty());
}

// Run by its own test with a Russian locale in the environment.
class RussianLocaleTest : public testsupport::RussianLocale<MainWindowTest> {};

TEST_F(RussianLocaleTest, EntriesAndListsUseTheComma)
{
    const std::pair<const char*, const char*> entries[] = {
        {"Edit1", "1"}, {"Edit2", "10"}, {"Edit5", "1"}, {"Edit3", "0,03"}, {"Edit4", "0,02"}};
    // Typed here and not by typeWorkedExample, whose full stops this locale refuses.
    for (auto [name, text] : entries) probe.type(name, text);
    probe.control<QComboBox>("ComboBox1").setCurrentIndex(0);
    EXPECT_FALSE(probe.press("Button1"));
    ASSERT_EQ(probe.lines("Memo2").size(), 21);
    // The list shows 15 significant digits, so 0.9828649485793054 loses its last 4, and the comma
    // takes the place of the full stop.
    EXPECT_EQ(probe.lines("Memo2").front(), "0,982864948579305");
}

TEST_F(RussianLocaleTest, FullStopIsRefused)
{
    probe.control<QLineEdit>("Edit1").setText("0.5");
    const auto shown = probe.press("Button1");
    ASSERT_TRUE(shown);
    // The other entries are empty and would be refused too; that the message quotes 0.5 shows that
    // Edit1 is read first.
    EXPECT_EQ(shown->text, "'0.5' is not a valid floating point value.");
}

TEST_F(RussianLocaleTest, LocaleChangeReadsTheSeparatorAgain)
{
    EXPECT_TRUE(testsupport::readsTheSeparatorAgainOnALocaleChange(window));
}

} // namespace
