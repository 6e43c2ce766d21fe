#pragma once

class QGroupBox;
class QPoint;
class QWidget;

namespace coaxrect {

// The look of both results windows: a teal group box filling the window, its
// title and its captions in white at 14 points.
void giveResultsLook(QGroupBox& box);

// A results window as both are set up once their form is: placed where
// designed, in that look, its labels fitted to their texts, hidden on close.
void setUpResultsWindow(QWidget& window, QGroupBox& box, QPoint position);

} // namespace coaxrect
