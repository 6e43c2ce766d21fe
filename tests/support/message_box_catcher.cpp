/*
 * Answers modal windows from a timer, because the action may not return until its window is
 * closed: the window's own event loop runs the timer meanwhile. boxShownBy uses this to record a
 * message box before closing it.
 */
#include "message_box_catcher.hpp"

#include <QAbstractButton>
#include <QApplication>
#include <QTimer>

namespace testsupport {

void answerModalWindows(const std::function<void()>& action, const std::function<void(QWidget& window)>& answer)
{
    QTimer poll;
    poll.setInterval(5);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        // Called again every 5 ms for as long as a modal window stays open.
        if (QWidget* window = QApplication::activeModalWidget()) answer(*window);
    });
    poll.start();
    action();
}

std::optional<ShownBox> boxShownBy(const std::function<void()>& action, QMessageBox::StandardButton answer)
{
    std::optional<ShownBox> shown;
    answerModalWindows(action, [&](QWidget& window) {
        auto* box = qobject_cast<QMessageBox*>(&window);
        if (!box) return;
        // Copied before the click closes the box; a later box replaces an earlier one.
        shown = ShownBox{box->windowTitle(), box->text(), box->icon(), box->standardButtons()};
        // A click, as the user gives it: a box closed otherwise answers no button.
        if (QAbstractButton* button = box->button(answer))
            button->click();
        else
            box->reject();
    });
    return shown;
}

} // namespace testsupport
