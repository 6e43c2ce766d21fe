// One default press of each column against displays that only count, against
// the number display of the same three values per point.

#include "coaxrect/calc/coax_sweep.hpp"
#include "coaxrect/calc/rect_sweep.hpp"
#include "common/number_display.hpp"
#include "support/recording_display.hpp"

#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
using namespace coaxrect;

class CountingCaption : public display::Caption {
public:
    void setCaption(const std::string&) override {}
};

class CountingLines : public display::Lines {
public:
    void clear() override {}
    void append(const std::string& line) override { characters += line.size(); }
    std::size_t characters = 0;
};

// Counts, and records the points only when asked to.
class CountingSeries : public display::Series {
public:
    void clear() override {}
    void addPoint(double x, double y) override
    {
        sum += x + y;
        if (recorded) recorded->insert(recorded->end(), {x, y});
    }
    double sum = 0;
    std::vector<double>* recorded = nullptr;
};

struct CoaxDisplays {
    fakes::Entry Edit2{"15"}, Edit3{"1.2e-3"}, Edit4{"4.4e-3"}, Edit5{"10e-3"}, Edit6{"30"};
    CountingCaption Label15, Label16, Label27, Label28, Label29;
    CountingLines Memo1, Form2Memo1, Form3Memo1;
    CountingSeries amplitude, phase;
    CoaxControls controls{Edit2, Edit3, Edit4, Edit5, Edit6, Label15, Label16, Label27, Label28, Label29,
                          Memo1, {amplitude, Form2Memo1}, {phase, Form3Memo1}};
    void press(CalcState& state) { Button1Click(controls, state); }
};

struct RectDisplays {
    fakes::Entry Edit7{"30"}, Edit8{"25"}, Edit9{"23e-3"}, Edit10{"10e-3"}, Edit11{"23e-3"}, Edit12{"45e-3"},
        Edit14{"2.7e+7"}, Edit16{"1.2e-9"};
    CountingCaption Label19, Label20, Label23, Label24;
    CountingLines Memo2, Form4Memo1, Form5Memo1;
    CountingSeries amplitude, phase;
    RectControls controls{Edit7, Edit8, Edit9, Edit10, Edit11, Edit12, Edit14, Edit16, Label19, Label20,
                          Label23, Label24, Memo2, {amplitude, Form4Memo1}, {phase, Form5Memo1}};
    void press(CalcState& state) { Button3Click(controls, state); }
};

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
