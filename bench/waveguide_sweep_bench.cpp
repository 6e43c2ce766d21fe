// waveguide-sweep writing 100 000 coaxial points as CSV into a file, against
// the bare sweep of the same press with its number display; and `line rect`
// writing 100 000 points of WR-90's TE10 as CSV, against the same rows
// written by hand into one buffer. Each beside its floor in each repetition.
// The program is run in-process from its command line on, process start left
// out.

#include "cli/command_line.hpp"
#include "common/lines/frequency_grid.hpp"
#include "common/lines/guided_wave.hpp"
#include "common/lines/rectangular_guide.hpp"
#include "counting_columns.hpp"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <charconv>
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

// WR-90 from 6 to 18 GHz, TE10's cutoff (6.557 GHz) passed on the way.
constexpr double broadWall = 22.86e-3, narrowWall = 10.16e-3, fMin = 6e9, fMax = 18e9, length = 1;
constexpr std::size_t linePoints = 100'000;

// The floor: the program's 13 columns of the same rows, worked out by the
// same physics, each number put by to_chars straight into one buffer.
std::string handWrittenCsv()
{
    using namespace common::lines;
    const RectangularGuide guide{broadWall, narrowWall, 1};
    const RectangularMode te10{common::ModeKind::TE, 1, 0};
    const double cutoff = cutoffFrequency(guide, te10);
    const SmoothWallLoss wallLoss = [&](double f, double rs) { return conductorLoss(guide, te10, f, rs); };
    std::string text = "frequency_hz,mode,propagates,phase_constant_rad_per_m,evanescent_attenuation_db_per_m,"
                       "guide_wavelength_m,wave_impedance_ohm,conductor_loss_db_per_m,dielectric_loss_db_per_m,"
                       "loss_db_per_m,loss_over_length_db,transmission,phase_rad\n";
    char number[32];
    const auto put = [&](double value) {
        text.append(number, std::to_chars(number, number + sizeof number, value).ptr);
    };
    for (const double f : sweepPoints(fMin, fMax, linePoints)) {
        const GuidedWave wave = guidedMode(common::ModeKind::TE, cutoff, f, Filling{1, 0}, Wall{5.8e7, 0}, wallLoss);
        put(f);
        if (!wave.propagates) {
            text += ",TE10,false,,";
            put(wave.evanescentAttenuation * decibelsPerNeper);
            text += ",,,,,,,,\n";
            continue;
        }
        const LineSection section = lineSection(wave, length);
        text += ",TE10,true,";
        put(wave.phaseConstant);
        text += ",,";
        for (const double value : {wave.guideWavelength, wave.waveImpedance, wave.conductorAttenuation * decibelsPerNeper,
                                   wave.dielectricAttenuation * decibelsPerNeper, wave.attenuationDb, section.lossDb,
                                   section.transmission, section.phase}) {
            put(value);
            text += ',';
        }
        text.back() = '\n';
    }
    return text;
}

// The floor is a floor of this very text.
bool writesTheFloorsBytes(std::vector<std::string> arguments)
{
    const std::string path = (std::filesystem::temp_directory_path() / "waveguide_sweep_line_bench.csv").string();
    arguments.back() = path;
    std::vector<char*> argv;
    for (std::string& argument : arguments) argv.push_back(argument.data());
    const bool written = waveguide_sweep::runCommandLine(int(argv.size()), argv.data()) == 0;
    std::ifstream file(path, std::ios::binary);
    const std::string text{std::istreambuf_iterator<char>(file), {}};
    std::remove(path.c_str());
    return written && text == handWrittenCsv();
}

// Into /dev/null, both: the disk's own time, as noisy as the machine is
// shared, is left out of the figure.
void LineRectCsvOfHundredThousandPoints(benchmark::State& run)
{
    std::vector<std::string> arguments = {"waveguide-sweep", "line",    "rect",     "--a",    "22.86mm",
                                          "--b",             "10.16mm", "--fmin",   "6GHz",   "--fmax",
                                          "18GHz",           "--points", std::to_string(linePoints),
                                          "--format",        "csv",     "-o",       "/dev/null"};
    std::vector<char*> argv;
    for (std::string& argument : arguments) argv.push_back(argument.data());

    if (!writesTheFloorsBytes(arguments)) run.SkipWithError("the floor writes other bytes than the program");
    std::FILE* const null = std::fopen("/dev/null", "wb");
    double floorTotal = 0;
    double csvTotal = 0;
    std::size_t floorBytes = 0;
    for (auto _ : run) {
        const auto start = Clock::now();
        const std::string text = handWrittenCsv();
        std::fwrite(text.data(), 1, text.size(), null);
        const auto middle = Clock::now();
        const int status = waveguide_sweep::runCommandLine(int(argv.size()), argv.data());
        const auto end = Clock::now();
        if (status != 0) run.SkipWithError("waveguide-sweep failed");
        floorBytes = text.size();
        floorTotal += seconds(middle - start);
        csvTotal += seconds(end - middle);
        run.SetIterationTime(seconds(end - middle));
    }
    std::fclose(null);
    const double repetitions = double(run.iterations());
    run.counters["floor_bytes"] = double(floorBytes);
    run.counters["floor_ms"] = floorTotal * 1e3 / repetitions;
    run.counters["csv_ms"] = csvTotal * 1e3 / repetitions;
    run.counters["csv_over_floor"] = csvTotal / floorTotal; // the target: at most 1.5
}
BENCHMARK(LineRectCsvOfHundredThousandPoints)
    ->UseManualTime()->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace

BENCHMARK_MAIN();
