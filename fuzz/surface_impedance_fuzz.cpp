#include "fuzz_checks.hpp"
#include "common/errors.hpp"
#include "common/lines/line_analysis.hpp"
#include "common/lines/line_error.hpp"
#include "common/lines/surface_impedance.hpp"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

// Any doubles for a wall (its base, up to two platings, its temperature and
// roughness of any model) and a frequency: its surface impedance, and a guide
// and a coaxial line of those walls analysed, end with a result, a LineError
// or a common::FloatError, never another exception; a wall taken has a
// resistance and reactance of no NaN, and every mode that propagates a phase
// shift, a phase constant and a group delay of no NaN.
namespace {

using fuzz_checks::check;

constexpr std::size_t doubles = 17;

void checkWave(const common::lines::GuidedWave& wave)
{
    if (!wave.propagates) return;
    check(!std::isnan(wave.wallPhaseShift) && !std::isnan(wave.wallPhaseConstant) && !std::isnan(wave.groupDelay));
}

template <typename Line>
void analyse(const Line& line, double frequency)
{
    try {
        const common::lines::LineAnalysis analysis = analyseLine(line, {frequency, 1, 3e6, 12});
        checkWave(analysis.wave);
        for (const common::lines::ModeFigures& mode : analysis.modes)
            if (mode.wave) checkWave(*mode.wave);
    } catch (const common::lines::LineError&) {
    } catch (const common::FloatError&) {
    }
}

void impedance(const common::lines::Wall& wall, double frequency)
{
    try {
        const common::lines::WallAtFrequency at = wallAt(wall, frequency);
        check(!std::isnan(at.impedance.resistance()) && !std::isnan(at.impedance.reactance()));
        check(at.impedance.roughness >= 1);
    } catch (const common::lines::LineError&) {
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace common::lines;
    if (size < doubles * sizeof(double) + 1) return 0;
    double x[doubles];
    std::memcpy(x, data, sizeof x);
    const std::uint8_t shape = data[sizeof x];
    Wall wall{x[0], x[1], x[2], x[3]};
    if (shape & 1) wall.platings.push_back({{x[4], x[5], x[6]}, x[7]});
    if (shape & 2) wall.platings.push_back({{x[8], x[9], 0}, x[10]});
    wall.temperature = x[11];
    wall.roughnessModel = static_cast<RoughnessModel>((shape >> 2) % 3);
    wall.snowballs = {x[12], x[13], x[14]};
    impedance(wall, x[15]);
    analyse(RectangularLine{22.86e-3, 10.16e-3, {1, 0}, wall}, x[15]);
    analyse(CircularLine{x[16], {1, 0}, wall}, x[15]);
    analyse(CoaxialLine{1.2e-3, 4.4e-3, {1, 0}, wall}, x[15]);
    return 0;
}
