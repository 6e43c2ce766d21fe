#include "fuzz_checks.hpp"
#include "common/errors.hpp"
#include "common/lines/coax_synthesis.hpp"
#include "common/lines/line_analysis.hpp"
#include "common/lines/line_error.hpp"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <numbers>

// Any doubles for a line of each shape, its filling, walls and operating
// point: the one analysis ends with a result, a LineError for what the rules
// refuse, or a common::FloatError at a double's edge, never another exception;
// a value checkValue takes never makes a LineError of the analysis alone, and
// what it returns holds together. The one refusal of a single value is thrown
// exactly when that value breaks its part's rule. A synthesis keeps its radius.
namespace {

using fuzz_checks::check;

constexpr std::size_t doubles = 12;

void checkAnalysis(const common::lines::LineAnalysis& analysis, const common::lines::OperatingPoint& point)
{
    using namespace common::lines;
    check(!analysis.fundamental.empty());
    check(analysis.modes.size() <= point.modeCount + 1);
    check(analysis.wave.propagates == (point.frequency > analysis.cutoff));
    check(!std::isnan(analysis.wave.attenuation) && analysis.wave.attenuation >= 0);
    check(!std::isnan(analysis.section.lossDb) && analysis.section.transmission >= 0 &&
          analysis.section.transmission <= 1);
    check(analysis.wave.propagates || std::isnan(analysis.peakPower));
    check(analysis.singleModeLimit >= analysis.cutoff);
    for (std::size_t k = 1; k < analysis.modes.size(); ++k) check(analysis.modes[k - 1].cutoff <= analysis.modes[k].cutoff);
}

template <typename Line>
void analyse(const Line& line, const common::lines::OperatingPoint& point)
{
    try {
        checkAnalysis(analyseLine(line, point), point);
    } catch (const common::lines::LineError&) {
    } catch (const common::FloatError&) {
    }
}

void synthesise(double impedance, double radius, common::lines::Filling filling, bool outer)
{
    using namespace common::lines;
    try {
        const CoaxialSynthesis lines =
            synthesiseCoaxialLine(impedance, radius, outer ? KeptRadius::outer : KeptRadius::inner, filling, {5.8e7});
        for (const CoaxialLine& line : {lines.asked, lines.leastLoss, lines.mostPower})
            check((outer ? line.outerRadius : line.innerRadius) == radius);
    } catch (const LineError&) {
    }
}

void checkValues(double value)
{
    using common::lines::LineParameter;
    for (int part = 0; part <= static_cast<int>(LineParameter::outerThickness); ++part) {
        try {
            checkValue(static_cast<LineParameter>(part), value);
            check(std::isfinite(value));
        } catch (const common::lines::LineError& error) {
            check(static_cast<int>(error.parameter()) == part);
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace common::lines;
    if (size < doubles * sizeof(double) + 1) return 0;
    double x[doubles];
    std::memcpy(x, data, sizeof x);
    const std::size_t count = data[sizeof x] % 24;
    const Filling filling{x[3], x[4]};
    const Wall wall{x[5], x[6]};
    const OperatingPoint point{x[7], x[8], x[9], count};
    analyse(CoaxialLine{x[0], x[1], filling, wall}, point);
    analyse(RectangularLine{x[0], x[1], filling, wall}, point);
    analyse(CircularLine{x[2], filling, wall}, point);
    synthesise(x[10], x[11], filling, data[sizeof x] & 1);
    for (const double value : x) checkValues(value);
    return 0;
}
