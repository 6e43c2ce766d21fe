// waveguide-sweep writing 100 000 coaxial points as CSV into a file, against
// the bare sweep of the same press with its number display, side by side in
// each repetition. The program is run in-process from its command line on,
// process start left out.

#include "cli/command_line.hpp"
#include "counting_columns.hpp"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// With the default entries otherwise, the band of exactly 100 000 points.
const char* const shortestWavelength = "2.7e-5";

double seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

std::size_t linesIn(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    return std::size_t(std::count(std::istreambuf_iterator<char>(file), {}, '\n'));
}

void CsvOfHundredThousandPoints(benchmark::State& run)
{
    const std::string path = (std::filesystem::temp_directory_path() / "waveguide_sweep_bench.csv").string();
    std::vector<std::string> arguments = {"waveguide-sweep", "coax",  "--lambda-min", shortestWavelength,
                                          "--format",        "csv",   "-o",           path};
    std::vector<char*> argv;
    for (std::string& argument : arguments) argv.push_back(argument.data());

    counting::CoaxDisplays bare;
    bare.Edit5.type(shortestWavelength);
    double bareTotal = 0;
    double csvTotal = 0;
    for (auto _ : run) {
        coaxrect::CalcState state;
        const auto start = Clock::now();
        bare.press(state);
        const auto middle = Clock::now();
        const int status = waveguide_sweep::runCommandLine(int(argv.size()), argv.data());
        const auto end = Clock::now();
        if (status != 0) run.SkipWithError("waveguide-sweep failed");
        bareTotal += seconds(middle - start);
        csvTotal += seconds(end - middle);
        run.SetIterationTime(seconds(end - middle));
    }
    const double repetitions = double(run.iterations());
    run.counters["points"] = double(linesIn(path) - 1);
    run.counters["bare_ms"] = bareTotal * 1e3 / repetitions;
    run.counters["csv_ms"] = csvTotal * 1e3 / repetitions;
    run.counters["csv_over_bare"] = csvTotal / bareTotal; // the target: at most 1.5
    std::remove(path.c_str());
}
BENCHMARK(CsvOfHundredThousandPoints)
    ->UseManualTime()->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace

BENCHMARK_MAIN();
