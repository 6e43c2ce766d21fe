/*
 * Drives a chart's context menu with synthetic mouse events and stands in for the save dialog. A
 * right-click is sent as press, moves and release, after which the visible menu is looked up among
 * the chart's children; choosing an item triggers its action and catches the box it shows.
 * SaveDialogAnswer swaps the dialog function for its lifetime.
 */
#include "support/chart_menu_driver.hpp"

#include <qcustomplot.h>

#include <QApplication>
#include <QMenu>
#include <QMouseEvent>

#include <stdexcept>
#include <utility>

namespace testsupport {
namespace {

void send(QCustomPlot& chart, QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held)
{
    // sendEvent delivers at once, so the chart's handlers have run when this returns.
    QMouseEvent event(type, at, chart.mapToGlobal(at), button, held, Qt::NoModifier);
    QApplication::sendEvent(&chart, &event);
}

QMenu* shownMenu(QCustomPlot& chart)
{
    for (QMenu* menu : chart.findChildren<QMenu*>())
        if (menu->isVisible()) return menu;
    return nullptr;
}

} // namespace

QMenu* rightClick(QCustomPlot& chart, const std::vector<QPoint>& moves)
{
    const QPoint pressedAt = chart.rect().center();
    QPoint at = pressedAt;
    send(chart, QEvent::MouseButtonPress, at, Qt::RightButton, Qt::RightButton);
    for (QPoint move : moves) {
        // Offsets count from the press point and do not add up: {5, 0} followed by {0, 0} ends
        // where the press was.
        at = pressedAt + move;
        // A move is caused by no button, yet the right one is still held; on release it is the
        // other way round.
        send(chart, QEvent::MouseMove, at, Qt::NoButton, Qt::RightButton);
    }
    send(chart, QEvent::MouseButtonRelease, at, Qt::RightButton, Qt::NoButton);
    return shownMenu(chart);
}

QStringList itemsOf(const QMenu& menu)
{
    QStringList items;
    for (QAction* action : menu.actions())
        if (action->isVisible()) items << action->text();
    return items;
}

std::optional<ShownBox> choose(QCustomPlot& chart, const QString& item, QMessageBox::StandardButton answer)
{
    QMenu* menu = rightClick(chart);
    if (!menu) throw std::runtime_error("a right-click opened no menu");
    QAction* chosen = nullptr;
    for (QAction* action : menu->actions())
        if (action->isVisible() && action->text() == item) chosen = action;
    // As a click on an item does: the menu closes, then the item acts.
    menu->hide();
    // Thrown only after the menu is hidden, so a missing item leaves no open menu behind.
    if (!chosen) throw std::runtime_error("the menu has no item " + item.toStdString());
    return boxShownBy([chosen] { chosen->trigger(); }, answer);
}

// The installed function holds this object's address, so it must not outlive the object. Nested
// objects have to be destroyed in reverse order, as each puts back what it replaced.
SaveDialogAnswer::SaveDialogAnswer(QString path, QString filter)
    : replaced_(qtdisplay::replaceSaveFileDialog(
          [this, path = std::move(path), filter = std::move(filter)](
              QWidget*, const QString& caption, const QString& start, const QString& filters, QString* selectedFilter) {
              questions_.push_back({caption, start, filters});
              // Without a filter the caller's selection is left as it was.
              if (!filter.isEmpty()) *selectedFilter = filter;
              return path;
          }))
{
}

SaveDialogAnswer::~SaveDialogAnswer() { qtdisplay::replaceSaveFileDialog(std::move(replaced_)); }

} // namespace testsupport
