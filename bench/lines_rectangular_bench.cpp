// One analysis of a rectangular guide as a results window asks for it: the
// first 20 modes with their cutoffs and each one's conductor loss at a
// frequency above them all, and TE10's power at breakdown; also the longest
// list. Built RelWithDebInfo (the default build type), an analysis is to take
// at most 50 us. A sweep of TE10 over 1000 frequencies, as `waveguide-sweep
// line rect --fmin --fmax` makes it (each point's cutoff, beta, the walls' and
// the filling's loss), is to take at most 1 ms in a Release build.

#include "common/lines/frequency_grid.hpp"
#include "common/lines/guided_wave.hpp"
#include "common/lines/line_analysis.hpp"
#include "common/lines/rectangular_guide.hpp"
#include "common/lines/standard_waveguides.hpp"
#include "common/lines/wall_surface.hpp"

#include <benchmark/benchmark.h>

#include <cstddef>
#include <vector>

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

// The one analysis every front end asks for, with its table of 20 modes:
// within 10 us in a Release build.
void lineAnalysisWithTwentyModes(benchmark::State& run)
{
    const RectangularLine line{wr90.a, wr90.b, {1, 0}, {copper, 0}};
    for (auto _ : run) benchmark::DoNotOptimize(analyseLine(line, {frequency, 1, 3e6, 20}));
}

// The same behind a plated wall, 3 um of silver over 5 um of nickel over
// brass at 80 degrees C: no slower than twice the bulk wall's.
void lineAnalysisWithTwentyModesPlatedWall(benchmark::State& run)
{
    Wall wall{2.564e7, 0, 1, 1.5e-3};
    wall.platings = {{{6.173e7, 1, 3.8e-3}, 3e-6}, {{1.449e7, 100, 6e-3}, 5e-6}};
    wall.temperature = 353.15;
    const RectangularLine line{wr90.a, wr90.b, {1, 0}, wall};
    for (auto _ : run) benchmark::DoNotOptimize(analyseLine(line, {frequency, 1, 3e6, 20}));
}
void longestList(benchmark::State& run) { analyse(run, rectangularModesAtMost); }

void xBandStandards(benchmark::State& run)
{
    for (auto _ : run) benchmark::DoNotOptimize(standardWaveguidesFor(8.2e9, 12.4e9));
}

void te10SweepOf1000Points(benchmark::State& run)
{
    constexpr RectangularMode te10{common::ModeKind::TE, 1, 0};
    constexpr Filling ptfe{2.1, 4e-4};
    constexpr RectangularGuide filled{wr90.a, wr90.b, ptfe.permittivity};
    constexpr double roughness = 0.5e-6;
    for (auto _ : run) {
        double total = 0;
        for (const double f : sweepPoints(5e9, 12e9, 1000)) {
            const double walls = conductorLoss(filled, te10, f, surfaceResistance(f, copper)) *
                                 roughnessFactor(roughness, skinDepth(f, copper));
            const GuidedWave wave = guidedMode(te10.kind, cutoffFrequency(filled, te10), f, ptfe, walls);
            total += wave.phaseConstant + wave.attenuationDb;
        }
        benchmark::DoNotOptimize(total);
    }
}

BENCHMARK(firstTwentyModes)->Unit(benchmark::kMicrosecond);
BENCHMARK(lineAnalysisWithTwentyModes)->Unit(benchmark::kMicrosecond);
BENCHMARK(lineAnalysisWithTwentyModesPlatedWall)->Unit(benchmark::kMicrosecond);
BENCHMARK(longestList)->Unit(benchmark::kMicrosecond);
BENCHMARK(xBandStandards)->Unit(benchmark::kMicrosecond);
BENCHMARK(te10SweepOf1000Points)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
