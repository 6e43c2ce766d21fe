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

// Runs the action; returns the box it showed (pressing OK on it), if any.
std::optional<ShownBox> boxShownBy(const std::function<void()>& action);

} // namespace testsupport
