#include "fuzz_checks.hpp"
#include "common/bessel_zeros.hpp"
#include "common/lines/circular_guide.hpp"
#include "common/lines/guide_modes.hpp"
#include "common/lines/line_error.hpp"
#include "common/lines/circular_loss.hpp"
#include "common/lines/circular_power.hpp"
#include "common/lines/circular_synthesis.hpp"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <vector>

// Any doubles for a circular guide (radius, filling), a frequency, a wall
// and a band with its margins, any mode limit and indices: every answer is a
// number of its range or a documented refusal, within a bounded number of
// Bessel evaluations, the list's cutoffs ascending.
namespace {

using fuzz_checks::check;

// Evaluations a listed mode may cost at most, and a list or a mode besides:
// a list costs some 30 a mode, a mode by its indices a scan up to kc r = 1000.
constexpr std::uint64_t evaluationsPerMode = 200;
constexpr std::uint64_t evaluationsBesides = 20000;

struct Input {
    double radius, permittivity, frequency, surfaceResistance, highest, aboveCutoff, belowNextMode;
    std::uint32_t limit;
    std::int32_t n, m;
    std::uint8_t kind;
};

bool isNanOrAtLeastZero(double value) { return std::isnan(value) || value >= 0; }

void checkList(const common::lines::CircularGuide& guide, const Input& in)
{
    const std::uint64_t before = common::besselEvaluations();
    const std::vector<common::lines::CircularMode> modes = common::lines::lowestCircularModes(guide, in.limit);
    const std::size_t asked = std::min<std::size_t>(in.limit, common::lines::listedCircularModesAtMost);
    check(common::besselEvaluations() - before <= evaluationsPerMode * asked + evaluationsBesides);
    check(modes.size() <= asked);
    for (std::size_t i = 0; i < modes.size(); ++i) {
        check(std::isfinite(modes[i].cutoff) && modes[i].cutoff > 0);
        check(i == 0 || modes[i - 1].cutoff <= modes[i].cutoff);
        const double alpha = common::lines::conductorAttenuation(guide, modes[i], in.frequency, in.surfaceResistance);
        check(isNanOrAtLeastZero(alpha));
        check(isNanOrAtLeastZero(common::lines::conductorAttenuationOfMetal(guide, modes[i], in.frequency,
                                                                            in.surfaceResistance)));
    }
    const std::vector<common::lines::GuideMode> named =
        common::lines::guideModes(common::lines::CircularLine{guide.radius, {guide.permittivity, 0}, {1, 0}}, in.limit);
    check(named.size() == modes.size() && common::lines::equalCutoffGroups(named).size() <= named.size());
}

void checkOneMode(const common::lines::CircularGuide& guide, const Input& in)
{
    const common::ModeKind kind = in.kind & 1 ? common::ModeKind::TM : common::ModeKind::TE;
    const std::uint64_t before = common::besselEvaluations();
    const std::optional<common::lines::CircularMode> mode = common::lines::circularMode(guide, kind, in.n, in.m);
    check(common::besselEvaluations() - before <= evaluationsBesides);
    if (mode) check(std::isfinite(mode->cutoff) && mode->cutoff > 0 && mode->zero <= common::lines::largestZero);
}

void checkSynthesis(const Input& in)
{
    using namespace common::lines;
    const SingleModeMargins margins{in.aboveCutoff, in.belowNextMode};
    const bool inRange = std::isfinite(margins.aboveCutoff) && margins.aboveCutoff >= 1 && margins.belowNextMode > 0 &&
                         margins.belowNextMode <= 1;
    double span = 0;
    try {
        span = widestSingleModeSpan(margins);
        check(inRange && span >= 0 && span <= 1.31);
    } catch (const LineError&) {
        check(!inRange);
        return;
    }
    try {
        const std::optional<RadiusRange> radii = singleModeRadii(in.frequency, in.highest, in.permittivity, margins);
        if (radii) {
            check(std::isnormal(radii->smallest) && std::isnormal(radii->largest) && radii->smallest <= radii->largest);
            check(in.highest <= in.frequency * span * (1 + 1e-12));
        }
    } catch (const LineError&) {
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    double x[7];
    std::uint32_t limit;
    std::int32_t indices[2];
    if (size < sizeof x + sizeof limit + sizeof indices + 1) return 0;
    std::memcpy(x, data, sizeof x);
    std::memcpy(&limit, data + sizeof x, sizeof limit);
    std::memcpy(indices, data + sizeof x + sizeof limit, sizeof indices);
    const Input in{x[0], x[1], x[2], x[3], x[4], x[5], x[6], limit, indices[0], indices[1],
                   data[sizeof x + sizeof limit + sizeof indices]};

    const common::lines::CircularGuide guide{in.radius, in.permittivity};
    checkList(guide, in);
    checkOneMode(guide, in);
    check(isNanOrAtLeastZero(common::lines::te11PeakPower(guide, in.frequency, in.highest)));
    checkSynthesis(in);
    return 0;
}
