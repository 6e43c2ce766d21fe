#include "common/number_display.hpp"

#include <benchmark/benchmark.h>

#include <array>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <random>
#include <vector>

namespace {

// Mantissas and decimal exponents spread over the whole double range, a
// fixed seed so every run formats the same numbers.
const std::vector<double>& sampleValues()
{
    static const std::vector<double> values = [] {
        std::mt19937_64 generator(20240611);
        std::uniform_real_distribution<double> mantissa(-10.0, 10.0);
        std::uniform_int_distribution<int> exponent(-300, 300);
        std::vector<double> result(4096);
        for (double& value : result)
            value = mantissa(generator) * std::pow(10.0, exponent(generator));
        return result;
    }();
    return values;
}

void formatWithDisplay(double value)
{
    benchmark::DoNotOptimize(common::formatNumber(value, '.'));
}

void formatWithPrintf(double value)
{
    std::array<char, 32> text;
    benchmark::DoNotOptimize(std::snprintf(text.data(), text.size(), "%.17e", value));
    benchmark::DoNotOptimize(text);
}

template <void (*format)(double)>
void BM_Format(benchmark::State& state)
{
    const std::vector<double>& values = sampleValues();
    std::size_t next = 0;
    for (auto _ : state) {
        format(values[next]);
        next = (next + 1) % values.size();
    }
    state.SetItemsProcessed(state.iterations());
}

template <void (*format)(double)>
double secondsPerValue(std::size_t rounds)
{
    const std::vector<double>& values = sampleValues();
    const auto start = std::chrono::steady_clock::now();
    for (std::size_t round = 0; round < rounds; ++round)
        for (double value : values)
            format(value);
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    return elapsed.count() / double(rounds * values.size());
}

// Both ways over the same values in one run, so the ratio is not skewed by
// one benchmark running on a busier machine than the other.
void BM_FormatRatioToPrintf(benchmark::State& state)
{
    double displaySeconds = 0;
    double printfSeconds = 0;
    for (auto _ : state) {
        displaySeconds += secondsPerValue<formatWithDisplay>(4);
        printfSeconds += secondsPerValue<formatWithPrintf>(4);
    }
    state.counters["ratio"] = displaySeconds / printfSeconds;
}

BENCHMARK(BM_Format<formatWithDisplay>)->Name("BM_FormatNumber");
BENCHMARK(BM_Format<formatWithPrintf>)->Name("BM_SnprintfScientific17");
BENCHMARK(BM_FormatRatioToPrintf);

} // namespace
