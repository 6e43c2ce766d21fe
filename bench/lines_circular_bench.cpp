// One analysis of a circular guide as a window would ask for it: its first
// 20 modes with their copper losses at one frequency, the fundamental's
// figures, TE11's power at breakdown; within 10 us in a Release build.
// The zeros are found once a process and kept: these figures are those of
// every analysis but the first, which finds them (some 300 us for 20 modes,
// 25 ms for the longest list). Besides, the costliest single mode (its zero
// near kc r = 1000, found anew each time) and the single-mode radii. And a
// sweep of TE11 over 1000 frequencies as `waveguide-sweep line circ --fmin
// --fmax` makes it (each point's cutoff, beta, the walls' and the filling's
// loss), at most 1 ms in a Release build.

#include "common/lines/circular_guide.hpp"
#include "common/lines/circular_loss.hpp"
#include "common/lines/circular_power.hpp"
#include "common/lines/circular_synthesis.hpp"
#include "common/lines/frequency_grid.hpp"
#include "common/lines/guided_wave.hpp"
#include "common/lines/line_analysis.hpp"
#include "common/lines/wall_surface.hpp"

#include <benchmark/benchmark.h>

#include <optional>
#include <vector>

namespace {

using namespace common::lines;

constexpr CircularGuide tenMillimetres{0.01, 1};
constexpr double frequency = 40e9;
constexpr double copper = 5.8e7;

// The one analysis every front end asks for, with its table of 20 modes.
void analysis(benchmark::State& state)
{
    const CircularLine line{tenMillimetres.radius, {1, 0}, {copper, 0}};
    for (auto _ : state) benchmark::DoNotOptimize(analyseLine(line, {frequency, 1, 3e6, 20}));
}
BENCHMARK(analysis)->Name("circular/analysis_20_modes")->Unit(benchmark::kMicrosecond);

void modes(benchmark::State& state)
{
    for (auto _ : state) benchmark::DoNotOptimize(lowestCircularModes(tenMillimetres, state.range(0)));
}
BENCHMARK(modes)->Name("circular/lowest_modes")->Arg(20)->Arg(listedCircularModesAtMost)->Unit(benchmark::kMicrosecond);

void farMode(benchmark::State& state)
{
    for (auto _ : state) benchmark::DoNotOptimize(circularMode(tenMillimetres, common::ModeKind::TM, 1, 318));
}
BENCHMARK(farMode)->Name("circular/mode_TM1_318")->Unit(benchmark::kMicrosecond);

void radii(benchmark::State& state)
{
    for (auto _ : state) benchmark::DoNotOptimize(singleModeRadii(9e9, 10e9, 1, {1.1, 0.95}));
}
BENCHMARK(radii)->Name("circular/single_mode_radii")->Unit(benchmark::kMicrosecond);

void te11Sweep(benchmark::State& state)
{
    constexpr Filling ptfe{2.1, 4e-4};
    constexpr CircularGuide filled{tenMillimetres.radius, ptfe.permittivity};
    constexpr double roughness = 0.5e-6;
    for (auto _ : state) {
        double total = 0;
        for (const double f : sweepPoints(7e9, 11e9, 1000)) {
            const std::optional<CircularMode> te11 = circularMode(filled, common::ModeKind::TE, 1, 1);
            const double walls = conductorAttenuation(filled, *te11, f, surfaceResistance(f, copper)) *
                                 roughnessFactor(roughness, skinDepth(f, copper));
            const GuidedWave wave = guidedMode(te11->kind, te11->cutoff, f, ptfe, walls);
            total += wave.phaseConstant + wave.attenuationDb;
        }
        benchmark::DoNotOptimize(total);
    }
}
BENCHMARK(te11Sweep)->Name("circular/te11_sweep_of_1000_points")->Unit(benchmark::kMicrosecond);

} // namespace
