#pragma once

#include "qtdisplay/line_list.hpp"

#include <QStackedWidget>

namespace testsupport {

// A list's text as the user reads it: the tab it is on chosen and its window
// shown first.
inline QString textInView(qtdisplay::LineList& box)
{
    for (QWidget* widget = &box; widget->parentWidget(); widget = widget->parentWidget())
        if (auto* pages = qobject_cast<QStackedWidget*>(widget->parentWidget())) pages->setCurrentWidget(widget);
    box.window()->show();
    return box.toPlainText();
}

} // namespace testsupport
