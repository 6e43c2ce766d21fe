#pragma once

class QGroupBox;

namespace coaxrect {

// The look of both results windows: a teal group box filling the window, its
// title and its captions in white at 14 points.
void giveResultsLook(QGroupBox& box);

} // namespace coaxrect
