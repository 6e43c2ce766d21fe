// What the higher modes' marks cost on coaxrect's charts, offscreen: the
// replot of the coaxial "АЧХ" after one default press, without marks, with
// the default line's one mode and with a hundred; a default coaxial press
// with all four chart windows shown, flush and repaint included, with and
// without its modes worked out and marked on its two charts; and the modes
// alone.

#include "coaxrect/window/chart_look.hpp"
#include "coaxrect_program.hpp"
#include "common/line_modes.hpp"
#include "qtdisplay/mode_marks.hpp"

#include <qcustomplot.h>

#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

namespace {

using Clock = std::chrono::steady_clock;

double seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

QBrush chartBackground() { return coaxrect::chartWindowLook({}, 0, {}).background; }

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

// marks 0: none; 1: the default line's; 2: a hundred.
void CoaxialChartReplot(benchmark::State& run)
{
    CoaxrectProgram program(true);
    pressCoaxial(program);
    QCustomPlot& chart = program.windows.form2.chart();
    if (run.range(0) > 0) {
        auto& marks = qtdisplay::addModeMarks(chart, *chart.xAxis, chartBackground());
        marks.show(run.range(0) == 1 ? defaultCoaxialModes() : hundredModes());
    }
    for (auto _ : run) chart.replot(QCustomPlot::rpImmediateRefresh);
}
BENCHMARK(CoaxialChartReplot)->ArgName("marks")->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

// Each round a fresh program and the first press of the run, once with the
// marks and once without, taken in turn so that drift falls on both alike;
// the time shown is the press with the marks.
void DefaultCoaxialPress(benchmark::State& run)
{
    double withMarks = 0;
    double withoutMarks = 0;
    for (auto _ : run) {
        double markedPress = 0;
        for (const bool marked : {true, false}) {
            CoaxrectProgram program(true);
            QCustomPlot& amplitude = program.windows.form2.chart();
            QCustomPlot& phase = program.windows.form3.chart();
            auto& amplitudeMarks = qtdisplay::addModeMarks(amplitude, *amplitude.xAxis, chartBackground());
            auto& phaseMarks = qtdisplay::addModeMarks(phase, *phase.xAxis, chartBackground());
            const auto start = Clock::now();
            // As a press would mark its two charts: the line's modes worked out afresh.
            if (marked) {
                const common::ModeCutoffs modes = defaultCoaxialModes();
                amplitudeMarks.show(modes);
                phaseMarks.show(modes);
            }
            pressCoaxial(program);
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
BENCHMARK(DefaultCoaxialPress)->UseManualTime()->Iterations(30)->Repetitions(3)->Unit(benchmark::kMillisecond);

// The list of the default line's modes, as a press would compute it.
void DefaultCoaxialModes(benchmark::State& run)
{
    for (auto _ : run) benchmark::DoNotOptimize(defaultCoaxialModes());
}
BENCHMARK(DefaultCoaxialModes)->Unit(benchmark::kMicrosecond);

} // namespace
