/*
 * Times two number readers over five short texts, with std::strtold as the baseline, and gives
 * each a plain timing and a ratio to that baseline. All three go through one function pointer
 * type, so the indirect call weighs on them alike.
 */
#include "common/number_entry.hpp"

#include <benchmark/benchmark.h>

#include <array>
#include <chrono>
#include <cstdlib>

namespace {

constexpr std::array<const char*, 5> typicalTexts = {"0.03", "10", "1.2e-3", "-2.5E+7", "15"};

using Reader = long double (*)(const char*);

long double viaStrtold(const char* text) { return std::strtold(text, nullptr); }
long double viaCirc(const char* text) { return common::readCircNumber(text, '.').value(); }
long double viaCoax(const char* text) { return common::readCoaxNumber(text).value(); }

void readAll(Reader read)
{
    for (const char* text : typicalTexts) benchmark::DoNotOptimize(read(text));
}

std::chrono::steady_clock::duration timeBlock(Reader read)
{
    // 2000 rounds of five texts make 10 000 reads between two clock readings, so the clock's own
    // cost hardly counts.
    constexpr int rounds = 2000;
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < rounds; ++i) readAll(read);
    return std::chrono::steady_clock::now() - start;
}

// The library's own timings are not visible from inside a benchmark, so the
// ratio is timed here, alternating blocks of the two readers so that both see
// the same machine state.
double ratioToStrtold(Reader read)
{
    constexpr int blocks = 50;
    std::chrono::steady_clock::duration own{}, baseline{};
    for (int i = 0; i < blocks; ++i) {
        own += timeBlock(read);
        baseline += timeBlock(viaStrtold);
    }
    // Both totals cover the same 50 * 10 000 reads, so they divide without scaling; the casts
    // avoid an integer quotient.
    return static_cast<double>(own.count()) / static_cast<double>(baseline.count());
}

void runReader(benchmark::State& state, Reader read)
{
    for (auto _ : state) readAll(read);
    // An item is one text, so an iteration counts as five.
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(typicalTexts.size()));
}

void BM_strtold(benchmark::State& state) { runReader(state, viaStrtold); }

void BM_entry(benchmark::State& state, Reader read)
{
    runReader(state, read);
    // Runs after the timed loop, so its million reads stay out of the reported time.
    state.counters["ratio_to_strtold"] = ratioToStrtold(read);
}

} // namespace

BENCHMARK(BM_strtold);
BENCHMARK_CAPTURE(BM_entry, readCircNumber, viaCirc);
BENCHMARK_CAPTURE(BM_entry, readCoaxNumber, viaCoax);
