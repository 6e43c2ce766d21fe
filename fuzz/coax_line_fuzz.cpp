#include "fuzz_checks.hpp"
#include "common/errors.hpp"
#include "common/lines/coax_line.hpp"
#include "common/lines/guided_wave.hpp"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <numbers>

// Any doubles for a coaxial line, a frequency, a field, a length, an
// impedance and a cutoff: the analysis, the synthesis and a guided mode end
// with a result or a common::CommandError (FloatError among them), never
// another exception, and what they return holds together: no NaN where a
// number is promised, at most the modes asked for, ascending, and a
// synthesised line that analyses without refusal.
namespace {

using fuzz_checks::check;
using fuzz_checks::refusedOrDone;

constexpr std::size_t doubles = 11;

void analyse(const common::lines::CoaxialLine& line, double frequency, double field, double length, std::size_t count)
{
    using namespace common::lines;
    const CoaxialAnalysis analysis = analyseCoaxialLine(line, frequency, count, field);
    check(analysis.impedance > 0 && !std::isnan(analysis.impedance));
    check(!std::isnan(analysis.tem.attenuation) && analysis.tem.attenuation >= 0);
    check(!std::isnan(analysis.peakPower) && analysis.peakPower >= 0);
    check(analysis.higherModes.size() <= count);
    for (std::size_t index = 1; index < analysis.higherModes.size(); ++index)
        check(analysis.higherModes[index - 1].frequency <= analysis.higherModes[index].frequency);
    const LineSection section = lineSection(analysis.tem, length);
    check(!std::isnan(section.lossDb) && section.transmission >= 0 && section.transmission <= 1);
    check(std::isnan(section.phase) || (section.phase >= 0 && section.phase < 2 * std::numbers::pi));
}

void synthesise(double impedance, double radius, common::lines::Filling filling)
{
    using namespace common::lines;
    const Wall copper{.conductivity = 5.8e7};
    const double inner = coaxialInnerRadius(impedance, radius, filling);
    check(!std::isnan(coaxialImpedance({inner, radius, filling, copper})));
    const double outer = coaxialOuterRadius(impedance, radius, filling);
    check(!std::isnan(coaxialImpedance({radius, outer, filling, copper})));
}

void guide(double cutoff, double frequency, common::lines::Filling filling, double conductorAttenuation, bool te)
{
    using namespace common::lines;
    const GuidedWave wave = guidedMode(te ? common::ModeKind::TE : common::ModeKind::TM, cutoff, frequency, filling,
                                       conductorAttenuation);
    check(!std::isnan(wave.attenuation) && !std::isnan(wave.phaseConstant));
    check(wave.propagates == (frequency > cutoff));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    double x[doubles];
    if (size < sizeof x + 1) return 0;
    std::memcpy(x, data, sizeof x);
    const std::size_t count = data[sizeof x] % 41;
    const common::lines::Filling filling{x[2], x[3]};
    const common::lines::CoaxialLine line{x[0], x[1], filling, {x[4], x[5]}};

    refusedOrDone<common::CommandError>([&] { analyse(line, x[6], x[7], x[8], count); });
    refusedOrDone<common::CommandError>([&] { synthesise(x[9], x[0], filling); });
    refusedOrDone<common::CommandError>([&] { guide(x[10], x[6], filling, x[5], count % 2 == 0); });
    return 0;
}
