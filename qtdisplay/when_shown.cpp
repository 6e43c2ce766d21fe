/*
 * Filters the widget's events and runs the action on Show, before the widget handles it.
 */
#include "qtdisplay/when_shown.hpp"

#include <QEvent>
#include <QWidget>

namespace qtdisplay {

WhenShown::WhenShown(QWidget& widget, std::function<void()> action) : action_(std::move(action))
{
    widget.installEventFilter(this);
}

bool WhenShown::eventFilter(QObject*, QEvent* event)
{
    if (event->type() == QEvent::Show) action_();
    // False lets the event go on.
    return false;
}

} // namespace qtdisplay
