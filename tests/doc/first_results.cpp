#include "doc/first_results.hpp"

#include "support/window_probe.hpp"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QTabBar>
#include <QTabWidget>

#include <initializer_list>
#include <stdexcept>

namespace doc_tests {

namespace {

using testsupport::WindowProbe;

void press(const WindowProbe& probe, const char* button)
{
    if (const auto box = probe.press(button)) throw std::runtime_error(box->text.toStdString());
}

// Length 1 m, radius 10 mm, field amplitude 1 V/m, copper, wavelengths 0.03 and 0.02 m, typed with the
// regional settings' decimal separator; the charts' tab in view.
void workCircguide(circguide::TForm1& window)
{
    const WindowProbe probe(window);
    const QString separator = QLocale().decimalPoint();
    for (auto [edit, text] : {std::pair{"Edit1", "1"}, {"Edit2", "10"}, {"Edit5", "1"}, {"Edit3", "0.03"},
                              {"Edit4", "0.02"}})
        probe.type(edit, QString::fromUtf8(text).replace('.', separator));
    probe.control<QComboBox>("ComboBox1").setCurrentIndex(0);
    press(probe, "Button1");
    probe.control<QTabWidget>("PageControl1").setCurrentIndex(1);
}

// The starting entries, both columns calculated.
void workCoaxrect(coaxrect::TForm1& window)
{
    const WindowProbe probe(window);
    press(probe, "Button1");
    press(probe, "Button3");
}

// A widget's texts: a box's items, a bar's tabs, a table's headers and cells.
QStringList textsOf(QWidget& widget)
{
    if (auto* label = qobject_cast<QLabel*>(&widget)) return {label->text()};
    if (auto* entry = qobject_cast<QLineEdit*>(&widget)) return {entry->text()};
    if (auto* button = qobject_cast<QAbstractButton*>(&widget)) return {button->text()};
    if (auto* group = qobject_cast<QGroupBox*>(&widget)) return {group->title()};
    QStringList texts;
    if (auto* box = qobject_cast<QComboBox*>(&widget))
        for (int i = 0; i < box->count(); ++i) texts << box->itemText(i);
    if (auto* bar = qobject_cast<QTabBar*>(&widget))
        for (int i = 0; i < bar->count(); ++i) texts << bar->tabText(i);
    if (auto* view = qobject_cast<QAbstractItemView*>(&widget); view && view->model()) {
        const QAbstractItemModel& model = *view->model();
        for (int column = 0; column < model.columnCount(); ++column)
            texts << model.headerData(column, Qt::Horizontal).toString();
        for (int row = 0; row < model.rowCount(); ++row)
            for (int column = 0; column < model.columnCount(); ++column)
                texts << model.index(row, column).data().toString();
    }
    return texts;
}

} // namespace

FirstResults::FirstResults()
{
    for (const ShownWindow& shown : windows()) shown.window->show();
    workCircguide(circguide_);
    workCoaxrect(coaxrect_.form1);
}

std::vector<ShownWindow> FirstResults::windows()
{
    return {{"circguide", &circguide_}, {"coaxrect", &coaxrect_.form1}, {"linecalc", &linecalc_}};
}

std::vector<ShownWindow> FirstResults::everyWindow()
{
    std::vector<ShownWindow> all = windows();
    for (QWidget* window : std::initializer_list<QWidget*>{&coaxrect_.form2, &coaxrect_.form3, &coaxrect_.form4,
                                                           &coaxrect_.form5, &coaxrect_.form6, &coaxrect_.form7})
        all.push_back({"coaxrect", window});
    return all;
}

QStringList shownTexts(QWidget& window)
{
    QStringList texts{window.windowTitle()};
    for (QWidget* widget : window.findChildren<QWidget*>()) {
        if (!widget->isVisibleTo(&window)) continue;
        // A box shows its chosen item only.
        auto* box = qobject_cast<QComboBox*>(widget);
        const QString text = box ? box->currentText() : textsOf(*widget).join(" | ");
        if (text.isEmpty()) continue;
        // One widget a line, whatever its text's own lines.
        texts << QString("%1 %2: %3").arg(widget->metaObject()->className(), widget->objectName(),
                                          QString(text).replace('\n', " / "));
    }
    return texts;
}

QStringList heldTexts(QWidget& window)
{
    QStringList texts{window.windowTitle()};
    for (QWidget* widget : window.findChildren<QWidget*>()) texts << textsOf(*widget);
    for (const QAction* action : window.findChildren<QAction*>()) texts << action->text();
    texts.removeAll(QString());
    return texts;
}

} // namespace doc_tests
