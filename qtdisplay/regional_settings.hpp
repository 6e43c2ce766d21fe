#pragma once

class QWidget;

namespace qtdisplay {

// Takes the decimal separator of the numbers shown and typed from the user's
// regional settings ("." when they give no single-character separator).
void readRegionalSettings();

// Reads the regional settings again whenever the system announces a change to
// the window (the main window: one reading per change is enough).
void followRegionalSettings(QWidget& window);

} // namespace qtdisplay
