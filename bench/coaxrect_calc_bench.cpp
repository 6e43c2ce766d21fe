// One default press of each column against displays that only count, against
// the number display of the same three values per point.

#include "counting_columns.hpp"

#include "common/number_display.hpp"

#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
using namespace coaxrect;
using namespace counting;

// The three values each point of a press shows (frequency, K, phase), from one press.
template <typename Displays>
std::vector<double> shownValues()
{
    Displays displays;
    CalcState state;
    std::vector<double> amplitude, phase;
    displays.amplitude.recorded = &amplitude;
    displays.phase.recorded = &phase;
    displays.press(state);
    std::vector<double> values;
    for (std::size_t k = 0; k < amplitude.size(); k += 2)
        values.insert(values.end(), {amplitude[k], amplitude[k + 1], phase[k + 1]});
    return values;
}

double seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

template <typename Displays>
void PressAgainstNumberDisplay(benchmark::State& run)
{
    Displays displays;
    CalcState state;
    const std::vector<double> values = shownValues<Displays>();
    const double points = double(values.size() / 3);
    double pressTotal = 0;
    double displayTotal = 0;
    for (auto _ : run) {
        const auto start = Clock::now();
        displays.press(state);
        const auto middle = Clock::now();
        std::size_t characters = 0;
        for (double value : values) characters += common::formatNumber(value).size();
        const auto end = Clock::now();
        benchmark::DoNotOptimize(characters);
        pressTotal += seconds(middle - start);
        displayTotal += seconds(end - middle);
        run.SetIterationTime(seconds(middle - start));
    }
    const double presses = double(run.iterations());
    run.counters["points"] = points;
    run.counters["press_per_point_ns"] = pressTotal * 1e9 / presses / points;
    run.counters["three_displays_per_point_ns"] = displayTotal * 1e9 / presses / points;
    run.counters["ratio"] = pressTotal / displayTotal;
}
BENCHMARK_TEMPLATE(PressAgainstNumberDisplay, CoaxDisplays)
    ->Name("CoaxialPress")->UseManualTime()->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK_TEMPLATE(PressAgainstNumberDisplay, RectDisplays)
    ->Name("RectangularPress")->UseManualTime()->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace

BENCHMARK_MAIN();
