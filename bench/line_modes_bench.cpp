// The lowest hundred higher modes of lines ordinary and extreme, as the
// charts and results windows ask for them (up to any frequency): the
// programs' default lines, thin coaxial gaps, lines at the ends of the range
// of a double. Each list is to take at most 10 ms.

#include "common/line_modes.hpp"

#include <benchmark/benchmark.h>

#include <cmath>
#include <functional>
#include <limits>
#include <utility>

namespace {

constexpr double anyCutoff = std::numeric_limits<double>::infinity();

void registerLine(const char* name, std::function<common::ModeCutoffs()> modes)
{
    benchmark::RegisterBenchmark(name, [modes = std::move(modes)](benchmark::State& run) {
        for (auto _ : run) benchmark::DoNotOptimize(modes());
    })->Unit(benchmark::kMillisecond);
}

const bool registered = [] {
    registerLine("circ/worked_example_10mm", [] { return common::circularModes(0.01, anyCutoff); });
    registerLine("circ/radius_7.35e-298mm", [] { return common::circularModes(7.35e-301, anyCutoff); });
    registerLine("rect/wr90", [] { return common::rectangularModes(22.86e-3, 10.16e-3, anyCutoff); });
    registerLine("coax/default_1.2_4.4mm", [] { return common::coaxialModes(1.2e-3, 4.4e-3, anyCutoff); });
    registerLine("coax/gap_1e-2_10_10.1mm", [] { return common::coaxialModes(10e-3, 10.1e-3, anyCutoff); });
    registerLine("coax/gap_1e-9", [] { return common::coaxialModes(1e-3, 1.000000001e-3, anyCutoff); });
    registerLine("coax/gap_1e-10", [] { return common::coaxialModes(1e-3, 1.0000000001e-3, anyCutoff); });
    registerLine("coax/gap_one_step", [] { return common::coaxialModes(1e-3, std::nextafter(1e-3, 1.0), anyCutoff); });
    registerLine("coax/gap_1_4", [] { return common::coaxialModes(1e-3, 1.25e-3, anyCutoff); });
    registerLine("coax/ratio_1.5", [] { return common::coaxialModes(1e-3, 1.5e-3, anyCutoff); });
    registerLine("coax/tiny_4.77e-300", [] { return common::coaxialModes(4.77e-300, 4.82e-300, anyCutoff); });
    registerLine("coax/huge_3e307_6e307", [] { return common::coaxialModes(3e307, 6e307, anyCutoff); });
    registerLine("coax/largest_1e308_1.7e308", [] { return common::coaxialModes(1e308, 1.7e308, anyCutoff); });
    registerLine("coax/ratio_1e308", [] { return common::coaxialModes(1.2e-3, 1.3411003893893489e+305, anyCutoff); });
    return true;
}();

} // namespace
