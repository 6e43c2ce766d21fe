#pragma once

namespace qtdisplay {

// What a program does before it creates its first window: the metric-compatible
// fonts stand in for the forms' fonts, and numbers take the user's decimal
// separator.
void prepareApplication();

} // namespace qtdisplay
