// What the higher modes' marks cost on coaxrect's charts, offscreen: the
// replot of the coaxial "АЧХ" after one default press, without marks, with
// the default line's one mode and with a hundred; a default press of each
// column with all four chart windows shown, as the program wires it, with
// the marks switched on and off; and the modes alone.

#include "coaxrect_program.hpp"
#include "common/line_modes.hpp"
#include "qtdisplay/mode_marks.hpp"

#include <qcustomplot.h>

#include <benchmark/benchmark.h>

#include <chrono>
#include <limits>
#include <string>

namespace {

using Clock = std::chrono::steady_clock;

double seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

// The default coaxial line, a = 1.2 mm and b = 4.4 mm, over its band.
common::ModeCutoffs defaultCoaxialModes() { return common::coaxialModes(1.2e-3, 4.4e-3, 3e10); }

// A hundred cutoffs spread over the default band.
common::ModeCutoffs hundredModes()
{
    common::ModeCutoffs modes;
    for (int i = 0; i < 100; ++i) modes.push_back({"TE" + std::to_string(i) + "1", 1e7 + i * 2.99e8});
    return modes;
}

// The press of the left "Расчитать", flush and repaint included.
void pressCoaxial(CoaxrectProgram& program)
{
    program.button("Button1").click();
    CoaxrectProgram::settle();
}

// marks 0: switched off; 1: the default line's, as its press gave them; 2: a hundred.
void CoaxialChartReplot(benchmark::State& run)
{
    CoaxrectProgram program(true);
    pressCoaxial(program);
    QCustomPlot& chart = program.windows.form2.chart();
    qtdisplay::ModeMarks& marks = program.windows.form2.chartParts().marks;
    marks.setVisible(run.range(0) > 0);
    if (run.range(0) == 2) marks.show(hundredModes());
    for (auto _ : run) chart.replot(QCustomPlot::rpImmediateRefresh);
}
BENCHMARK(CoaxialChartReplot)->ArgName("marks")->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

// A default press of one column (0 coaxial, 1 rectangular) with all four
// chart windows shown, flush and repaint included, as the program wires it:
// the press hands its line's modes to both its charts, which ask for them
// at once and draw them at the replot. Each round a fresh program and its first
// press, once with the marks switched on and once off, taken in turn so that
// drift falls on both alike; the time shown is the press with the marks.
void DefaultPress(benchmark::State& run)
{
    const char* const press = run.range(0) == 0 ? "Button1" : "Button3";
    double withMarks = 0;
    double withoutMarks = 0;
    for (auto _ : run) {
        double markedPress = 0;
        for (const bool marked : {true, false}) {
            CoaxrectProgram program(true);
            for (coaxrect::ChartWindow* chart : program.chartWindows()) chart->chartParts().marks.setVisible(marked);
            const auto start = Clock::now();
            program.button(press).click();
            CoaxrectProgram::settle();
            const double taken = seconds(Clock::now() - start);
            (marked ? withMarks : withoutMarks) += taken;
            if (marked) markedPress = taken;
        }
        run.SetIterationTime(markedPress);
    }
    run.counters["with_marks_ms"] = withMarks * 1e3 / double(run.iterations());
    run.counters["without_marks_ms"] = withoutMarks * 1e3 / double(run.iterations());
    run.counters["with_over_without"] = withMarks / withoutMarks;
}
BENCHMARK(DefaultPress)->ArgName("column")->Arg(0)->Arg(1)->UseManualTime()->Iterations(30)->Repetitions(3)->Unit(benchmark::kMillisecond);

// The list of the default line's modes, as a press would compute it.
void DefaultCoaxialModes(benchmark::State& run)
{
    for (auto _ : run) benchmark::DoNotOptimize(defaultCoaxialModes());
}
BENCHMARK(DefaultCoaxialModes)->Unit(benchmark::kMicrosecond);

// The lowest hundred modes of the default line, among which a coaxial press
// finds the cutoffs its results window lists.
void HundredCoaxialModes(benchmark::State& run)
{
    for (auto _ : run)
        benchmark::DoNotOptimize(common::coaxialModes(1.2e-3, 4.4e-3, std::numeric_limits<double>::infinity()));
}
BENCHMARK(HundredCoaxialModes)->Unit(benchmark::kMicrosecond);

} // namespace
