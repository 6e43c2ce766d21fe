#include "message_box_catcher.hpp"

#include <QAbstractButton>
#include <QApplication>
#include <QTimer>

namespace testsupport {

std::optional<ShownBox> boxShownBy(const std::function<void()>& action, QMessageBox::StandardButton answer)
{
    std::optional<ShownBox> shown;
    QTimer poll;
    poll.setInterval(5);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) return;
        shown = ShownBox{box->windowTitle(), box->text(), box->icon(), box->standardButtons()};
        // A click, as the user gives it: a box closed otherwise answers no button.
        if (QAbstractButton* button = box->button(answer))
            button->click();
        else
            box->reject();
    });
    poll.start();
    action();
    return shown;
}

} // namespace testsupport
