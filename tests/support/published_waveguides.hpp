#pragma once

#include <cmath>

// The standard rectangular guides as a published table gives them, typed
// apart from the program's own table, for the tests that check it.
namespace testsupport {

// The EIA sizes as the published table gives them, typed here apart from the
// program's own: the walls (inch) of EIA RS-261-B and the recommended bands
// (GHz), as microwave-link.com's "Microwave Waveguide Sizes & Dimensions"
// and Wikipedia's "Waveguide (radio frequency)" print them. RF Cafe's
// "Waveguide & Flange Selection Guide" has the same walls, and the same bands
// from WR-510 down (a little narrower ones for the larger sizes).
struct PublishedSize {
    const char* eia;
    const char* iec;
    double aInches;
    double bInches;
    double fromGHz;
    double toGHz;
};

inline constexpr PublishedSize publishedWaveguides[] = {
    {"WR-2300", "R3", 23.0, 11.5, 0.32, 0.45},   {"WR-2100", "R4", 21.0, 10.5, 0.35, 0.50},
    {"WR-1800", "R5", 18.0, 9.0, 0.45, 0.63},    {"WR-1500", "R6", 15.0, 7.5, 0.50, 0.75},
    {"WR-1150", "R8", 11.5, 5.75, 0.63, 0.97},   {"WR-975", "R9", 9.75, 4.875, 0.75, 1.15},
    {"WR-770", "R12", 7.7, 3.85, 0.97, 1.45},    {"WR-650", "R14", 6.5, 3.25, 1.15, 1.72},
    {"WR-510", "R18", 5.1, 2.55, 1.45, 2.20},    {"WR-430", "R22", 4.3, 2.15, 1.72, 2.61},
    {"WR-340", "R26", 3.4, 1.7, 2.20, 3.30},     {"WR-284", "R32", 2.84, 1.34, 2.60, 3.95},
    {"WR-229", "R40", 2.29, 1.145, 3.30, 4.90},  {"WR-187", "R48", 1.872, 0.872, 3.95, 5.85},
    {"WR-159", "R58", 1.59, 0.795, 4.90, 7.05},  {"WR-137", "R70", 1.372, 0.622, 5.85, 8.20},
    {"WR-112", "R84", 1.122, 0.497, 7.05, 10.0}, {"WR-90", "R100", 0.9, 0.4, 8.2, 12.4},
    {"WR-75", "R120", 0.75, 0.375, 10.0, 15.0},  {"WR-62", "R140", 0.622, 0.311, 12.4, 18.0},
    {"WR-51", "R180", 0.51, 0.255, 15.0, 22.0},  {"WR-42", "R220", 0.42, 0.17, 18.0, 26.5},
    {"WR-34", "R260", 0.34, 0.17, 22.0, 33.0},   {"WR-28", "R320", 0.28, 0.14, 26.5, 40.0},
    {"WR-22", "R400", 0.224, 0.112, 33.0, 50.0}, {"WR-19", "R500", 0.188, 0.094, 40.0, 60.0},
    {"WR-15", "R620", 0.148, 0.074, 50.0, 75.0}, {"WR-12", "R740", 0.122, 0.061, 60.0, 90.0},
    {"WR-10", "R900", 0.1, 0.05, 75.0, 110.0},
};

// Hz as a user types it: "8.2GHz" is 8200000000 exactly, which 8.2 * 1e9 is not.
inline double hertz(double gigahertz) { return std::round(gigahertz * 1e9); }

} // namespace testsupport
