#pragma once

#include "common/line_modes.hpp"
#include "common/lines/circular_guide.hpp"
#include "common/lines/guided_wave.hpp"
#include "common/lines/rectangular_guide.hpp"
#include "linecalc/calc/line_entries.hpp"

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace linecalc {

// A mode of a waveguide, whatever the guide's shape: what its row in the
// table, its curve on the charts and the fundamental's results need.
struct GuideMode {
    std::string name;
    common::ModeKind kind;
    double cutoff; // Hz, with the filling
    // The smooth walls' attenuation (Np/m) at a frequency above the cutoff
    // (Hz), given their surface resistance (ohm).
    std::function<double(double frequency, double surfaceResistance)> wallLoss;
};

// The lowest `count` modes by cutoff (at most as many as the guide's list holds).
std::vector<GuideMode> rectangularModes(const common::lines::RectangularGuide& guide, std::size_t count);
std::vector<GuideMode> circularModes(const common::lines::CircularGuide& guide, std::size_t count);

// The mode at a frequency in the guide of that material: its walls' loss
// Hammerstad–Jensen's roughness factor times the smooth walls', counted only
// where it propagates. Refused as common::lines::guidedMode refuses it.
common::lines::GuidedWave modeWave(const GuideMode& mode, double frequency, const Material& material);

} // namespace linecalc
