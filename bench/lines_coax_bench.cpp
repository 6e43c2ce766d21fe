// The real coaxial line as a window or the command line will ask for it, in
// the RelWithDebInfo build: one analysis at one frequency with its first 20
// higher modes (aimed at 500 us at most; the mode finders' Bessel scans,
// common::coaxialModes, take nearly all of it), and a sweep of the TEM wave's
// loss over 1000 frequencies (at most 1 ms). The exact line in a Release
// build: at one frequency at most 20 us, over 1000 at most 5 ms.

#include "common/lines/coax_exact.hpp"
#include "common/lines/coax_line.hpp"
#include "common/lines/line_analysis.hpp"

#include <benchmark/benchmark.h>

#include <cmath>

namespace {

using namespace common::lines;

const CoaxialLine ptfeLine{.innerRadius = 1.2e-3,
                           .outerRadius = 4.4e-3,
                           .filling = {2.1, 1e-3},
                           .wall = {.conductivity = 5.8e7, .rmsRoughness = 0.5e-6}};

void analysisWithTwentyModes(benchmark::State& run)
{
    for (auto _ : run) benchmark::DoNotOptimize(analyseCoaxialLine(ptfeLine, 10e9, 20));
}
BENCHMARK(analysisWithTwentyModes)->Unit(benchmark::kMicrosecond);

// The one analysis every front end asks for: within 300 us in a Release build.
void lineAnalysisWithTwentyModes(benchmark::State& run)
{
    for (auto _ : run) benchmark::DoNotOptimize(analyseLine(ptfeLine, {10e9, 1, 3e6, 20}));
}
BENCHMARK(lineAnalysisWithTwentyModes)->Unit(benchmark::kMicrosecond);

void temLossSweepOf1000Points(benchmark::State& run)
{
    constexpr int points = 1000;
    for (auto _ : run) {
        double total = 0;
        for (int point = 0; point < points; ++point)
            total += coaxialTem(ptfeLine, 1e9 + point * 39e6).attenuationDb;
        benchmark::DoNotOptimize(total);
    }
}
BENCHMARK(temLossSweepOf1000Points)->Unit(benchmark::kMicrosecond);

const CoaxialLine thinLine{.innerRadius = 0.5e-3,
                           .outerRadius = 1.75e-3,
                           .filling = {2.1, 1e-3},
                           .wall = {.conductivity = 5.8e7, .rmsRoughness = 0.5e-6}};
const CoaxialConductors thinLineConductors = conductorsOf(thinLine, 0.3e-3);

// The exact line where it costs most, each conductor a few skin depths
// across (100 kHz: the quadratures of K at both walls of the tube), and in
// the skin-effect limit (10 GHz: the asymptotic series).
void exactLineAtOneFrequency(benchmark::State& run)
{
    const double frequency = static_cast<double>(run.range(0));
    for (auto _ : run) benchmark::DoNotOptimize(exactCoaxialTem(thinLine, thinLineConductors, frequency));
}
BENCHMARK(exactLineAtOneFrequency)->Arg(100'000)->Arg(10'000'000'000)->Unit(benchmark::kMicrosecond);

// 1000 frequencies evenly spaced in their logarithm from 1 kHz to 10 GHz:
// every regime of the Bessel functions.
void exactLineSweepOf1000Points(benchmark::State& run)
{
    constexpr int points = 1000;
    for (auto _ : run) {
        double total = 0;
        for (int point = 0; point < points; ++point) {
            const double frequency = 1e3 * std::pow(10.0, 7.0 * point / (points - 1));
            total += exactCoaxialTem(thinLine, thinLineConductors, frequency).propagation.real();
        }
        benchmark::DoNotOptimize(total);
    }
}
BENCHMARK(exactLineSweepOf1000Points)->Unit(benchmark::kMicrosecond);

} // namespace
