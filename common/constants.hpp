#pragma once

#include "common/checked.hpp"

namespace common {

// The constants the sweeps of both programs share, as extended values.
inline constexpr Ext pi{3.1415926535897932385L};
inline constexpr Ext twoPi{2 * pi.value()};
inline constexpr Ext speedOfLight{3e8L}; // m/s: the round value the results are built on

} // namespace common
