/*
 * Keeps secondary windows out of Qt's decision to quit, and brings them to the front.
 */
#include "coaxrect/window/secondary_windows.hpp"

#include <QWidget>

namespace coaxrect {

void hideOnClose(QWidget& window)
{
    window.setAttribute(Qt::WA_QuitOnClose, false);
}

void bringUp(QWidget& window)
{
    window.show();
    window.raise();
    window.activateWindow();
}

} // namespace coaxrect
