#pragma once

namespace qtdisplay {

// Lets the metric-compatible fonts of this system stand in for the fonts the
// forms were laid out with, so that texts keep their room.
void substituteLayoutFonts();

// The proportional sans font the programs draw their own texts in: one with
// every glyph they draw (Cyrillic, Greek, superscript digits, "—", "∞"),
// which the package depends on (fonts-dejavu-core). Where a system's
// "sans-serif" is some other font, even a monospaced one, the windows still
// read as they were laid out.
inline constexpr const char* programFontFamily = "DejaVu Sans";

// Makes it the application's font, at the size the system gives.
void useProgramFont();

} // namespace qtdisplay
