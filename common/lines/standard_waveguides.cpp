#include "common/lines/standard_waveguides.hpp"

#include "common/lines/line_error.hpp"
#include "common/lines/si_constants.hpp"

#include <algorithm>
#include <array>
#include <cmath>

namespace common::lines {

namespace {

constexpr double metresPerInch = 0.0254;
// The bands as the standards give them, in GHz: 8.2 GHz is 8200000000 Hz
// this way, where 8.2 * 1e9 in double is 8199999999.999999.
constexpr double operator""_GHz(long double gigahertz) { return static_cast<double>(gigahertz * 1e9L); }

// The EIA sizes (EIA RS-261-B, "Rectangular Waveguides (WR3 to WR2300)";
// the millimetre-wave ones also MIL-DTL-85/3) with their IEC numbers and the
// bands IEC 60153-2 (hollow metallic waveguides: ordinary rectangular
// waveguides) recommends for them.
// (Some EIA tables give the largest sizes a little narrower bands, such as
// WR-975's 0.75 to 1.12 GHz.)
constexpr std::array<StandardWaveguide, 29> sizes{{
    {"WR-2300", "R3", 23.000, 11.500, 0.32_GHz, 0.45_GHz},
    {"WR-2100", "R4", 21.000, 10.500, 0.35_GHz, 0.50_GHz},
    {"WR-1800", "R5", 18.000, 9.000, 0.45_GHz, 0.63_GHz},
    {"WR-1500", "R6", 15.000, 7.500, 0.50_GHz, 0.75_GHz},
    {"WR-1150", "R8", 11.500, 5.750, 0.63_GHz, 0.97_GHz},
    {"WR-975", "R9", 9.750, 4.875, 0.75_GHz, 1.15_GHz},
    {"WR-770", "R12", 7.700, 3.850, 0.97_GHz, 1.45_GHz},
    {"WR-650", "R14", 6.500, 3.250, 1.15_GHz, 1.72_GHz},
    {"WR-510", "R18", 5.100, 2.550, 1.45_GHz, 2.20_GHz},
    {"WR-430", "R22", 4.300, 2.150, 1.72_GHz, 2.61_GHz},
    {"WR-340", "R26", 3.400, 1.700, 2.20_GHz, 3.30_GHz},
    {"WR-284", "R32", 2.840, 1.340, 2.60_GHz, 3.95_GHz},
    {"WR-229", "R40", 2.290, 1.145, 3.30_GHz, 4.90_GHz},
    {"WR-187", "R48", 1.872, 0.872, 3.95_GHz, 5.85_GHz},
    {"WR-159", "R58", 1.590, 0.795, 4.90_GHz, 7.05_GHz},
    {"WR-137", "R70", 1.372, 0.622, 5.85_GHz, 8.20_GHz},
    {"WR-112", "R84", 1.122, 0.497, 7.05_GHz, 10.00_GHz},
    {"WR-90", "R100", 0.900, 0.400, 8.20_GHz, 12.40_GHz},
    {"WR-75", "R120", 0.750, 0.375, 10.00_GHz, 15.00_GHz},
    {"WR-62", "R140", 0.622, 0.311, 12.40_GHz, 18.00_GHz},
    {"WR-51", "R180", 0.510, 0.255, 15.00_GHz, 22.00_GHz},
    {"WR-42", "R220", 0.420, 0.170, 18.00_GHz, 26.50_GHz},
    {"WR-34", "R260", 0.340, 0.170, 22.00_GHz, 33.00_GHz},
    {"WR-28", "R320", 0.280, 0.140, 26.50_GHz, 40.00_GHz},
    {"WR-22", "R400", 0.224, 0.112, 33.00_GHz, 50.00_GHz},
    {"WR-19", "R500", 0.188, 0.094, 40.00_GHz, 60.00_GHz},
    {"WR-15", "R620", 0.148, 0.074, 50.00_GHz, 75.00_GHz},
    {"WR-12", "R740", 0.122, 0.061, 60.00_GHz, 90.00_GHz},
    {"WR-10", "R900", 0.100, 0.050, 75.00_GHz, 110.00_GHz},
}};

SingleModeBand singleModeBandOf(const StandardWaveguide& size)
{
    const std::vector<RectangularModeCutoff> modes = lowestModes(size.guide(), 2);
    return {&size, modes[0].cutoff, modes[1].cutoff};
}

// Within the recommended band, its rounded edges as typed however the typing
// rounds them: 8.2 GHz read as 8.2 * 1e9 is 8199999999.999999 Hz.
bool withinRecommended(const StandardWaveguide& size, double lowest, double highest)
{
    constexpr double typingRounds = 1e-12;
    return size.lowestFrequency * (1 - typingRounds) <= lowest && highest <= size.highestFrequency * (1 + typingRounds);
}

// TE10 alone from its cutoff to the next mode's, both ends open: at a cutoff
// the mode carries nothing.
std::optional<StandardFit> fitOf(const StandardWaveguide& size, double lowest, double highest)
{
    const SingleModeBand band = singleModeBandOf(size);
    const double cutoff = band.cutoff;
    const double next = band.nextCutoff;
    if (!(cutoff < lowest && highest < next)) return std::nullopt;
    const double headroom = std::min(lowest / (rectangularMargins.aboveCutoff * cutoff),
                                     rectangularMargins.belowNextMode * next / highest);
    return StandardFit{&size, lowest / cutoff - 1, 1 - highest / next,
                       withinRecommended(size, lowest, highest), headroom};
}

} // namespace

double StandardWaveguide::aMillimetres() const { return aInches * 25.4; }
double StandardWaveguide::bMillimetres() const { return bInches * 25.4; }
RectangularGuide StandardWaveguide::guide() const { return {aInches * metresPerInch, bInches * metresPerInch}; }

std::span<const StandardWaveguide> standardWaveguides() { return sizes; }

std::vector<StandardFit> standardWaveguidesFor(double lowestFrequency, double highestFrequency)
{
    checkBand(lowestFrequency, highestFrequency);
    std::vector<StandardFit> fits;
    for (const StandardWaveguide& size : sizes)
        if (const std::optional<StandardFit> fit = fitOf(size, lowestFrequency, highestFrequency)) fits.push_back(*fit);
    std::ranges::stable_sort(fits, std::greater{}, &StandardFit::headroom);
    return fits;
}

SingleModeBand nearestSingleModeBand(double lowestFrequency, double highestFrequency)
{
    checkBand(lowestFrequency, highestFrequency);
    const double middle = std::sqrt(lowestFrequency) * std::sqrt(highestFrequency);
    const auto distance = [middle](const StandardWaveguide& size) {
        const SingleModeBand band = singleModeBandOf(size);
        return std::abs(std::log(std::sqrt(band.cutoff) * std::sqrt(band.nextCutoff) / middle));
    };
    return singleModeBandOf(*std::ranges::min_element(sizes, std::less{}, distance));
}

// With b = a / 2: fmin >= aboveCutoff c' / (2 a) and fmax <= belowNextMode
// c' / a (TE20), c' = c / sqrt(eps_r); a the geometric mean of the two
// bounds leaves the same ratio to spare at both edges.
std::optional<RectangularGuide> singleModeGuideFor(double lowestFrequency, double highestFrequency,
                                                   SingleModeMargins margins, double epsR)
{
    checkBand(lowestFrequency, highestFrequency);
    checkMargins(margins);
    checkValue(LineParameter::permittivity, epsR);
    const double light = speedOfLight / std::sqrt(epsR);
    const double narrowest = margins.aboveCutoff * light / (2 * lowestFrequency);
    const double widest = margins.belowNextMode * light / highestFrequency;
    if (!(narrowest <= widest)) return std::nullopt;
    const double a = std::sqrt(narrowest) * std::sqrt(widest);
    const RectangularGuide guide{a, a / 2, epsR};
    if (!std::isfinite(guide.a) || !(guide.b > 0)) return std::nullopt;
    return guide;
}

} // namespace common::lines
