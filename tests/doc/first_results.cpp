#include "doc/first_results.hpp"

#include "support/window_probe.hpp"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QTabBar>
#include <QTabWidget>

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

QString textOf(QWidget& widget)
{
    if (auto* label = qobject_cast<QLabel*>(&widget)) return label->text();
    if (auto* entry = qobject_cast<QLineEdit*>(&widget)) return entry->text();
    if (auto* button = qobject_cast<QAbstractButton*>(&widget)) return button->text();
    if (auto* box = qobject_cast<QComboBox*>(&widget)) return box->currentText();
    if (auto* group = qobject_cast<QGroupBox*>(&widget)) return group->title();
    if (auto* bar = qobject_cast<QTabBar*>(&widget)) {
        QStringList tabs;
        for (int i = 0; i < bar->count(); ++i) tabs << bar->tabText(i);
        return tabs.join(" | ");
    }
    if (auto* view = qobject_cast<QAbstractItemView*>(&widget)) {
        QStringList rows;
        const QAbstractItemModel* model = view->model();
        for (int row = 0; model && row < model->rowCount(); ++row) {
            QStringList cells;
            for (int column = 0; column < model->columnCount(); ++column)
                cells << model->index(row, column).data().toString();
            rows << cells.join(" | ");
        }
        return rows.join(" / ");
    }
    return {};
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

QStringList shownTexts(QWidget& window)
{
    QStringList texts{window.windowTitle()};
    for (QWidget* widget : window.findChildren<QWidget*>()) {
        if (!widget->isVisibleTo(&window)) continue;
        const QString text = textOf(*widget);
        if (text.isEmpty()) continue;
        // One widget a line, whatever its text's own lines.
        texts << QString("%1 %2: %3").arg(widget->metaObject()->className(), widget->objectName(),
                                          QString(text).replace('\n', " / "));
    }
    return texts;
}

} // namespace doc_tests
