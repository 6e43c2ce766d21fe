#pragma once

#include "common/line_modes.hpp"
#include "common/lines/circular_guide.hpp"
#include "common/lines/guided_wave.hpp"
#include "common/lines/materials.hpp"
#include "common/lines/rectangular_guide.hpp"
#include "common/mode_cutoffs.hpp"

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace common::lines {

// A rectangular or circular waveguide as a line: its walls' dimensions (m),
// as RectangularGuide and CircularGuide take them, the filling and the metal
// of its walls.
struct RectangularLine {
    double a;
    double b;
    Filling filling;
    Wall wall;

    RectangularGuide guide() const { return {a, b, filling.permittivity}; }
};

struct CircularLine {
    double radius;
    Filling filling;
    Wall wall;

    CircularGuide guide() const { return {radius, filling.permittivity}; }
};

// The rules of a guide, with LineError (line_error.hpp): each dimension, the
// filling and the walls as checkValue refuses them; a rectangular guide's b
// no wider than its a (TE10 is the fundamental, as the standard guides are
// named: a guide on its side is the same guide with a and b swapped) and
// TE10's cutoff within a double; a circular guide whose TE11 cuts off within
// a double.
void checkLine(const RectangularLine& line);
void checkLine(const CircularLine& line);
// A rectangular guide's walls alone, as above.
void checkRectangularWalls(double a, double b);

// A mode of a waveguide whatever its shape: its name, its kind and indices
// (m, n of a rectangular guide's TE_mn; n, m of a circular guide's TE_nm), its
// cutoff with the filling (Hz), and the smooth walls' loss that guide's own
// code works out for it.
struct GuideMode {
    std::string name;
    ModeKind kind;
    int first;
    int second;
    double cutoff;
    SmoothWallLoss smoothWallLoss;
};

// The lowest `count` modes by cutoff, as lowestModes and lowestCircularModes
// list them.
std::vector<GuideMode> guideModes(const RectangularLine& line, std::size_t count);
std::vector<GuideMode> guideModes(const CircularLine& line, std::size_t count);

// One mode by its kind and indices; none where the guide has no such mode.
std::optional<GuideMode> guideMode(const RectangularLine& line, ModeKind kind, int first, int second);
std::optional<GuideMode> guideMode(const CircularLine& line, ModeKind kind, int first, int second);

// The modes of a list ascending by cutoff, those of one cutoff (to 1e-9
// relative of the group's lowest: the roots agree to some 1e-13) one entry
// named together, "TE11/TM11", "TE01/TM11": for a display of cutoffs alone.
ModeCutoffs equalCutoffGroups(std::span<const GuideMode> modes);

// The mode at a frequency (Hz) in a guide of that filling and walls: its
// walls' loss the roughness factor times the smooth walls', and the phase
// their reactance shifts, asked only where it propagates. Refused as
// guidedMode refuses it.
GuidedWave modeWave(const GuideMode& mode, double frequency, Filling filling, const Wall& wall);
// The same with the walls worked out once at that frequency, for many modes.
GuidedWave modeWave(const GuideMode& mode, double frequency, Filling filling, const WallAtFrequency& wall);

} // namespace common::lines
