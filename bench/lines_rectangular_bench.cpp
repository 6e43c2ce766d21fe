// One analysis of a rectangular guide as a results window asks for it: the
// first 20 modes with their cutoffs and each one's conductor loss at a
// frequency above them all, and TE10's power at breakdown; also the longest
// list. Built RelWithDebInfo (the default build type), an analysis is to take
// at most 50 us.

#include "common/lines/rectangular_guide.hpp"
#include "common/lines/standard_waveguides.hpp"
#include "common/lines/wall_surface.hpp"

#include <benchmark/benchmark.h>

#include <cstddef>

namespace {

using namespace common::lines;

constexpr RectangularGuide wr90{22.86e-3, 10.16e-3};
constexpr double frequency = 60e9; // above the 20 lowest modes of WR-90
constexpr double copper = 5.8e7;

void analyse(benchmark::State& run, std::size_t modes)
{
    for (auto _ : run) {
        const double rs = surfaceResistance(frequency, copper);
        double total = te10BreakdownPower(wr90, frequency, 3e6);
        for (const RectangularModeCutoff& mode : lowestModes(wr90, modes)) {
            total += conductorLoss(wr90, mode.mode, frequency, rs);
        }
        benchmark::DoNotOptimize(total);
    }
}

void firstTwentyModes(benchmark::State& run) { analyse(run, 20); }
void longestList(benchmark::State& run) { analyse(run, rectangularModesAtMost); }

void xBandStandards(benchmark::State& run)
{
    for (auto _ : run) benchmark::DoNotOptimize(standardWaveguidesFor(8.2e9, 12.4e9));
}

BENCHMARK(firstTwentyModes)->Unit(benchmark::kMicrosecond);
BENCHMARK(longestList)->Unit(benchmark::kMicrosecond);
BENCHMARK(xBandStandards)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
