// What the higher modes' marks cost on coaxrect's charts, offscreen: the
// replot of the coaxial "АЧХ" after one default press, without marks, with
// the default line's one mode and with a hundred; a default coaxial press
// with all four chart windows shown, flush and repaint included, with and
// without its modes worked out and marked on its two charts; and the modes
// alone.

#include "coaxrect/window/chart_look.hpp"
#include "coaxrect/window/chart_window.hpp"
#include "coaxrect/window/tform1.hpp"
#include "coaxrect/window/tform6.hpp"
#include "common/line_modes.hpp"
#include "qtdisplay/application_start.hpp"
#include "qtdisplay/mode_marks.hpp"

#include <qcustomplot.h>

#include <QApplication>
#include <QPushButton>

#include <benchmark/benchmark.h>

#include <chrono>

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

// coaxrect's windows with every chart window shown.
struct ShownWindows {
    coaxrect::CalcState state;
    coaxrect::TForm1 form1{state};
    coaxrect::TForm2 form2;
    coaxrect::TForm3 form3;
    coaxrect::TForm4 form4;
    coaxrect::TForm5 form5;
    coaxrect::TForm6 form6;

    ShownWindows()
    {
        for (QWidget* window : std::initializer_list<QWidget*>{&form1, &form2, &form3, &form4, &form5}) window->show();
        settle();
    }

    void pressCoaxial()
    {
        form1.findChild<QPushButton*>("Button1")->click();
        settle();
    }

    // As a press would mark its two charts: the line's modes worked out afresh.
    void markCoaxialCharts(qtdisplay::ModeMarks& amplitude, qtdisplay::ModeMarks& phase)
    {
        const common::ModeCutoffs modes = defaultCoaxialModes();
        amplitude.show(modes);
        phase.show(modes);
    }

    // Queued flushes and replots, then the paint events they post.
    static void settle()
    {
        QApplication::processEvents();
        QApplication::processEvents();
    }
};

// marks 0: none; 1: the default line's; 2: a hundred.
void CoaxialChartReplot(benchmark::State& run)
{
    ShownWindows windows;
    windows.pressCoaxial();
    QCustomPlot& chart = windows.form2.chart();
    if (run.range(0) > 0) {
        auto& marks = qtdisplay::addModeMarks(chart, *chart.xAxis, chartBackground());
        marks.show(run.range(0) == 1 ? defaultCoaxialModes() : hundredModes());
    }
    for (auto _ : run) chart.replot(QCustomPlot::rpImmediateRefresh);
}
BENCHMARK(CoaxialChartReplot)->ArgName("marks")->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

// Each round a fresh program and the first press of the run, once with the
// marks and once without, taken in turn so that drift falls on both alike.
void DefaultCoaxialPress(benchmark::State& run)
{
    double withMarks = 0;
    double withoutMarks = 0;
    for (auto _ : run) {
        for (const bool marked : {true, false}) {
            ShownWindows windows;
            QCustomPlot& amplitude = windows.form2.chart();
            QCustomPlot& phase = windows.form3.chart();
            auto& amplitudeMarks = qtdisplay::addModeMarks(amplitude, *amplitude.xAxis, chartBackground());
            auto& phaseMarks = qtdisplay::addModeMarks(phase, *phase.xAxis, chartBackground());
            const auto start = Clock::now();
            if (marked) windows.markCoaxialCharts(amplitudeMarks, phaseMarks);
            windows.pressCoaxial();
            (marked ? withMarks : withoutMarks) += seconds(Clock::now() - start);
        }
        run.SetIterationTime(0);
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

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    qtdisplay::prepareApplication();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
