#pragma once

namespace qtdisplay {

// Takes the decimal separator of the numbers shown and typed from the user's
// regional settings ("." when they give no single-character separator).
void readRegionalSettings();

} // namespace qtdisplay
