#include "circguide/window/tform1.hpp"

#include "common/decimal_separator.hpp"
#include "common/number_display.hpp"
#include "qtdisplay/regional_settings.hpp"
#include "qtdisplay/text_lines.hpp"
#include "support/message_box_catcher.hpp"
#include "support/spoken_captions.hpp"

#include <qcustomplot.h>

#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

using circguide::TForm1;
using testsupport::boxShownBy;
using testsupport::ShownBox;
using Points = std::vector<std::pair<double, double>>;

const char* const editNames[] = {"Edit1", "Edit2", "Edit3", "Edit4", "Edit5"};
const char* const memoNames[] = {"Memo1", "Memo2", "Memo4"};

class MainWindowTest : public ::testing::Test {
protected:
    MainWindowTest() { window.show(); }

    template <typename Widget>
    Widget& control(const char* name)
    {
        auto* widget = window.findChild<Widget*>(name);
        if (!widget) throw std::runtime_error(std::string("no control ") + name);
        return *widget;
    }

    void typeWorkedExample()
    {
        const std::pair<const char*, const char*> entries[] = {
            {"Edit1", "1"}, {"Edit2", "10"}, {"Edit5", "1"}, {"Edit3", "0.03"}, {"Edit4", "0.02"}};
        for (auto [name, text] : entries) {
            control<QLineEdit>(name).clear();
            QTest::keyClicks(&control<QLineEdit>(name), text);
        }
        control<QComboBox>("ComboBox1").setCurrentIndex(0);
    }

    std::optional<ShownBox> press(const char* button)
    {
        return boxShownBy([&] { QTest::mouseClick(&control<QPushButton>(button), Qt::LeftButton); });
    }

    std::optional<ShownBox> trigger(const char* action)
    {
        return boxShownBy([&] { control<QAction>(action).trigger(); });
    }

    QStringList lines(const char* memo) { return qtdisplay::TextLines::linesOf(control<QPlainTextEdit>(memo).toPlainText()); }

    Points points(const char* chart)
    {
        QCPGraph* graph = control<QCustomPlot>(chart).graph(0);
        Points shown;
        for (auto it = graph->data()->constBegin(); it != graph->data()->constEnd(); ++it)
            shown.emplace_back(it->key, it->value);
        return shown;
    }

    QString chartText(const char* chart, int row)
    {
        auto* text = qobject_cast<QCPTextElement*>(control<QCustomPlot>(chart).plotLayout()->element(row, 0));
        return text ? text->text() : QString();
    }

    circguide::CircState state;
    TForm1 window{state};
};

const QString invalidEmptyEntry = "'' is not a valid floating point value.";

TEST_F(MainWindowTest, StartsOnTheEntriesWithEverythingEmpty)
{
    EXPECT_EQ(control<QTabWidget>("PageControl1").currentWidget()->objectName(), "TabSheet1");
    EXPECT_EQ(control<QTabWidget>("PageControl2").currentWidget()->objectName(), "TabSheet3");
    for (const char* edit : editNames) EXPECT_EQ(control<QLineEdit>(edit).text(), "") << edit;
    EXPECT_EQ(control<QComboBox>("ComboBox1").currentIndex(), -1);
    EXPECT_EQ(control<QComboBox>("ComboBox1").currentText(), "");
    EXPECT_TRUE(points("Chart1").empty());
    EXPECT_TRUE(points("Chart2").empty());
    for (const char* memo : memoNames) EXPECT_EQ(lines(memo), QStringList{memo});
}

TEST_F(MainWindowTest, TextsKeepTheirTrailingBlanks)
{
    EXPECT_EQ(window.windowTitle(), QString::fromUtf8("РГР №2 ЖЕЛВИ. Ивдолина Таресса.  ГТМ-71-52 "));
    EXPECT_EQ(control<QPushButton>("Button2").text(), QString::fromUtf8("Очистить "));
    EXPECT_EQ(control<QComboBox>("ComboBox1").itemText(1), QString::fromUtf8("Латунь "));
    EXPECT_EQ(chartText("Chart1", 0), QString::fromUtf8("К(t)"));
    EXPECT_EQ(chartText("Chart2", 0), QString::fromUtf8("Угол "));
    EXPECT_EQ(chartText("Chart1", 2), "f");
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
    control<QComboBox>("ComboBox1").setCurrentIndex(1);
    EXPECT_TRUE(testsupport::spokenAsCaptioned(window, captions)) << "brass chosen";
}

TEST_F(MainWindowTest, TabOrderFollowsTheForm)
{
    const char* const order[] = {"Button1", "BitBtn1", "Edit1", "Edit2", "Edit3",
                                 "Edit4", "Edit5", "ComboBox1", "Button2"};
    QWidget* widget = &control<QWidget>(order[0]);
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
        const QWidget& page = control<QWidget>(sheet);
        const QList<QWidget*> children = page.findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
        for (QWidget* a : children) {
            EXPECT_TRUE(page.rect().contains(a->geometry())) << a->objectName().toStdString();
            if (auto* label = qobject_cast<QLabel*>(a); label && !label->text().isEmpty()) {
                EXPECT_GE(label->width(), label->sizeHint().width()) << a->objectName().toStdString();
            }
            for (QWidget* b : children) {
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
    const auto shown = press("Button1");
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->text, invalidEmptyEntry);
    EXPECT_EQ(shown->icon, QMessageBox::Critical);
    for (const char* memo : memoNames) EXPECT_TRUE(lines(memo).isEmpty()) << memo;
    EXPECT_TRUE(points("Chart1").empty());
    EXPECT_TRUE(points("Chart2").empty());
}

TEST_F(MainWindowTest, WorkedExampleFillsChartsAndLists)
{
    typeWorkedExample();
    EXPECT_FALSE(press("Button1"));

    const Points amplitude = points("Chart1");
    const Points phase = points("Chart2");
    ASSERT_EQ(amplitude.size(), 21u);
    ASSERT_EQ(phase.size(), 21u);
    EXPECT_DOUBLE_EQ(amplitude.front().first, 1e10);
    EXPECT_DOUBLE_EQ(amplitude.back().first, 1.5e10);
    EXPECT_NEAR(amplitude.front().second, 0.983, 0.0005);
    EXPECT_NEAR(phase.front().second, 5.61, 0.005);
    for (std::size_t i = 0; i < amplitude.size(); ++i) {
        const auto line = [&](const char* memo) { return lines(memo).at(int(i)).toStdString(); };
        EXPECT_EQ(line("Memo1"), common::formatNumber(amplitude[i].first));
        EXPECT_EQ(line("Memo2"), common::formatNumber(amplitude[i].second));
        EXPECT_EQ(line("Memo4"), common::formatNumber(phase[i].second));
        EXPECT_EQ(phase[i].first, amplitude[i].first);
    }
    EXPECT_EQ(lines("Memo1").size(), 21);
}

TEST_F(MainWindowTest, ClearEmptiesEntriesAndChartsButKeepsListsAndMetal)
{
    typeWorkedExample();
    press("Button1");
    EXPECT_FALSE(press("Button2"));

    for (const char* edit : editNames) EXPECT_EQ(control<QLineEdit>(edit).text(), "") << edit;
    EXPECT_TRUE(points("Chart1").empty());
    EXPECT_TRUE(points("Chart2").empty());
    for (const char* memo : memoNames) EXPECT_EQ(lines(memo).size(), 21) << memo;
    EXPECT_EQ(control<QComboBox>("ComboBox1").currentIndex(), 0);

    const auto shown = press("Button1");
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->text, invalidEmptyEntry);
}

TEST_F(MainWindowTest, MenuItemsNamedCalculateCalculate)
{
    for (const char* action : {"N2", "N4"}) {
        typeWorkedExample();
        EXPECT_FALSE(trigger(action)) << action;
        EXPECT_EQ(lines("Memo1").size(), 21) << action;
    }
}

TEST_F(MainWindowTest, CalculateFromTheMenuReportsErrorsToo)
{
    const auto shown = trigger("N2");
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->text, invalidEmptyEntry);
}

TEST_F(MainWindowTest, RightClickOffersCalculateAndExit)
{
    QWidget& label = control<QWidget>("Label2");
    QContextMenuEvent click(QContextMenuEvent::Mouse, QPoint(1, 1), label.mapToGlobal(QPoint(1, 1)));
    QApplication::sendEvent(&label, &click);

    QMenu* popup = nullptr;
    for (QMenu* menu : window.findChildren<QMenu*>())
        if (menu->isVisible()) popup = menu;
    ASSERT_NE(popup, nullptr);
    QStringList items;
    for (QAction* action : popup->actions()) items << action->text();
    EXPECT_EQ(items, QStringList({QString::fromUtf8("Расчет"), QString::fromUtf8("Выход")}));
    popup->close();
}

class ExitCommandTest : public MainWindowTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(ExitCommandTest, ClosesTheMainWindow)
{
    ASSERT_EQ(circguide::Form1, &window);
    const QString name = GetParam();
    if (auto* button = window.findChild<QPushButton*>(name)) button->click();
    else control<QAction>(GetParam()).trigger();
    EXPECT_FALSE(window.isVisible());
}

INSTANTIATE_TEST_SUITE_P(Commands, ExitCommandTest, ::testing::Values("BitBtn1", "N3", "N5"));

// Run by its own test with a Russian locale in the environment.
class RussianLocaleTest : public MainWindowTest {
protected:
    void SetUp() override
    {
        if (QLocale::system().decimalPoint() != ",") GTEST_SKIP() << "needs LC_ALL=ru_RU.UTF-8";
        qtdisplay::readRegionalSettings();
    }
    void TearDown() override { common::setDecimalSeparator('.'); }
};

TEST_F(RussianLocaleTest, EntriesAndListsUseTheComma)
{
    const std::pair<const char*, const char*> entries[] = {
        {"Edit1", "1"}, {"Edit2", "10"}, {"Edit5", "1"}, {"Edit3", "0,03"}, {"Edit4", "0,02"}};
    for (auto [name, text] : entries) QTest::keyClicks(&control<QLineEdit>(name), text);
    control<QComboBox>("ComboBox1").setCurrentIndex(0);
    EXPECT_FALSE(press("Button1"));
    ASSERT_EQ(lines("Memo2").size(), 21);
    EXPECT_TRUE(lines("Memo2").front().startsWith("0,98"));
}

TEST_F(RussianLocaleTest, FullStopIsRefused)
{
    control<QLineEdit>("Edit1").setText("0.5");
    const auto shown = press("Button1");
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->text, "'0.5' is not a valid floating point value.");
}

TEST_F(RussianLocaleTest, LocaleChangeReadsTheSeparatorAgain)
{
    common::setDecimalSeparator('.');
    QEvent change(QEvent::LocaleChange);
    QApplication::sendEvent(&window, &change);
    EXPECT_EQ(common::decimalSeparator(), ',');
}

} // namespace
