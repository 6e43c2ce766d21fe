/*
 * Keeps one on/off choice in step between QSettings and the menu items and marks of the charts
 * added.
 */
#include "qtdisplay/higher_modes_switch.hpp"

#include <qcustomplot.h>

#include <QAction>
#include <QSettings>

namespace qtdisplay {
namespace {

using namespace Qt::Literals::StringLiterals;

const QString shownKey = u"higherModesShown"_s;

} // namespace

// QSettings() finds its store by the application's names, so these must be set before the switch
// is made.
HigherModesSwitch::HigherModesSwitch() : on_(QSettings().value(shownKey, true).toBool()) {}

void HigherModesSwitch::add(const ChartParts& chart)
{
    chart.menu.addSeparator();
    QAction* item = chart.menu.addAction(u"Высшие типы волн"_s);
    item->setCheckable(true);
    item->setChecked(on_);
    chart.marks.setVisible(on_);
    connect(item, &QAction::toggled, this, [this](bool on) { turn(on); });
    charts_.push_back({chart.marks, *item});
}

void HigherModesSwitch::turn(bool on)
{
    // setChecked below emits toggled for each item it changes, which comes back here; on_ already
    // holds the new value, so that call ends at once.
    if (on == on_) return;
    on_ = on;
    QSettings().setValue(shownKey, on);
    for (const Chart& chart : charts_) {
        chart.item.setChecked(on);
        chart.marks.setVisible(on);
        chart.marks.parentPlot()->replot(QCustomPlot::rpQueuedReplot);
    }
}

} // namespace qtdisplay
