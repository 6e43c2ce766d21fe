#pragma once

namespace common::lines {

// The SI values the line physics is worked out with (CODATA 2018): c exact by
// the metre's definition, mu0 as measured since the 2019 redefinition of the
// SI. The programs' sweeps keep their own rounded constants.
inline constexpr double speedOfLight = 299792458.0;           // m/s
inline constexpr double vacuumPermeability = 1.25663706212e-6; // H/m
inline constexpr double vacuumPermittivity = 1 / (vacuumPermeability * speedOfLight * speedOfLight); // F/m
inline constexpr double freeSpaceImpedance = vacuumPermeability * speedOfLight;                     // ohm

} // namespace common::lines
