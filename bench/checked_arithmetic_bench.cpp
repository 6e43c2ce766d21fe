// The rectangular sweep's point formulas over 99 001 frequencies, in the
// calculation's own types: checked at every operation, and run as the sweeps
// run them (a step in plain arithmetic, its flags read at the end), each
// against the same formulas in plain long double in the same loop (`ratio`).

#include "rect_point.hpp"

#include "common/checked_step.hpp"

#include <benchmark/benchmark.h>

#include <chrono>

namespace {

using common::Ext;
using common::Stored;
using Clock = std::chrono::steady_clock;

using PlainPoint = RectPoint<long double, double>;
using CheckedPoint = RectPoint<Ext, Stored>;

constexpr int points = 99001;
constexpr double lowest = 1.1e10, step = 1.1e5;

double sweepPlain()
{
    PlainPoint p;
    double sum = 0;
    for (int k = 0; k < points; ++k) {
        p.evaluateAt(lowest + k * step);
        sum += p.transfer + p.phase;
    }
    return sum;
}

template <class Evaluate>
double sweepChecked(Evaluate evaluate)
{
    CheckedPoint p;
    double sum = 0;
    for (int k = 0; k < points; ++k) {
        evaluate(p, lowest + k * step);
        sum += p.transfer.value() + p.phase.value();
    }
    return sum;
}

double seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

template <class Evaluate>
void AgainstPlain(benchmark::State& run, Evaluate evaluate)
{
    double checkedTotal = 0, plainTotal = 0;
    for (auto _ : run) {
        const auto start = Clock::now();
        benchmark::DoNotOptimize(sweepChecked(evaluate));
        const auto middle = Clock::now();
        benchmark::DoNotOptimize(sweepPlain());
        const auto end = Clock::now();
        checkedTotal += seconds(middle - start);
        plainTotal += seconds(end - middle);
        run.SetIterationTime(seconds(middle - start));
    }
    const double sweeps = double(run.iterations());
    run.counters["ns_a_point"] = checkedTotal * 1e9 / sweeps / points;
    run.counters["plain_ns_a_point"] = plainTotal * 1e9 / sweeps / points;
    run.counters["ratio"] = checkedTotal / plainTotal;
}

void EveryOperationChecked(benchmark::State& run)
{
    AgainstPlain(run, [](CheckedPoint& p, double f) { p.evaluateAt(f); });
}
BENCHMARK(EveryOperationChecked)->UseManualTime()->Unit(benchmark::kMillisecond)->Repetitions(7)->ReportAggregatesOnly(true);

void CheckedAtTheEndOfEachPoint(benchmark::State& run)
{
    AgainstPlain(run, [](CheckedPoint& p, double f) { common::runStep(p, [&] { p.evaluateAt(f); }); });
}
BENCHMARK(CheckedAtTheEndOfEachPoint)->UseManualTime()->Unit(benchmark::kMillisecond)->Repetitions(7)->ReportAggregatesOnly(true);

} // namespace

BENCHMARK_MAIN();
