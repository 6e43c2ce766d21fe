#include "linecalc/calc/guide_modes.hpp"

#include "common/lines/circular_loss.hpp"

namespace linecalc {

using namespace common::lines;

std::vector<GuideMode> rectangularModes(const RectangularGuide& guide, std::size_t count)
{
    std::vector<GuideMode> modes;
    for (const RectangularModeCutoff& found : lowestModes(guide, count)) {
        const RectangularMode mode = found.mode;
        modes.push_back({modeName(mode), mode.kind, found.cutoff, [guide, mode](double f, double rs) {
                             return conductorLoss(guide, mode, f, rs);
                         }});
    }
    return modes;
}

std::vector<GuideMode> circularModes(const CircularGuide& guide, std::size_t count)
{
    std::vector<GuideMode> modes;
    for (const CircularMode& mode : lowestCircularModes(guide, count))
        modes.push_back({modeName(mode), mode.kind, mode.cutoff, [guide, mode](double f, double rs) {
                             return conductorAttenuation(guide, mode, f, rs);
                         }});
    return modes;
}

GuidedWave modeWave(const GuideMode& mode, double frequency, const Material& material)
{
    return guidedMode(mode.kind, mode.cutoff, frequency, material.filling, material.wall, mode.wallLoss);
}

} // namespace linecalc
