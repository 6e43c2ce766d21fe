#pragma once

// The windows other than the main one: the chart windows and the results
// window, all brought up by the main window's commands.

#include <QSize>

class QWidget;

namespace coaxrect {

// What the window manager adds around a client area at the design resolution:
// a thin border on each side and a caption bar. The forms hold client sizes;
// an outer size as designed, less this frame, gives them.
constexpr QSize windowFrame{8, 29};

// Closing the window only hides it, keeping what it holds: the program ends
// with the main window alone.
void hideOnClose(QWidget& window);

// Shows the window, not modal, in front of the others; a visible window is only
// raised.
void bringUp(QWidget& window);

} // namespace coaxrect
