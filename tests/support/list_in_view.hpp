#pragma once

#include <QPlainTextEdit>
#include <QStackedWidget>

namespace testsupport {

// A list's text as the user reads it: the tab it is on chosen and its window
// shown first, since a box out of sight takes its lines when it comes into view.
inline QString textInView(QPlainTextEdit& box)
{
    for (QWidget* widget = &box; widget->parentWidget(); widget = widget->parentWidget())
        if (auto* pages = qobject_cast<QStackedWidget*>(widget->parentWidget())) pages->setCurrentWidget(widget);
    box.window()->show();
    return box.toPlainText();
}

} // namespace testsupport
