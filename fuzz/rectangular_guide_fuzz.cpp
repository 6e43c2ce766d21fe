#include "fuzz_checks.hpp"
#include "common/lines/guide_modes.hpp"
#include "common/lines/line_error.hpp"
#include "common/lines/rectangular_guide.hpp"
#include "common/lines/standard_waveguides.hpp"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

// Any five doubles (a, b, eps_r, a frequency, Rs), any mode limit, any mode
// indices: the lowest modes come ascending and no more than asked for, the
// cutoff, loss and power of a real mode of a real guide are numbers (NaN
// only where the header promises it), the standard guides for a band carry
// it, and the synthesis answers a guide or nothing. libFuzzer's -timeout bounds the time of each input.
namespace {

using fuzz_checks::check;

bool positive(double x) { return std::isfinite(x) && x > 0; }
bool nonNegative(double x) { return !std::isnan(x) && x >= 0; }

void checkModes(const common::lines::RectangularGuide& guide, std::size_t limit)
{
    using namespace common::lines;
    const std::vector<RectangularModeCutoff> modes = lowestModes(guide, limit);
    check(modes.size() <= limit && modes.size() <= rectangularModesAtMost);
    for (std::size_t i = 0; i < modes.size(); ++i) {
        check(std::isfinite(modes[i].cutoff) && modes[i].cutoff >= 0);
        check(i == 0 || modes[i - 1].cutoff <= modes[i].cutoff);
    }
    const std::vector<GuideMode> named = guideModes(RectangularLine{guide.a, guide.b, {guide.epsR, 0}, {1, 0}}, limit);
    check(named.size() == modes.size() && equalCutoffGroups(named).size() <= named.size());
}

void checkMode(const common::lines::RectangularGuide& guide, common::lines::RectangularMode mode, double frequency,
               double rs)
{
    using namespace common::lines;
    const bool real = positive(guide.a) && positive(guide.b) && positive(guide.epsR) &&
                      (mode.kind == common::ModeKind::TM ? mode.m >= 1 && mode.n >= 1
                                                         : mode.m >= 0 && mode.n >= 0 && (mode.m > 0 || mode.n > 0));
    const double cutoff = cutoffFrequency(guide, mode);
    check(real ? cutoff >= 0 : std::isnan(cutoff));
    const double loss = conductorLoss(guide, mode, frequency, rs);
    check(real && nonNegative(frequency) && nonNegative(rs) ? loss >= 0 : std::isnan(loss));
    const double power = te10BreakdownPower(guide, frequency, rs);
    check(std::isnan(power) || power >= 0);
    check(!modeName(mode).empty());
}

// A fit lies within its guide's single-mode band, and a band none carries
// still has a nearest single-mode band.
void checkSynthesis(double lowest, double highest, common::lines::SingleModeMargins margins, double epsR)
{
    using namespace common::lines;
    // What is no band is refused, and only that.
    const bool band = positive(lowest) && positive(highest) && lowest <= highest;
    try {
        const std::vector<StandardFit> fits = standardWaveguidesFor(lowest, highest);
        check(band);
        for (std::size_t i = 0; i < fits.size(); ++i) {
            check(fits[i].roomBelow >= 0 && fits[i].roomAbove >= 0 && fits[i].headroom > 0);
            check(i == 0 || fits[i - 1].headroom >= fits[i].headroom);
        }
        const SingleModeBand nearest = nearestSingleModeBand(lowest, highest);
        check(nearest.waveguide != nullptr && nearest.cutoff < nearest.nextCutoff);
    } catch (const LineError&) {
        check(!band);
    }
    try {
        if (const auto guide = singleModeGuideFor(lowest, highest, margins, epsR))
            check(positive(guide->a) && positive(guide->b) && guide->epsR == epsR);
    } catch (const LineError&) {
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    double x[5];
    std::int32_t indices[2];
    if (size < sizeof x + sizeof indices + 2) return 0;
    std::memcpy(x, data, sizeof x);
    std::memcpy(indices, data + sizeof x, sizeof indices);
    const std::uint8_t* rest = data + sizeof x + sizeof indices;
    const common::lines::RectangularGuide guide{x[0], x[1], x[2]};
    const auto kind = rest[0] & 1 ? common::ModeKind::TM : common::ModeKind::TE;

    checkModes(guide, rest[1]);
    checkMode(guide, {kind, indices[0], indices[1]}, x[3], x[4]);
    checkSynthesis(x[3], x[4], {x[0], x[1]}, x[2]);
    return 0;
}
