// coaxrect in its real windows, offscreen. Nothing is ever cleared there, so
// the first benchmark presses the right "Расчитать" 200 times with all four
// chart windows shown, flush and repaint included, and compares a late press
// with the first. The second times one press of each column, repaint excluded,
// against the bare sweep with its number display.

#include "coaxrect_program.hpp"
#include "counting_columns.hpp"

#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <chrono>
#include <numeric>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

double peakMemoryMiB()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024;
}

void RectangularPressesAccumulate(benchmark::State& run)
{
    constexpr int presses = 200;
    for (auto _ : run) {
        CoaxrectProgram program(true);
        QPushButton& calculate = program.button("Button3");
        std::vector<double> milliseconds;
        for (int press = 0; press < presses; ++press) {
            const auto start = Clock::now();
            calculate.click();
            CoaxrectProgram::settle();
            milliseconds.push_back(seconds(Clock::now() - start) * 1e3);
        }
        run.counters["press_1_ms"] = milliseconds[0];
        run.counters["press_100_ms"] = milliseconds[99];
        run.counters["press_200_ms"] = milliseconds[199];
        run.counters["press_100_over_1"] = milliseconds[99] / milliseconds[0];
        run.counters["all_200_s"] = std::accumulate(milliseconds.begin(), milliseconds.end(), 0.0) / 1e3;
        run.counters["peak_MiB"] = peakMemoryMiB();
    }
}
BENCHMARK(RectangularPressesAccumulate)->Iterations(1)->Unit(benchmark::kMillisecond);

template <typename Column>
void PressOverBare(benchmark::State& run, const char* buttonName)
{
    CoaxrectProgram program(run.range(0) != 0);
    QPushButton& calculate = program.button(buttonName);
    Column bare;
    coaxrect::CalcState bareState;
    double pressTotal = 0;
    double bareTotal = 0;
    for (auto _ : run) {
        const auto start = Clock::now();
        calculate.click();
        const auto middle = Clock::now();
        bare.press(bareState);
        const auto end = Clock::now();
        pressTotal += seconds(middle - start);
        bareTotal += seconds(end - middle);
        run.SetIterationTime(seconds(middle - start));
        // Repaints happen outside the measured press.
        CoaxrectProgram::settle();
    }
    run.counters["bare_us"] = bareTotal * 1e6 / double(run.iterations());
    run.counters["press_over_bare"] = pressTotal / bareTotal;
}
void CoaxialPressOverBare(benchmark::State& run) { PressOverBare<counting::CoaxDisplays>(run, "Button1"); }
void RectangularPressOverBare(benchmark::State& run) { PressOverBare<counting::RectDisplays>(run, "Button3"); }
// charts_shown 0: as the program starts, the chart windows hidden; 1: all four shown.
BENCHMARK(CoaxialPressOverBare)->ArgName("charts_shown")->Arg(0)->Arg(1)
    ->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(50)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(RectangularPressOverBare)->ArgName("charts_shown")->Arg(0)->Arg(1)
    ->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(50)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace
