#pragma once

#include "linecalc/calc/line_entries.hpp"

#include <string>
#include <vector>

namespace linecalc {

enum class LineKind { coaxial, waveguide };

// What a tab shows of its line's fundamental wave at the frequency: the TEM
// of the coaxial line, TE10 or TE11 of the guides. Below cutoff the wave does
// not travel: what only a travelling wave has (its phase, velocities, delay,
// wavelength, a real impedance, the walls' and the filling's shares of its
// loss, the power it carries) is NaN, and its loss the evanescent decay.
struct LineResults {
    LineKind kind;
    std::string fundamental;
    double frequency; // Hz
    double cutoff;    // Hz; 0 for the TEM
    bool propagates;
    double impedance; // ohm: Z0, or the wave impedance of the guide's mode
    double effectivePermittivity;
    double phaseVelocity;     // m/s
    double groupVelocity;     // m/s
    double groupDelay;        // s/m, 1 / v_g
    double guideWavelength;   // m
    double phaseConstant;     // rad/m
    double skinDepth;         // m, of the walls at the frequency
    double surfaceResistance; // ohm, of smooth walls
    double conductorLoss;     // dB/m
    double dielectricLoss;    // dB/m
    double evanescentLoss;    // dB/m; NaN where the wave travels
    double loss;              // dB/m, all of it
    double sectionLoss;       // dB, over the length
    double transmission;      // K = exp(-alpha L)
    double phase;             // rad, beta L reduced to [0, 2 pi)
    double electricalDegrees; // beta L, degrees, whole
    double wavelengths;       // L / lambda_g
    double sectionDelay;      // s, L / v_g
    std::string nextMode;     // the first higher mode
    double singleModeLimit;   // Hz, its cutoff
    double peakPower;         // W, to the breakdown field
};

// Each throws EntryError as the tab's reading does, and common::CommandError
// as common::lines refuses a line at the edges of a double.
LineResults coaxResults(const CoaxEntries& entries);
LineResults rectResults(const RectEntries& entries);
LineResults circResults(const CircEntries& entries);

// The results' captions with their units, in the order shown, the same for
// every line of a kind; and the values of one line's, in that order, "—"
// for a NaN.
std::vector<std::string> resultCaptions(LineKind kind);
std::vector<std::string> resultValues(const LineResults& results);

// Captions and values side by side, a line each.
std::string resultText(const LineResults& results);

} // namespace linecalc
