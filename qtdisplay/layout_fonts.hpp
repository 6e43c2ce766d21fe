#pragma once

namespace qtdisplay {

// Lets the metric-compatible fonts of this system stand in for the fonts the
// forms were laid out with, so that texts keep their room.
void substituteLayoutFonts();

} // namespace qtdisplay
