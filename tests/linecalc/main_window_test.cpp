#include "linecalc/window/line_tab.hpp"
#include "linecalc/window/main_window.hpp"

#include "common/number_display.hpp"
#include "common/system_reason.hpp"
#include "linecalc/calc/typed_entry.hpp"
#include "qtdisplay/application_start.hpp"
#include "support/chart_menu_driver.hpp"
#include "support/full_file_system.hpp"
#include "support/message_box_catcher.hpp"
#include "support/russian_locale.hpp"

#include <qcustomplot.h>

#include <QAccessible>
#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QSpinBox>
#include <QTableView>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QToolTip>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <optional>
#include <set>
#include <tuple>

namespace {

using namespace linecalc;

QString utf8(const char* text) { return QString::fromUtf8(text); }

// Each test starts as a first start does: nothing kept from the one before.
struct NothingKept {
    NothingKept() { QSettings().clear(); }
};

class LinecalcWindowTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { qtdisplay::prepareApplication(); }

    // Room for all of a tab, as a large screen gives it: a click lands on what it is meant for.
    LinecalcWindowTest()
    {
        window.resize(1800, 1400);
        window.show();
    }

    LineTab& showTab(int index)
    {
        window.tabs().setCurrentIndex(index);
        return window.tab(index);
    }

    template <typename Widget>
    static Widget& part(LineTab& tab, const char* name)
    {
        auto* widget = tab.findChild<Widget*>(QString::fromLatin1(name));
        if (widget == nullptr) throw std::runtime_error(name);
        return *widget;
    }

    // Selects the text of an entry and types over it, as a user does.
    static void type(LineTab& tab, const char* entry, const char* text)
    {
        QLineEdit& edit = part<QLineEdit>(tab, entry);
        edit.setFocus();
        edit.selectAll();
        QTest::keyClick(&edit, Qt::Key_Delete);
        QTest::keyClicks(&edit, utf8(text));
    }

    static void choose(LineTab& tab, const char* list, const char* item)
    {
        QComboBox& box = part<QComboBox>(tab, list);
        const int index = box.findText(utf8(item));
        ASSERT_GE(index, 0) << item;
        box.setCurrentIndex(index);
    }

    // The result's label, found by the caption a screen reader names it by, before its value.
    static QLabel& result(LineTab& tab, const char* caption)
    {
        for (QLabel* label : tab.findChildren<QLabel*>())
            if (label->accessibleName() == utf8(caption) + QStringLiteral(": ") + label->text()) return *label;
        throw std::runtime_error(caption);
    }

    static double resultValue(LineTab& tab, const char* caption)
    {
        const std::optional<double> value = typedNumber(result(tab, caption).text().toStdString());
        if (!value) throw std::runtime_error(caption);
        return *value;
    }

    // What a user chooses for an air-filled copper line.
    static void airAndCopper(LineTab& tab)
    {
        choose(tab, "fillingList", "Воздух");
        choose(tab, "metalList", "Медь");
    }

    static QList<QPushButton*> applyButtons(LineTab& tab)
    {
        QList<QPushButton*> buttons;
        for (QPushButton* button : tab.findChildren<QPushButton*>())
            if (button->text() == utf8("Применить")) buttons.push_back(button);
        return buttons;
    }

    NothingKept nothingKept;
    MainWindow window;
};

TEST_F(LinecalcWindowTest, TitleAndTabsInRussian)
{
    EXPECT_EQ(window.windowTitle(), utf8("Расчёт линий передачи"));
    ASSERT_EQ(window.tabs().count(), 3);
    EXPECT_EQ(window.tabs().tabText(0), utf8("Коаксиальная линия"));
    EXPECT_EQ(window.tabs().tabText(1), utf8("Прямоугольный волновод"));
    EXPECT_EQ(window.tabs().tabText(2), utf8("Круглый волновод"));
}

// The tabs share one form, and the waveguides' results are as wide as the
// coaxial line's: a text that widens one tab beyond the others (the circular
// synthesis's radius range was one) makes the window scroll sideways and cut
// off its table and chart.
TEST_F(LinecalcWindowTest, NoTabIsWiderThanTheCoaxialOne)
{
    const int coaxWidth = showTab(0).minimumSizeHint().width();
    for (int index = 1; index < window.tabs().count(); ++index)
        EXPECT_LE(showTab(index).minimumSizeHint().width(), coaxWidth) << window.tabs().tabText(index).toStdString();
}

// Figures: python3 with mpmath, Z0 = eta0 / (2 pi) ln(b/a), alpha_c = Rs (1/a + 1/b) / (2 eta0 ln(b/a)).
TEST_F(LinecalcWindowTest, CoaxFiguresFollowTheTyping)
{
    LineTab& coax = showTab(0);
    type(coax, "firstEdit", "1.2");
    type(coax, "secondEdit", "4.4");
    type(coax, "frequencyEdit", "10");
    airAndCopper(coax);
    EXPECT_NEAR(resultValue(coax, "Волновое сопротивление Z0, Ом"), 77.9030479, 5e-6);
    EXPECT_NEAR(resultValue(coax, "Полные потери, дБ/м"), 0.245510443, 5e-8);
    EXPECT_TRUE(part<QLabel>(coax, "messageLabel").text().isEmpty());
}

// PTFE coax in copper at 10 GHz over 250 mm, as typed: the walls, the delay and the electrical
// length as tests/linecalc/line_quantities.py works them out from their definitions.
TEST_F(LinecalcWindowTest, WallsDelayAndElectricalLengthFollowTheTyping)
{
    LineTab& coax = showTab(0);
    choose(coax, "fillingList", "Фторопласт-4 (PTFE)");
    choose(coax, "metalList", "Медь");
    choose(coax, "lengthUnit", "мм");
    type(coax, "lengthEdit", "250");
    for (const auto& [caption, figure] : {std::pair{"Толщина скин-слоя, мкм", 0.66085493082817958},
                                          std::pair{"Поверхностное сопротивление Rs, Ом", 0.026089506949336113},
                                          std::pair{"Групповая задержка, нс/м", 4.8107297955627547},
                                          std::pair{"Задержка на длине L, нс", 1.2026824488906887},
                                          std::pair{"Электрическая длина βL, град", 4329.6568160064792},
                                          std::pair{"Электрическая длина L/λв", 12.026824488906887}})
        EXPECT_NEAR(resultValue(coax, caption), figure, 5e-7 * figure) << caption; // seven digits shown
    EXPECT_EQ(result(coax, "Групповая скорость, м/с").text(), utf8("2.078687·10⁸"));
}

TEST_F(LinecalcWindowTest, ChangingAUnitConvertsTheShownValue)
{
    LineTab& coax = showTab(0);
    const double z0 = resultValue(coax, "Волновое сопротивление Z0, Ом");
    choose(coax, "firstUnit", "мкм");
    EXPECT_EQ(part<QLineEdit>(coax, "firstEdit").text(), utf8("1200"));
    choose(coax, "secondUnit", "м");
    EXPECT_EQ(typedNumber(part<QLineEdit>(coax, "secondEdit").text().toStdString()), 0.0044);
    EXPECT_DOUBLE_EQ(resultValue(coax, "Волновое сопротивление Z0, Ом"), z0);
    choose(coax, "frequencyUnit", "МГц");
    EXPECT_EQ(part<QLineEdit>(coax, "frequencyEdit").text(), utf8("10000"));
}

TEST_F(LinecalcWindowTest, BadEntryIsMarkedAndTheLastResultsStayGreyed)
{
    LineTab& coax = showTab(0);
    const QString shown = result(coax, "Полные потери, дБ/м").text();
    type(coax, "secondEdit", "1");
    QLineEdit& b = part<QLineEdit>(coax, "secondEdit");
    EXPECT_TRUE(b.styleSheet().contains(QLatin1String("border")));
    EXPECT_EQ(part<QLabel>(coax, "messageLabel").text(),
              utf8("«Внутренний радиус внешнего проводника b»: значение должно быть больше радиуса внутреннего проводника."));
    EXPECT_FALSE(part<QGroupBox>(coax, "resultsBox").isEnabled());
    EXPECT_EQ(result(coax, "Полные потери, дБ/м").text(), shown);

    type(coax, "secondEdit", "4.4");
    EXPECT_TRUE(b.styleSheet().isEmpty());
    EXPECT_TRUE(part<QLabel>(coax, "messageLabel").text().isEmpty());
    EXPECT_TRUE(part<QGroupBox>(coax, "resultsBox").isEnabled());
}

TEST_F(LinecalcWindowTest, ListedMaterialShowsItsValuesAndOtherLetsThemBeTyped)
{
    LineTab& coax = showTab(0);
    choose(coax, "fillingList", "Фторопласт-4 (PTFE)");
    QLineEdit& eps = part<QLineEdit>(coax, "permittivityEdit");
    EXPECT_EQ(typedNumber(eps.text().toStdString()), 2.08);
    EXPECT_FALSE(eps.isEnabled());
    choose(coax, "fillingList", "Другой");
    EXPECT_TRUE(eps.isEnabled());
    type(coax, "permittivityEdit", "4");
    EXPECT_NEAR(resultValue(coax, "Эффективная проницаемость εэфф"), 4, 1e-12);
}

// Figures: python3 with mpmath, TE10 of a = 0.9 in, b = 0.4 in: Z_TE = k eta0 / beta,
// alpha_c = Rs (2 b pi^2 + a^3 k^2) / (a^3 b beta k eta0) (Pozar, Microwave Engineering).
TEST_F(LinecalcWindowTest, Wr90FiguresFollowTheTyping)
{
    LineTab& rect = showTab(1);
    choose(rect, "firstUnit", "дюйм");
    choose(rect, "secondUnit", "дюйм");
    type(rect, "firstEdit", "0.9");
    type(rect, "secondEdit", "0.4");
    airAndCopper(rect);
    EXPECT_NEAR(resultValue(rect, "Полные потери, дБ/м"), 0.108385337, 5e-8);
    EXPECT_NEAR(resultValue(rect, "Сопротивление волны Zв, Ом"), 498.974376, 5e-4);
}

// Both ways of copying: the button, and Ctrl+C while the results have the focus.
TEST_F(LinecalcWindowTest, CopyPutsTheResultsOnTheClipboard)
{
    LineTab& coax = showTab(0);
    const QString z0 = utf8("Волновое сопротивление Z0, Ом\t") + result(coax, "Волновое сопротивление Z0, Ом").text();
    QApplication::clipboard()->clear();
    QTest::mouseClick(&part<QPushButton>(coax, "copyButton"), Qt::LeftButton);
    EXPECT_TRUE(QApplication::clipboard()->text().contains(z0)) << QApplication::clipboard()->text().toStdString();

    QApplication::clipboard()->clear();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    QGroupBox& results = part<QGroupBox>(coax, "resultsBox");
    results.setFocus();
    QTest::keySequence(&results, QKeySequence::Copy);
    EXPECT_TRUE(QApplication::clipboard()->text().contains(z0)) << QApplication::clipboard()->text().toStdString();
}

TEST_F(LinecalcWindowTest, WaveguideTableListsTheLowestModesByCutoff)
{
    LineTab& rect = showTab(1);
    const QAbstractItemModel& modes = *part<QTableView>(rect, "modesView").model();
    ASSERT_EQ(modes.rowCount(), 10);
    EXPECT_EQ(modes.headerData(1, Qt::Horizontal).toString(), utf8("fкр, ГГц"));
    EXPECT_EQ(modes.index(0, 0).data().toString(), utf8("TE10"));
    EXPECT_EQ(modes.index(0, 2).data().toString(), utf8("да"));
    EXPECT_EQ(modes.index(1, 0).data().toString(), utf8("TE20"));
    EXPECT_EQ(modes.index(1, 2).data().toString(), utf8("нет"));
    // The fundamental's row says what its results say.
    EXPECT_EQ(modes.index(0, 4).data().toString(), result(rect, "Сопротивление волны Zв, Ом").text());
    part<QSpinBox>(rect, "modeCountBox").setValue(3);
    EXPECT_EQ(modes.rowCount(), 3);
    EXPECT_FALSE(part<QTableView>(showTab(0), "modesView").isVisibleTo(&window.tab(0)));
}

TEST_F(LinecalcWindowTest, ChartsShowACurveForEachWaveOfTheBand)
{
    LineTab& rect = showTab(1);
    type(rect, "bandFromEdit", "5");
    type(rect, "bandToEdit", "15"); // TE10 from 6.56 GHz, TE20 from 13.1, TE01 from 14.75
    QCustomPlot& loss = part<QCustomPlot>(rect, "lossChart");
    ASSERT_EQ(loss.graphCount(), 3);
    EXPECT_EQ(loss.graph(1)->name(), utf8("TE20"));
    EXPECT_EQ(loss.graph(0)->dataCount(), 1000);
    EXPECT_EQ(loss.xAxis->label(), utf8("Частота, ГГц"));
    EXPECT_EQ(loss.yAxis->label(), utf8("Затухание, дБ/м"));
    EXPECT_NEAR(loss.xAxis->range().upper, 15, 1e-9);
    EXPECT_EQ(part<QCustomPlot>(rect, "impedanceChart").graphCount(), 3);

    type(rect, "bandToEdit", "10");
    EXPECT_EQ(loss.graphCount(), 1);
    EXPECT_EQ(part<QCustomPlot>(showTab(0), "lossChart").graphCount(), 1);
}

// The rectangular guide's band with its three waves on the loss chart.
class ThreeWavesTest : public LinecalcWindowTest {
protected:
    ThreeWavesTest() : rect(showTab(1)), loss(part<QCustomPlot>(rect, "lossChart"))
    {
        type(rect, "bandFromEdit", "5");
        type(rect, "bandToEdit", "15");
        loss.replot();
    }

    static double highestOf(const QCPGraph& curve)
    {
        bool found = false;
        return curve.data()->valueRange(found).upper;
    }

    LineTab& rect;
    QCustomPlot& loss;
};

// Resting exactly on a point of TE20's curve, at 14 GHz where the others lie far off, reads it.
TEST_F(ThreeWavesTest, HoverReadsTheSecondCurve)
{
    ASSERT_EQ(loss.graphCount(), 3);
    const QCPGraph& te20 = *loss.graph(1);
    const QCPGraphData point = *te20.data()->findBegin(14, false);
    const QPointF at = te20.coordsToPixels(point.key, point.value);
    QMouseEvent move(QEvent::MouseMove, at, loss.mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&loss, &move);
    // The point at 14.009009 GHz of 0.3545025 dB/m, in four digits and the axes' units.
    ASSERT_NEAR(point.key, 14.009009, 1e-6);
    ASSERT_NEAR(point.value, 0.3545025, 1e-7);
    const QString expected = utf8("TE20: 14.01 ГГц, 0.3545 дБ/м");
    EXPECT_EQ(QToolTip::text(), expected);
    // The status line under the charts says it too, to a screen reader as well.
    QLabel& readout = part<QLabel>(rect, "readoutLabel");
    EXPECT_EQ(readout.text(), expected);
    EXPECT_EQ(readout.accessibleName(), expected);
}

// The curves' highest loss is TE01's, just above its cutoff near the band's top; the lowest
// frequency with a loss is the first point above TE10's cutoff, c / (2a sqrt(eps_r)) =
// 6.5552 GHz for a = 22.86 mm and air's 1.0006 (Pozar, Microwave Engineering, 3.3), the
// points 10/999 GHz apart.
TEST_F(ThreeWavesTest, ShowAllCoversEveryCurve)
{
    double highest = 0;
    for (int i = 0; i < loss.graphCount(); ++i) highest = std::max(highest, highestOf(*loss.graph(i)));
    loss.xAxis->setRange(6, 7);
    loss.yAxis->setRange(0, 0.01);
    QTest::mouseDClick(&loss, Qt::LeftButton, Qt::NoModifier, loss.rect().center());
    EXPECT_NEAR(loss.xAxis->range().lower, 6.5552 + 0.005, 0.0051);
    EXPECT_NEAR(loss.xAxis->range().upper, 15, 1e-9);
    EXPECT_DOUBLE_EQ(loss.yAxis->range().upper, highest);
    EXPECT_GT(highest, highestOf(*loss.graph(0)));
}

// The legend names each curve from under the axes, where it hides neither curves nor marks.
TEST_F(ThreeWavesTest, LegendNamesTheCurvesUnderTheAxes)
{
    ASSERT_TRUE(loss.legend->visible());
    ASSERT_EQ(loss.legend->itemCount(), 3);
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(loss.legend->hasItemWithPlottable(loss.graph(i))) << i;
    EXPECT_GE(loss.legend->outerRect().top(), loss.axisRect()->outerRect().bottom());
    EXPECT_LE(loss.legend->outerRect().bottom(), loss.height());
}

// A column a wave, on the band's frequencies: a header, then a line a point.
TEST_F(ThreeWavesTest, SavedDataHoldsEveryCurve)
{
    QTemporaryDir folder;
    const testsupport::SaveDialogAnswer answer(folder.filePath(QStringLiteral("loss")));
    EXPECT_FALSE(testsupport::choose(loss, utf8("Сохранить данные…")));
    QFile file(folder.filePath(QStringLiteral("loss.csv")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray saved = file.readAll();
    const QByteArray header = "\xEF\xBB\xBFЧастота (ГГц),TE10: Затухание (дБ/м),TE20: Затухание (дБ/м),"
                              "TE01: Затухание (дБ/м)\r\n";
    EXPECT_TRUE(saved.startsWith(header)) << saved.left(200).toStdString();
    EXPECT_EQ(saved.count('\n'), 1001);
    // Below every cutoff no wave has a value: empty fields, which pandas reads as missing numbers.
    EXPECT_TRUE(saved.contains("\r\n5,,,\r\n")) << saved.left(200).toStdString();
    EXPECT_FALSE(saved.contains("NAN"));
}

// A band that cannot be read leaves the results as they are and greys the charts alone.
TEST_F(LinecalcWindowTest, BadBandGreysTheChartsAlone)
{
    LineTab& coax = showTab(0);
    type(coax, "bandToEdit", "7");
    EXPECT_TRUE(part<QLineEdit>(coax, "bandToEdit").styleSheet().contains(QLatin1String("border")));
    EXPECT_EQ(part<QLabel>(coax, "messageLabel").text(), utf8("«Полоса до»: значение должно быть выше начала полосы."));
    EXPECT_TRUE(part<QGroupBox>(coax, "resultsBox").isEnabled());
    EXPECT_FALSE(part<QTabWidget>(coax, "chartTabs").isEnabled());
}

// Figures: python3 with mpmath. b = a exp(2 pi Z0 sqrt(eps_r) / eta0) for air's 1; the least
// loss b / a = 3.5911215 is the root of ln x = 1 + 1/x, Z0 = eta0 / (2 pi sqrt(eps_r)) ln x.
TEST_F(LinecalcWindowTest, CoaxSynthesisAppliesTheOtherRadius)
{
    LineTab& coax = showTab(0);
    type(coax, "firstEdit", "1.2");
    for (QLineEdit* edit : coax.findChildren<QLineEdit*>())
        if (edit->accessibleName() == utf8("Заданное волновое сопротивление Z0, Ом")) {
            edit->selectAll();
            QTest::keyClicks(edit, QStringLiteral("50"));
        }
    const QList<QPushButton*> applies = applyButtons(coax);
    ASSERT_EQ(applies.size(), 3);
    QTest::mouseClick(applies[0], Qt::LeftButton);
    EXPECT_NEAR(*typedNumber(part<QLineEdit>(coax, "secondEdit").text().toStdString()), 2.76276445985, 1e-10);
    EXPECT_NEAR(resultValue(coax, "Волновое сопротивление Z0, Ом"), 50, 5e-6);
    QTest::mouseClick(applies[1], Qt::LeftButton);
    EXPECT_NEAR(*typedNumber(part<QLineEdit>(coax, "secondEdit").text().toStdString()), 4.309345772, 1e-9);
    EXPECT_NEAR(resultValue(coax, "Волновое сопротивление Z0, Ом"), 76.65481, 5e-5);
}

TEST_F(LinecalcWindowTest, StandardGuideSynthesisAppliesItsWalls)
{
    LineTab& rect = showTab(1);
    type(rect, "firstEdit", "30");
    type(rect, "bandFromEdit", "9");
    type(rect, "bandToEdit", "11");
    QComboBox* sizes = nullptr;
    for (QComboBox* box : rect.findChildren<QComboBox*>())
        if (box->accessibleName() == utf8("Стандартные сечения для полосы")) sizes = box;
    ASSERT_NE(sizes, nullptr);
    ASSERT_GT(sizes->count(), 0);
    EXPECT_TRUE(sizes->itemText(0).startsWith(utf8("WR-90 (R100)"))) << sizes->itemText(0).toStdString();
    choose(rect, "firstUnit", "дюйм");
    QTest::mouseClick(applyButtons(rect).at(0), Qt::LeftButton);
    EXPECT_NEAR(*typedNumber(part<QLineEdit>(rect, "firstEdit").text().toStdString()), 0.9, 1e-12);
    EXPECT_NEAR(*typedNumber(part<QLineEdit>(rect, "secondEdit").text().toStdString()), 10.16, 1e-12);
}

// What the searches say as they change with the band: the chosen size's room
// at both ends, the single-mode band nearest a band no size carries, the
// margins of the radii (figures in tests/linecalc/synthesis_test.cpp).
TEST_F(LinecalcWindowTest, BandSearchesSayWhatTheyFind)
{
    const auto shows = [](LineTab& tab, const char* text) {
        for (QLabel* label : tab.findChildren<QLabel*>())
            if (label->text().contains(utf8(text))) return true;
        return false;
    };
    LineTab& rect = showTab(1);
    type(rect, "bandFromEdit", "8.2");
    type(rect, "bandToEdit", "12.4");
    EXPECT_TRUE(shows(rect, "8.2–12.4 ГГц; запас 25.05451 % над отсечкой TE10"));
    type(rect, "bandFromEdit", "1");
    type(rect, "bandToEdit", "10");
    EXPECT_TRUE(shows(rect, "Ближайшая полоса одной волны — у WR-284 (R32)"));
    LineTab& circ = showTab(2);
    type(circ, "bandFromEdit", "9");
    type(circ, "bandToEdit", "10");
    EXPECT_TRUE(shows(circ, "Для полосы одной волной TE11 (нижний край полосы не ниже 1.1 отсечки TE11"));
}

// Figures: python3 with mpmath, air: 1.1 p'11 c / (2 pi 9 GHz sqrt(eps_r)) to 0.95 p01 c / (2 pi 10 GHz sqrt(eps_r)).
TEST_F(LinecalcWindowTest, RadiusSynthesisAppliesTheMiddleOfTheRange)
{
    LineTab& circ = showTab(2);
    type(circ, "bandFromEdit", "9");
    type(circ, "bandToEdit", "10");
    QTest::mouseClick(applyButtons(circ).at(0), Qt::LeftButton);
    EXPECT_NEAR(*typedNumber(part<QLineEdit>(circ, "firstEdit").text().toStdString()), 10.8188343247, 1e-9);
    bool shown = false;
    for (QLabel* label : circ.findChildren<QLabel*>())
        shown = shown || label->text().contains(utf8("R от 10.73713 до 10.90054 мм"));
    EXPECT_TRUE(shown);
}

struct SavedKind {
    const char* suffix;
    const char* begins; // what the file begins with
    std::size_t lines;  // a header, then a line a point of the 1000; JSON one line
};

class SaveSweepTest : public LinecalcWindowTest, public ::testing::WithParamInterface<SavedKind> {};

TEST_P(SaveSweepTest, SavesTheBandAsAskedByTheName)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("sweep") + QString::fromLatin1(GetParam().suffix));
    testsupport::SaveDialogAnswer answer(path);
    LineTab& coax = showTab(0);
    const std::optional<testsupport::ShownBox> box =
        testsupport::boxShownBy([&] { QTest::mouseClick(&part<QPushButton>(coax, "saveButton"), Qt::LeftButton); });
    EXPECT_FALSE(box) << box->text.toStdString();
    EXPECT_EQ(answer.questions().size(), 1u);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray saved = file.readAll();
    EXPECT_TRUE(saved.startsWith(GetParam().begins)) << saved.left(200).toStdString();
    EXPECT_EQ(static_cast<std::size_t>(saved.count('\n')), GetParam().lines);
}

INSTANTIATE_TEST_SUITE_P(Kinds, SaveSweepTest,
                         ::testing::Values(SavedKind{".csv", "Частота (Гц),TEM: Затухание (дБ/м),", 1001},
                                           SavedKind{".json", "{\"frequency_hz\": [8e+09, ", 1},
                                           SavedKind{".s2p", "! linecalc\n! Коаксиальная линия\n", 1005}));

// A save that fails says why, with the system's reason, and writes nothing.
TEST_F(LinecalcWindowTest, FailedSaveIsReported)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("missing/sweep.csv"));
    testsupport::SaveDialogAnswer answer(path);
    LineTab& coax = showTab(0);
    const std::optional<testsupport::ShownBox> box =
        testsupport::boxShownBy([&] { QTest::mouseClick(&part<QPushButton>(coax, "saveButton"), Qt::LeftButton); });
    ASSERT_TRUE(box);
    EXPECT_EQ(box->icon, QMessageBox::Critical);
    EXPECT_FALSE(box->text.isEmpty());
    EXPECT_FALSE(QFile::exists(path));
}

TEST_F(LinecalcWindowTest, EntriesUnitsAndTabComeBackAtTheNextStart)
{
    LineTab& coax = showTab(0);
    choose(coax, "firstUnit", "мкм");
    type(coax, "secondEdit", "5");
    choose(coax, "fillingList", "Фторопласт-4 (PTFE)");
    choose(coax, "metalList", "Другой");
    type(coax, "conductivityEdit", "3e7");
    const QString z0 = result(coax, "Волновое сопротивление Z0, Ом").text();
    const QString loss = result(coax, "Полные потери, дБ/м").text();
    part<QSpinBox>(window.tab(1), "modeCountBox").setValue(4);
    showTab(2);
    window.close();

    MainWindow next;
    EXPECT_EQ(next.tabs().currentIndex(), 2);
    LineTab& again = next.tab(0);
    EXPECT_EQ(part<QComboBox>(again, "firstUnit").currentText(), utf8("мкм"));
    EXPECT_EQ(part<QLineEdit>(again, "firstEdit").text(), utf8("1200"));
    EXPECT_EQ(part<QLineEdit>(again, "secondEdit").text(), utf8("5"));
    EXPECT_EQ(part<QComboBox>(again, "fillingList").currentText(), utf8("Фторопласт-4 (PTFE)"));
    EXPECT_EQ(part<QLineEdit>(again, "conductivityEdit").text(), utf8("3e7"));
    EXPECT_TRUE(part<QLineEdit>(again, "conductivityEdit").isEnabled());
    EXPECT_EQ(result(again, "Волновое сопротивление Z0, Ом").text(), z0);
    EXPECT_EQ(result(again, "Полные потери, дБ/м").text(), loss);
    EXPECT_EQ(part<QTableView>(next.tab(1), "modesView").model()->rowCount(), 4);
    // The unit kept is the one its value is in: a change converts from it.
    choose(again, "firstUnit", "мм");
    EXPECT_EQ(part<QLineEdit>(again, "firstEdit").text(), utf8("1.2"));
}

TEST_F(LinecalcWindowTest, EveryEntryListAndViewIsNamedForAScreenReader)
{
    for (int i = 0; i < window.tabs().count(); ++i) {
        LineTab& tab = window.tab(i);
        std::vector<QWidget*> named;
        for (QWidget* widget : tab.findChildren<QWidget*>())
            if (qobject_cast<QLineEdit*>(widget) || qobject_cast<QComboBox*>(widget) ||
                qobject_cast<QSpinBox*>(widget) || qobject_cast<QTableView*>(widget) ||
                qobject_cast<QCustomPlot*>(widget))
                named.push_back(widget);
        ASSERT_GT(named.size(), 15u);
        // A list's own popup and a spin box's own entry are parts of the named widget.
        for (QWidget* widget : named) {
            const bool part = qobject_cast<QComboBox*>(widget->parentWidget()) != nullptr ||
                              qobject_cast<QSpinBox*>(widget->parentWidget()) != nullptr;
            if (widget->isVisibleTo(&tab) && !part) {
                EXPECT_FALSE(widget->accessibleName().isEmpty())
                    << i << " " << widget->metaObject()->className() << " " << widget->objectName().toStdString();
            }
        }
    }
    EXPECT_EQ(part<QLineEdit>(window.tab(0), "frequencyEdit").accessibleName(), utf8("Частота f"));
    // A result is spoken with its caption and its value, air and copper of the lists.
    EXPECT_EQ(result(window.tab(0), "Волновое сопротивление Z0, Ом").accessibleName(),
              utf8("Волновое сопротивление Z0, Ом: 77.90305"));
}

// Tab goes down the entries column as it reads, then on to its synthesis and the results.
TEST_F(LinecalcWindowTest, TabOrderFollowsTheReadingOrder)
{
    LineTab& coax = showTab(0);
    std::vector<QString> order;
    QWidget* widget = &part<QLineEdit>(coax, "firstEdit");
    for (int step = 0; step < 200 && order.size() < 25; ++step, widget = widget->nextInFocusChain())
        if ((widget->focusPolicy() & Qt::TabFocus) && widget->isVisibleTo(&coax) && coax.isAncestorOf(widget))
            order.push_back(widget->objectName().isEmpty() ? widget->accessibleName() : widget->objectName());
    const std::vector<QString> expected = {
        "firstEdit",          "firstUnit",          "secondEdit",       "secondUnit",       "fillingList",
        "permittivityEdit",   "lossTangentEdit",    "metalList",        "conductivityEdit", "conductivityUnit",
        "roughnessEdit",      "roughnessUnit",      "frequencyEdit",    "frequencyUnit",    "lengthEdit",
        "lengthUnit",         "breakdownFieldEdit", "breakdownFieldUnit", "bandFromEdit",   "bandUnit",
        "bandToEdit",         "bandToUnit",         "impedanceEdit",    "foundList",
        utf8("Применить: Заданное Z0")};
    EXPECT_EQ(order, expected);
}

// A full disk fails the save with the system's reason, and leaves no part of the file.
TEST_F(LinecalcWindowTest, SaveOnAFullDiskIsReportedAndLeavesNothing)
{
    const testsupport::FullFileSystem full;
    if (!full.reasonNotMade().empty()) GTEST_SKIP() << "no full file system: " << full.reasonNotMade();
    const QString path = QDir(full.path()).filePath(QStringLiteral("section.s2p"));
    testsupport::SaveDialogAnswer answer(path);
    LineTab& rect = showTab(1);
    const std::optional<testsupport::ShownBox> box =
        testsupport::boxShownBy([&] { QTest::mouseClick(&part<QPushButton>(rect, "saveButton"), Qt::LeftButton); });
    ASSERT_TRUE(box);
    EXPECT_EQ(box->icon, QMessageBox::Critical);
    EXPECT_TRUE(box->text.contains(QString::fromStdString(common::systemReason(ENOSPC)))) << box->text.toStdString();
    EXPECT_FALSE(QFile::exists(path));
}

// Near TE20's and TE01's cutoffs the loss climbs past any scale: the axis
// stays on what the curves mostly have, and a double-click still shows all.
TEST_F(ThreeWavesTest, LossAxisStaysReadableNearCutoff)
{
    double highest = 0;
    for (int i = 0; i < loss.graphCount(); ++i) highest = std::max(highest, highestOf(*loss.graph(i)));
    EXPECT_LT(loss.yAxis->range().upper, highest / 4);
    const QCPGraphData middle = *loss.graph(0)->data()->findBegin(10, false); // TE10 mid-band, 0.11 dB/m
    EXPECT_GT(loss.yAxis->range().upper, 5 * middle.value);
}

// A text alternative: each chart names its curves with their ranges; the
// first point above TE10's cutoff (6.5552 GHz with air) is 5 + 156 * 10/999 GHz.
TEST_F(ThreeWavesTest, ChartsDescribeTheirCurves)
{
    const QString loss = part<QCustomPlot>(rect, "lossChart").accessibleDescription();
    EXPECT_TRUE(loss.startsWith(utf8("Затухание, дБ/м: TE10 от 6.562 до 15.00 ГГц, от "))) << loss.toStdString();
    EXPECT_TRUE(loss.contains(utf8("; TE20 от 13.12 до 15.00 ГГц, от "))) << loss.toStdString();
    EXPECT_TRUE(loss.contains(utf8("; TE01 от "))) << loss.toStdString();
    const QString impedance = part<QCustomPlot>(rect, "impedanceChart").accessibleDescription();
    EXPECT_TRUE(impedance.startsWith(utf8("Сопротивление волны, Ом: TE10 от 6.562 до 15.00 ГГц, от ")))
        << impedance.toStdString();
}

// WR-90 at 5 GHz is below TE10's cutoff (6.557 GHz): a warning says so, and
// what a wave that does not travel lacks reads "—".
TEST_F(LinecalcWindowTest, BelowCutoffWarnsAndShowsNoTravellingWave)
{
    LineTab& rect = showTab(1);
    type(rect, "frequencyEdit", "5");
    QLabel& warning = part<QLabel>(rect, "warningLabel");
    EXPECT_TRUE(warning.text().startsWith(utf8("Частота ниже критической"))) << warning.text().toStdString();
    EXPECT_EQ(warning.accessibleName(), warning.text());
    for (const char* caption : {"Фазовая скорость, м/с", "Длина волны в линии, мм", "Фазовая постоянная β, рад/м",
                                "Сопротивление волны Zв, Ом", "Предельная мощность, кВт"})
        EXPECT_EQ(result(rect, caption).text(), utf8("—")) << caption;
    EXPECT_NEAR(resultValue(rect, "Полные потери, дБ/м"), 772.2582, 1e-4);

    type(rect, "frequencyEdit", "14"); // TE20 from 13.114 GHz
    EXPECT_EQ(warning.text(), utf8("Частота выше предела одномодового режима (13.11428 ГГц): распространяется и волна TE20."));
    type(rect, "frequencyEdit", "10");
    EXPECT_TRUE(warning.text().isEmpty());
}

// The inputs that give the results, then the results, tab-separated; nothing while they are greyed.
TEST_F(LinecalcWindowTest, CopyHoldsTheInputsAndOnlyLiveResults)
{
    LineTab& coax = showTab(0);
    QApplication::clipboard()->clear();
    QTest::mouseClick(&part<QPushButton>(coax, "copyButton"), Qt::LeftButton);
    const QStringList lines = QApplication::clipboard()->text().split('\n');
    ASSERT_GT(lines.size(), 20);
    EXPECT_EQ(lines[0], utf8("Коаксиальная линия"));
    EXPECT_EQ(lines[1], utf8("Размеры\tРадиусы"));
    EXPECT_EQ(lines[2], utf8("Радиус внутреннего проводника a\t1.2\tмм"));
    EXPECT_TRUE(lines.contains(utf8("Частота f\t10\tГГц")));
    EXPECT_TRUE(lines.contains(utf8("Диэлектрик\tВоздух")));
    EXPECT_TRUE(lines.contains(utf8("Волновое сопротивление Z0, Ом\t77.90305")));
    const auto blank = lines.indexOf(QString());
    ASSERT_GT(blank, 5);
    EXPECT_EQ(lines[blank + 1], utf8("Тип волны\tTEM"));

    type(coax, "secondEdit", "1"); // inside a: the results grey
    EXPECT_FALSE(part<QPushButton>(coax, "copyButton").isEnabled());
    QApplication::clipboard()->setText(QStringLiteral("before"));
    coax.copyResults();
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("before"));
    EXPECT_TRUE(coax.resultText().isEmpty());
}

// The coaxial synthesis's Z0 and its choice come back, and the chart shown; an entry that cannot
// be read comes back as typed, with no results of a line nobody typed.
TEST_F(LinecalcWindowTest, SynthesisAndAnUnreadableEntryComeBack)
{
    LineTab& coax = showTab(0);
    type(coax, "impedanceEdit", "75");
    part<QComboBox>(coax, "foundList").setCurrentIndex(1);
    part<QTabWidget>(coax, "chartTabs").setCurrentIndex(1);
    LineTab& rect = showTab(1);
    choose(rect, "firstUnit", "дюйм");
    type(rect, "firstEdit", "0,9x");
    window.close();

    MainWindow next;
    EXPECT_EQ(part<QLineEdit>(next.tab(0), "impedanceEdit").text(), QStringLiteral("75"));
    EXPECT_EQ(part<QComboBox>(next.tab(0), "foundList").currentIndex(), 1);
    EXPECT_EQ(part<QTabWidget>(next.tab(0), "chartTabs").currentIndex(), 1);
    LineTab& again = next.tab(1);
    EXPECT_EQ(part<QLineEdit>(again, "firstEdit").text(), QStringLiteral("0,9x"));
    EXPECT_EQ(part<QComboBox>(again, "firstUnit").currentText(), utf8("дюйм"));
    EXPECT_TRUE(part<QLineEdit>(again, "firstEdit").styleSheet().contains(QLatin1String("border")));
    EXPECT_TRUE(result(again, "Тип волны").text().isEmpty());
    EXPECT_TRUE(result(again, "Полные потери, дБ/м").text().isEmpty());
    EXPECT_FALSE(part<QPushButton>(again, "copyButton").isEnabled());
    EXPECT_EQ(part<QTableView>(again, "modesView").model()->rowCount(), 0);
}

// 4.4 mm through м, дюйм, mil and мкм comes back as typed.
TEST_F(LinecalcWindowTest, UnitsConvertWithoutDrift)
{
    LineTab& coax = showTab(0);
    for (const char* unit : {"м", "дюйм", "mil", "мкм", "мм"}) choose(coax, "secondUnit", unit);
    EXPECT_EQ(part<QLineEdit>(coax, "secondEdit").text(), QStringLiteral("4.4"));
}

// The roughness, the conductivity, the field and the band's upper edge each in a unit box of its own:
// a change converts the value and leaves the line as it was; a handbook metal shows its conductivity
// in the unit chosen; each box is named after its entry and comes back at the next start.
TEST_F(LinecalcWindowTest, EveryUnitBoxConvertsIsNamedAndComesBack)
{
    LineTab& coax = showTab(0);
    airAndCopper(coax);
    type(coax, "roughnessEdit", "0.5");
    const QString loss = result(coax, "Полные потери, дБ/м").text();
    const QString power = result(coax, "Предельная мощность, кВт").text();
    struct Change {
        const char* box;
        const char* unit;
        const char* edit;
        const char* converted;
        const char* name;
    };
    for (const Change& change : {Change{"roughnessUnit", "нм", "roughnessEdit", "500", "Шероховатость Δ, единица"},
                                 Change{"conductivityUnit", "МСм/м", "conductivityEdit", "58", "Удельная проводимость σ, единица"},
                                 Change{"breakdownFieldUnit", "кВ/см", "breakdownFieldEdit", "30", "Пробивная напряжённость E, единица"},
                                 Change{"bandToUnit", "МГц", "bandToEdit", "12000", "Полоса до, единица"}}) {
        choose(coax, change.box, change.unit);
        EXPECT_EQ(part<QLineEdit>(coax, change.edit).text(), utf8(change.converted)) << change.box;
        EXPECT_EQ(part<QComboBox>(coax, change.box).accessibleName(), utf8(change.name));
    }
    EXPECT_EQ(part<QLineEdit>(coax, "bandFromEdit").text(), QStringLiteral("8"));
    EXPECT_EQ(part<QComboBox>(coax, "bandUnit").accessibleName(), utf8("Полоса от, единица"));
    EXPECT_EQ(result(coax, "Полные потери, дБ/м").text(), loss);
    EXPECT_EQ(result(coax, "Предельная мощность, кВт").text(), power);
    EXPECT_TRUE(part<QPushButton>(coax, "saveButton").isEnabled()); // the band, 8 GHz to 12000 MHz, still reads
    choose(coax, "metalList", "Серебро");
    EXPECT_EQ(part<QLineEdit>(coax, "conductivityEdit").text(), QStringLiteral("61.73"));
    type(coax, "roughnessEdit", "300");
    const QString roughLoss = result(coax, "Полные потери, дБ/м").text();
    QApplication::clipboard()->clear();
    coax.copyResults();
    const QStringList copied = QApplication::clipboard()->text().split('\n');
    EXPECT_TRUE(copied.contains(utf8("Удельная проводимость σ\t61.73\tМСм/м"))) << copied.join('|').toStdString();
    EXPECT_TRUE(copied.contains(utf8("Шероховатость Δ\t300\tнм")));
    EXPECT_TRUE(copied.contains(utf8("Пробивная напряжённость E\t30\tкВ/см")));
    window.close();

    MainWindow next;
    LineTab& again = next.tab(0);
    for (const auto& [box, unit, edit, text] : {std::tuple{"roughnessUnit", "нм", "roughnessEdit", "300"},
                                                std::tuple{"conductivityUnit", "МСм/м", "conductivityEdit", "61.73"},
                                                std::tuple{"breakdownFieldUnit", "кВ/см", "breakdownFieldEdit", "30"},
                                                std::tuple{"bandToUnit", "МГц", "bandToEdit", "12000"},
                                                std::tuple{"bandUnit", "ГГц", "bandFromEdit", "8"}}) {
        EXPECT_EQ(part<QComboBox>(again, box).currentText(), utf8(unit)) << box;
        EXPECT_EQ(part<QLineEdit>(again, edit).text(), utf8(text)) << edit;
    }
    EXPECT_EQ(result(again, "Полные потери, дБ/м").text(), roughLoss);
    // The unit kept is the one its value is in: a change converts from it.
    choose(again, "roughnessUnit", "мкм");
    EXPECT_EQ(part<QLineEdit>(again, "roughnessEdit").text(), QStringLiteral("0.3"));
}

// The coaxial line's sizes as diameters: the entries double and the line stays, the
// captions, messages, synthesis and copy say d and D, and the choice comes back.
TEST_F(LinecalcWindowTest, CoaxByDiameters)
{
    LineTab& coax = showTab(0);
    airAndCopper(coax);
    const QString z0 = result(coax, "Волновое сопротивление Z0, Ом").text();
    choose(coax, "sizesList", "Диаметры");
    EXPECT_EQ(part<QLineEdit>(coax, "firstEdit").text(), QStringLiteral("2.4"));
    EXPECT_EQ(part<QLineEdit>(coax, "secondEdit").text(), QStringLiteral("8.8"));
    EXPECT_EQ(part<QLabel>(coax, "firstLabel").text(), utf8("Диаметр внутреннего проводника d"));
    EXPECT_EQ(part<QLineEdit>(coax, "secondEdit").accessibleName(), utf8("Внутренний диаметр внешнего проводника D"));
    EXPECT_EQ(part<QComboBox>(coax, "secondUnit").accessibleName(), utf8("Внутренний диаметр внешнего проводника D, единица"));
    EXPECT_EQ(result(coax, "Волновое сопротивление Z0, Ом").text(), z0);

    // 50 ohm in air keeping d = 2.4 mm: D = d exp(2 pi Z0 / eta0) = 5.52552891970623 mm (mpmath, 30 digits).
    bool answered = false;
    for (QLabel* label : coax.findChildren<QLabel*>())
        answered = answered || label->text() == utf8("Заданное Z0: d = 2.4 мм, D = 5.525529 мм, Z0 = 50 Ом");
    EXPECT_TRUE(answered);
    EXPECT_EQ(part<QComboBox>(coax, "foundList").currentText(), utf8("D при заданном d"));
    QTest::mouseClick(applyButtons(coax).front(), Qt::LeftButton);
    EXPECT_EQ(part<QLineEdit>(coax, "secondEdit").text(), QStringLiteral("5.52552891971"));
    EXPECT_NEAR(resultValue(coax, "Волновое сопротивление Z0, Ом"), 50, 1e-5);

    type(coax, "secondEdit", "2");
    EXPECT_EQ(part<QLabel>(coax, "messageLabel").text(),
              utf8("«Внутренний диаметр внешнего проводника D»: значение должно быть больше диаметра внутреннего проводника."));
    EXPECT_TRUE(part<QLineEdit>(coax, "secondEdit").styleSheet().contains(QLatin1String("border")));
    type(coax, "secondEdit", "8.8");
    EXPECT_EQ(result(coax, "Волновое сопротивление Z0, Ом").text(), z0);
    const QStringList copied = coax.resultText().split('\n');
    EXPECT_EQ(copied[1], utf8("Размеры\tДиаметры"));
    EXPECT_EQ(copied[2], utf8("Диаметр внутреннего проводника d\t2.4\tмм"));
    window.close();

    MainWindow next;
    LineTab& again = next.tab(0);
    EXPECT_EQ(part<QComboBox>(again, "sizesList").currentText(), utf8("Диаметры"));
    EXPECT_EQ(part<QLabel>(again, "firstLabel").text(), utf8("Диаметр внутреннего проводника d"));
    EXPECT_EQ(part<QComboBox>(again, "firstUnit").accessibleName(), utf8("Диаметр внутреннего проводника d, единица"));
    EXPECT_EQ(part<QLineEdit>(again, "secondEdit").text(), QStringLiteral("8.8"));
    EXPECT_EQ(result(again, "Волновое сопротивление Z0, Ом").text(), z0);
    choose(again, "sizesList", "Радиусы");
    EXPECT_EQ(part<QLineEdit>(again, "firstEdit").text(), QStringLiteral("1.2"));
    EXPECT_EQ(part<QLabel>(again, "secondLabel").text(), utf8("Внутренний радиус внешнего проводника b"));
    EXPECT_FALSE(part<QComboBox>(next.tab(1), "sizesList").isVisibleTo(&next.tab(1)));
}

// What a screen reader is told: the error's text, and with the entry in error;
// the unit boxes by their entry; the synthesis answers with what they say.
TEST_F(LinecalcWindowTest, ScreenReaderHearsErrorsUnitsAndAnswers)
{
    LineTab& coax = showTab(0);
    type(coax, "frequencyEdit", "-1");
    const QString message = utf8("«Частота f»: значение должно быть больше нуля.");
    QLabel& error = part<QLabel>(coax, "messageLabel");
    QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(&error);
    ASSERT_NE(spoken, nullptr);
    EXPECT_EQ(spoken->text(QAccessible::Name), message);
    EXPECT_EQ(part<QLineEdit>(coax, "frequencyEdit").accessibleDescription(), message);
    EXPECT_TRUE(part<QLineEdit>(coax, "firstEdit").accessibleDescription().isEmpty());
    type(coax, "frequencyEdit", "10");
    EXPECT_TRUE(part<QLineEdit>(coax, "frequencyEdit").accessibleDescription().isEmpty());

    // Where a list's name is its item (Linux), the label it is labelled by names it.
    QAccessibleInterface* unit = QAccessible::queryAccessibleInterface(&part<QComboBox>(coax, "firstUnit"));
    ASSERT_NE(unit, nullptr);
    QStringList labels;
    for (const auto& [label, relation] : unit->relations(QAccessible::Label)) labels << label->text(QAccessible::Name);
    EXPECT_TRUE(labels.contains(utf8("Радиус внутреннего проводника a, единица"))) << labels.join(";").toStdString();
    EXPECT_EQ(part<QComboBox>(coax, "firstUnit").accessibleName(), utf8("Радиус внутреннего проводника a, единица"));
    EXPECT_EQ(part<QComboBox>(coax, "secondUnit").accessibleName(),
              utf8("Внутренний радиус внешнего проводника b, единица"));

    bool guide = false;
    for (QLabel* label : showTab(1).findChildren<QLabel*>())
        guide = guide || (!label->text().isEmpty() && label->accessibleName() == utf8("Выбранное сечение: ") + label->text());
    EXPECT_TRUE(guide);
    bool radii = false;
    for (QLabel* label : showTab(2).findChildren<QLabel*>())
        radii = radii || (label->accessibleName().startsWith(utf8("Радиусы для полосы одной волной TE11 (нижний край")) &&
                                    label->accessibleName().contains(utf8("): R от ")));
    EXPECT_TRUE(radii);
}

// The screens a tab must fit, in the window's own (scaled) pixels: 1024 x 768
// at 100 %, 1920 x 1080 and 1280 x 1024 at 150 %.
struct Screen {
    const char* name;
    QSize size;
};

void PrintTo(const Screen& screen, std::ostream* out) { *out << screen.name; }

class LayoutTest : public LinecalcWindowTest, public ::testing::WithParamInterface<Screen> {
protected:
    LayoutTest()
    {
        window.resize(GetParam().size);
        settle();
    }

    static void settle()
    {
        for (int i = 0; i < 3; ++i) QApplication::processEvents();
    }

    // What a user reads or works: entries, lists, buttons, texts, the table and the charts.
    static std::vector<QWidget*> shownParts(LineTab& tab)
    {
        std::vector<QWidget*> parts;
        for (QWidget* widget : tab.findChildren<QWidget*>()) {
            const bool part = qobject_cast<QLineEdit*>(widget) || qobject_cast<QComboBox*>(widget) ||
                              qobject_cast<QAbstractButton*>(widget) || qobject_cast<QSpinBox*>(widget) ||
                              qobject_cast<QTableView*>(widget) || qobject_cast<QCustomPlot*>(widget) ||
                              (qobject_cast<QLabel*>(widget) && !qobject_cast<QLabel*>(widget)->text().isEmpty());
            // A list's or spin box's own entry, a tab bar's buttons, a table's headers are their parts.
            const bool inside = qobject_cast<QComboBox*>(widget->parentWidget()) ||
                                qobject_cast<QAbstractSpinBox*>(widget->parentWidget()) ||
                                qobject_cast<QTabBar*>(widget->parentWidget()) ||
                                qobject_cast<QAbstractScrollArea*>(widget->parentWidget()->parentWidget());
            if (part && !inside && widget->isVisibleTo(&tab)) parts.push_back(widget);
        }
        return parts;
    }

    static QRect placeIn(const LineTab& tab, const QWidget& widget)
    {
        return QRect(widget.mapTo(&tab, QPoint(0, 0)), widget.size());
    }
};

// Every part lies within the width the window shows, no horizontal scrolling,
// and no two parts overlap.
TEST_P(LayoutTest, EverythingInSightSideways)
{
    for (int index = 0; index < window.tabs().count(); ++index) {
        LineTab& tab = showTab(index);
        settle();
        const int shownWidth = tab.parentWidget()->width(); // the scrolled area's view
        ASSERT_LE(tab.width(), shownWidth) << index;
        const std::vector<QWidget*> parts = shownParts(tab);
        ASSERT_GT(parts.size(), 40u);
        for (QWidget* part : parts) {
            const QRect place = placeIn(tab, *part);
            EXPECT_GE(place.left(), 0) << index << " " << part->objectName().toStdString();
            EXPECT_LE(place.right(), shownWidth) << index << " " << part->objectName().toStdString()
                                                 << " " << part->metaObject()->className();
        }
        for (std::size_t i = 0; i < parts.size(); ++i)
            for (std::size_t k = i + 1; k < parts.size(); ++k)
                EXPECT_FALSE(placeIn(tab, *parts[i]).intersects(placeIn(tab, *parts[k])))
                    << index << " " << parts[i]->objectName().toStdString() << " "
                    << parts[i]->metaObject()->className() << " / " << parts[k]->objectName().toStdString() << " "
                    << parts[k]->metaObject()->className();
    }
}

// An entry is as wide as a value of ten digits, whatever the room.
TEST_P(LayoutTest, EntriesHoldTheirTypicalText)
{
    for (int index = 0; index < window.tabs().count(); ++index) {
        LineTab& tab = showTab(index);
        settle();
        for (QLineEdit* edit : tab.findChildren<QLineEdit*>())
            if (edit->isVisibleTo(&tab) && !qobject_cast<QAbstractSpinBox*>(edit->parentWidget())) {
                EXPECT_GE(edit->width(), edit->fontMetrics().horizontalAdvance(QStringLiteral("0,000000000")))
                    << index << " " << edit->objectName().toStdString();
            }
    }
}

// An error coming and going moves nothing, and the results' values stay right-aligned.
TEST_P(LayoutTest, NothingMovesWithAnError)
{
    for (int index = 0; index < window.tabs().count(); ++index) {
        LineTab& tab = showTab(index);
        settle();
        const std::vector<QWidget*> parts = shownParts(tab);
        std::vector<QRect> before;
        for (QWidget* part : parts) before.push_back(placeIn(tab, *part));
        type(tab, "lengthEdit", "");
        settle();
        ASSERT_FALSE(part<QLabel>(tab, "messageLabel").text().isEmpty());
        type(tab, "lengthEdit", "1");
        type(tab, "bandToEdit", "x");
        settle();
        for (std::size_t i = 0; i < parts.size(); ++i)
            if (parts[i]->objectName() != QLatin1String("messageLabel")) {
                EXPECT_EQ(placeIn(tab, *parts[i]), before[i]) << index << " " << parts[i]->objectName().toStdString()
                                                                << " " << parts[i]->metaObject()->className();
            }
        type(tab, "bandToEdit", "12");
        settle();
        std::set<int> rightEdges;
        for (QLabel* label : part<QGroupBox>(tab, "resultsBox").findChildren<QLabel*>())
            if (label->alignment() & Qt::AlignRight) rightEdges.insert(placeIn(tab, *label).right());
        EXPECT_EQ(rightEdges.size(), 1u) << index;
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, LayoutTest,
                         ::testing::Values(Screen{"1024x768", {1024, 768}}, Screen{"1920x1080at150", {1280, 720}},
                                           Screen{"1280x1024at150", {853, 683}}),
                         [](const auto& info) { return std::string(info.param.name); });

class RussianLocaleTest : public testsupport::RussianLocale<LinecalcWindowTest> {};

TEST_F(RussianLocaleTest, ResultsAndConvertedValuesShowTheComma)
{
    LineTab& coax = showTab(0);
    type(coax, "frequencyEdit", "10.5"); // the full stop is read too
    EXPECT_TRUE(result(coax, "Волновое сопротивление Z0, Ом").text().contains(QLatin1Char(',')));
    choose(coax, "firstUnit", "м");
    EXPECT_EQ(part<QLineEdit>(coax, "firstEdit").text(), utf8("0,0012"));
}

} // namespace
