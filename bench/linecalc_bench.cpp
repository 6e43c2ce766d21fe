// linecalc's keystroke: what a change of an entry costs. In the real window,
// offscreen, a keystroke in the frequency entry recomputes the results, the
// table of modes and the sweep of 1000 points, and redraws both charts; it
// is to fit in one frame (16 ms). The results alone, without Qt, are to take
// under 1 ms. Figures from the RelWithDebInfo build unless a Release one is
// asked for: cmake -DCMAKE_BUILD_TYPE=Release.

#include "linecalc/calc/line_results.hpp"
#include "linecalc/calc/line_sweep.hpp"
#include "linecalc/calc/mode_table.hpp"
#include "linecalc/window/line_tab.hpp"
#include "linecalc/window/main_window.hpp"

#include <QApplication>
#include <QLineEdit>
#include <QTabWidget>

#include <benchmark/benchmark.h>

namespace {

using namespace linecalc;

// The rectangular tab over a band of three propagating modes, or the others as they start.
void Keystroke(benchmark::State& run)
{
    MainWindow window;
    window.show();
    const int index = static_cast<int>(run.range(0));
    window.tabs().setCurrentIndex(index);
    LineTab& tab = window.tab(index);
    if (index == 1) tab.findChild<QLineEdit*>(QStringLiteral("bandToEdit"))->setText(QStringLiteral("15"));
    QApplication::processEvents();
    QLineEdit& frequency = *tab.findChild<QLineEdit*>(QStringLiteral("frequencyEdit"));
    bool longer = false;
    for (auto _ : run) {
        // Typing a digit, then taking it back.
        longer = !longer;
        frequency.setText(longer ? QStringLiteral("8.51") : QStringLiteral("8.5"));
        QApplication::processEvents();
    }
}
BENCHMARK(Keystroke)->Arg(0)->Arg(1)->Arg(2)->ArgName("tab")->Unit(benchmark::kMillisecond);

template <typename Entries, typename Results>
void resultsOf(benchmark::State& run, Entries entries, Results results)
{
    for (auto _ : run) benchmark::DoNotOptimize(results(entries));
}

void CoaxResults(benchmark::State& run) { resultsOf(run, CoaxEntries{}, coaxResults); }
void RectResults(benchmark::State& run) { resultsOf(run, RectEntries{}, rectResults); }
void CircResults(benchmark::State& run) { resultsOf(run, CircEntries{}, circResults); }
void RectModeTable(benchmark::State& run)
{
    resultsOf(run, RectEntries{}, [](const RectEntries& entries) { return rectModeRows(entries); });
}
void CircModeTable(benchmark::State& run)
{
    resultsOf(run, CircEntries{}, [](const CircEntries& entries) { return circModeRows(entries); });
}
void RectSweep(benchmark::State& run)
{
    RectEntries entries;
    entries.operation.bandTo.text = "15";
    resultsOf(run, entries, [](const RectEntries& typed) { return rectSweep(typed); });
}
BENCHMARK(CoaxResults)->Unit(benchmark::kMicrosecond);
BENCHMARK(RectResults)->Unit(benchmark::kMicrosecond);
BENCHMARK(CircResults)->Unit(benchmark::kMicrosecond);
BENCHMARK(RectModeTable)->Unit(benchmark::kMicrosecond);
BENCHMARK(CircModeTable)->Unit(benchmark::kMicrosecond);
BENCHMARK(RectSweep)->Unit(benchmark::kMicrosecond);

} // namespace
