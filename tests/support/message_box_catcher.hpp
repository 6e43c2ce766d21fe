#pragma once

// Answers the modal message box that an action opens, so that tests of the
// error report run without a user.

#include <QMessageBox>
#include <QString>

#include <functional>
#include <optional>

namespace testsupport {

struct ShownBox {
    QString title;
    QString text;
    QMessageBox::Icon icon;
    QMessageBox::StandardButtons buttons;
};

// Runs the action, handing each modal window it opens, while it is open, to
// the answer, which is to close it.
void answerModalWindows(const std::function<void()>& action, const std::function<void(QWidget& window)>& answer);

// Runs the action; returns the box it showed, if any, answered with the button
// given (OK for a report, Yes or No for a question).
std::optional<ShownBox> boxShownBy(const std::function<void()>& action,
                                   QMessageBox::StandardButton answer = QMessageBox::Ok);

} // namespace testsupport
