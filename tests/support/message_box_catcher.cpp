#include "message_box_catcher.hpp"

#include <QApplication>
#include <QTimer>

namespace testsupport {

std::optional<ShownBox> boxShownBy(const std::function<void()>& action)
{
    std::optional<ShownBox> shown;
    QTimer poll;
    poll.setInterval(5);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) return;
        shown = ShownBox{box->windowTitle(), box->text(), box->icon(), box->standardButtons()};
        box->done(QMessageBox::Ok);
    });
    poll.start();
    action();
    return shown;
}

} // namespace testsupport
