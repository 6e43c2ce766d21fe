#include "common/lines/guide_modes.hpp"

#include "common/lines/circular_loss.hpp"
#include "common/lines/line_error.hpp"

#include <cmath>

namespace common::lines {

namespace {

GuideMode withLoss(const RectangularGuide& guide, RectangularMode mode, double cutoff)
{
    return {modeName(mode), mode.kind, mode.m, mode.n, cutoff,
            [guide, mode](double f, double rs) { return conductorLoss(guide, mode, f, rs); }};
}

GuideMode withLoss(const CircularGuide& guide, const CircularMode& mode)
{
    return {modeName(mode), mode.kind, mode.n, mode.m, mode.cutoff,
            [guide, mode](double f, double rs) { return conductorAttenuation(guide, mode, f, rs); }};
}

} // namespace

void checkRectangularWalls(double a, double b)
{
    checkValue(LineParameter::broadWall, a);
    checkValue(LineParameter::narrowWall, b);
    if (b > a) throw LineError(LineParameter::narrowWall, LineFault::widerThanBroadWall);
}

void checkLine(const RectangularLine& line)
{
    checkRectangularWalls(line.a, line.b);
    checkFilling(line.filling);
    // Walls a few hundred zeptometres wide have no mode below the largest double.
    if (!std::isfinite(cutoffFrequency(line.guide(), {ModeKind::TE, 1, 0})))
        throw LineError(LineParameter::broadWall, LineFault::beyondDouble);
    checkWall(line.wall);
}

void checkLine(const CircularLine& line)
{
    checkValue(LineParameter::radius, line.radius);
    checkFilling(line.filling);
    // A guide whose cutoff per unit zero is a double may still have TE11's beyond it.
    if (!circularMode(line.guide(), ModeKind::TE, 1, 1)) throw LineError(LineParameter::radius, LineFault::beyondDouble);
    checkWall(line.wall);
}

std::vector<GuideMode> guideModes(const RectangularLine& line, std::size_t count)
{
    const RectangularGuide guide = line.guide();
    std::vector<GuideMode> modes;
    for (const RectangularModeCutoff& found : lowestModes(guide, count))
        modes.push_back(withLoss(guide, found.mode, found.cutoff));
    return modes;
}

std::vector<GuideMode> guideModes(const CircularLine& line, std::size_t count)
{
    const CircularGuide guide = line.guide();
    std::vector<GuideMode> modes;
    for (const CircularMode& mode : lowestCircularModes(guide, count)) modes.push_back(withLoss(guide, mode));
    return modes;
}

std::optional<GuideMode> guideMode(const RectangularLine& line, ModeKind kind, int first, int second)
{
    const RectangularGuide guide = line.guide();
    const RectangularMode mode{kind, first, second};
    const double cutoff = cutoffFrequency(guide, mode);
    if (std::isnan(cutoff)) return std::nullopt;
    return withLoss(guide, mode, cutoff);
}

std::optional<GuideMode> guideMode(const CircularLine& line, ModeKind kind, int first, int second)
{
    const CircularGuide guide = line.guide();
    const std::optional<CircularMode> mode = circularMode(guide, kind, first, second);
    if (!mode) return std::nullopt;
    return withLoss(guide, *mode);
}

ModeCutoffs equalCutoffGroups(std::span<const GuideMode> modes)
{
    constexpr double sameCutoff = 1e-9;
    ModeCutoffs groups;
    for (const GuideMode& mode : modes) {
        if (!groups.empty() && mode.cutoff - groups.back().frequency <= sameCutoff * groups.back().frequency)
            groups.back().name += "/" + mode.name;
        else
            groups.push_back({mode.name, mode.cutoff});
    }
    return groups;
}

GuidedWave modeWave(const GuideMode& mode, double frequency, Filling filling, const Wall& wall)
{
    return guidedMode(mode.kind, mode.cutoff, frequency, filling, wall, mode.smoothWallLoss);
}

GuidedWave modeWave(const GuideMode& mode, double frequency, Filling filling, const WallAtFrequency& wall)
{
    return guidedModeAt(mode.kind, mode.cutoff, frequency, filling, wall, mode.smoothWallLoss);
}

} // namespace common::lines
