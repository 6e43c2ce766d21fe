#pragma once

namespace waveguide_sweep {

// The decimal separator of the regional settings the environment names
// (LC_ALL, then LC_NUMERIC, then LANG), as the windows read it at start;
// "." when they give no single-character separator or name a locale this
// system does not have.
char regionalDecimalSeparator();

} // namespace waveguide_sweep
