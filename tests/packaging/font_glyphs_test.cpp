// Every character the three programs draw is in the font they ask for, from
// the file of the package they depend on, fonts-dejavu-core, where Debian puts
// it: whatever other fonts this system has, none stands in for a missing glyph.

#include "circguide/calc/circ_state.hpp"
#include "circguide/window/tform1.hpp"
#include "coaxrect/calc/calc_state.hpp"
#include "coaxrect/window/program_windows.hpp"
#include "linecalc/calc/operating_notes.hpp"
#include "linecalc/calc/shown_numbers.hpp"
#include "linecalc/calc/typed_entry.hpp"
#include "linecalc/window/main_window.hpp"
#include "qtdisplay/application_start.hpp"
#include "qtdisplay/layout_fonts.hpp"

#include <qcustomplot.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QFontDatabase>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QRawFont>
#include <QTabWidget>

#include <gtest/gtest.h>

#include <cmath>
#include <set>

namespace {

const QString packagedFont = QStringLiteral("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf");

// The texts a window and its children draw: captions, entries, lists, tabs,
// tables, menus and the charts' titles, axes, ticks and legends.
class DrawnTexts {
public:
    void addWindow(QWidget& window)
    {
        add(window.windowTitle());
        for (QWidget* widget : window.findChildren<QWidget*>()) addWidget(*widget);
        addWidget(window);
    }

    void add(const QString& text) { texts_.push_back(text); }

    const std::vector<QString>& texts() const { return texts_; }

private:
    void addWidget(QWidget& widget)
    {
        if (auto* label = qobject_cast<QLabel*>(&widget)) add(label->text());
        if (auto* button = qobject_cast<QAbstractButton*>(&widget)) add(button->text());
        if (auto* box = qobject_cast<QGroupBox*>(&widget)) add(box->title());
        if (auto* edit = qobject_cast<QLineEdit*>(&widget)) add(edit->text());
        if (auto* list = qobject_cast<QComboBox*>(&widget))
            for (int i = 0; i < list->count(); ++i) add(list->itemText(i));
        if (auto* tabs = qobject_cast<QTabWidget*>(&widget))
            for (int i = 0; i < tabs->count(); ++i) add(tabs->tabText(i));
        if (auto* menu = qobject_cast<QMenu*>(&widget))
            for (const QAction* action : menu->actions()) add(action->text());
        if (auto* view = qobject_cast<QAbstractItemView*>(&widget); view && view->model()) addModel(*view->model());
        if (auto* chart = qobject_cast<QCustomPlot*>(&widget)) addChart(*chart);
    }

    void addModel(const QAbstractItemModel& model)
    {
        for (int column = 0; column < model.columnCount(); ++column)
            add(model.headerData(column, Qt::Horizontal).toString());
        for (int row = 0; row < model.rowCount(); ++row)
            for (int column = 0; column < model.columnCount(); ++column)
                add(model.index(row, column).data().toString());
    }

    void addChart(QCustomPlot& chart)
    {
        chart.replot();
        for (QCPAxis* axis : chart.axisRect()->axes()) {
            add(axis->label());
            for (const QString& tick : axis->tickVectorLabels()) add(tick);
        }
        for (int i = 0; i < chart.graphCount(); ++i) add(chart.graph(i)->name());
        for (int i = 0; i < chart.plotLayout()->elementCount(); ++i)
            if (auto* text = qobject_cast<QCPTextElement*>(chart.plotLayout()->elementAt(i))) add(text->text());
    }

    std::vector<QString> texts_;
};

// What linecalc shows only at times: every entry's messages, the warnings,
// numbers with powers of ten of either sign.
void addLinecalcTimes(DrawnTexts& drawn)
{
    for (int e = 0; e <= static_cast<int>(linecalc::Entry::impedance); ++e)
        for (const char* reason : {"должно быть больше нуля", "не может быть отрицательным", "«x» — не число"})
            drawn.add(QString::fromUtf8(linecalc::EntryError(static_cast<linecalc::Entry>(e), reason).what()));
    linecalc::RectEntries below;
    below.operation.frequency.text = "5";
    linecalc::RectEntries above;
    above.operation.frequency.text = "14";
    for (const auto& entries : {below, above})
        drawn.add(QString::fromStdString(linecalc::operatingWarning(linecalc::rectResults(entries))));
    for (int exponent = -12; exponent <= 12; ++exponent)
        for (double sign : {1.0, -1.0}) drawn.add(QString::fromStdString(linecalc::shownNumber(sign * 1.5 * std::pow(10.0, exponent))));
    drawn.add(QString::fromStdString(linecalc::shownNumber(INFINITY)));
    drawn.add(QString::fromStdString(linecalc::shownNumber(-INFINITY)));
    drawn.add(QString::fromStdString(linecalc::shownNumber(NAN)));
}

class FontGlyphsTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { qtdisplay::prepareApplication(); }
};

TEST_F(FontGlyphsTest, TheProgramsAskForThePackagedFont)
{
    const int loaded = QFontDatabase::addApplicationFont(packagedFont);
    ASSERT_GE(loaded, 0) << "no " << packagedFont.toStdString() << ": fonts-dejavu-core is not installed";
    EXPECT_TRUE(QFontDatabase::applicationFontFamilies(loaded).contains(QString::fromLatin1(qtdisplay::programFontFamily)));
    EXPECT_TRUE(QApplication::font().families().contains(QString::fromLatin1(qtdisplay::programFontFamily)));
    EXPECT_EQ(QApplication::font().styleHint(), QFont::SansSerif);
}

TEST_F(FontGlyphsTest, EveryCharacterDrawnIsInThePackagedFont)
{
    const QRawFont font(packagedFont, 12);
    ASSERT_TRUE(font.isValid()) << "no " << packagedFont.toStdString() << ": fonts-dejavu-core is not installed";

    DrawnTexts drawn;
    static circguide::CircState circState;
    circguide::TForm1 circ(circState);
    drawn.addWindow(circ);
    static coaxrect::CalcState coaxState;
    coaxrect::ProgramWindows coax(coaxState);
    for (QWidget* window : QApplication::topLevelWidgets()) drawn.addWindow(*window);
    linecalc::MainWindow lines;
    drawn.addWindow(lines);
    addLinecalcTimes(drawn);

    std::set<char32_t> missing;
    std::size_t characters = 0;
    for (const QString& text : drawn.texts())
        for (const char32_t c : text.toUcs4()) {
            if (c < 0x20) continue; // line breaks and tabs are no glyphs
            ++characters;
            if (!font.supportsCharacter(c)) missing.insert(c);
        }
    EXPECT_GT(characters, 5000u);
    QString shown;
    for (const char32_t c : missing) shown += QString::fromUcs4(&c, 1) + QString::asprintf(" U+%04X ", unsigned(c));
    EXPECT_TRUE(missing.empty()) << shown.toStdString();
}

} // namespace
