// One press of "Расчет" with the worked example, into the real widgets
// (offscreen), the repaint the user waits for included, against the bare
// sweep with its number display into displays that only count, as coaxrect's
// benchmarks measure theirs. Then a band so narrow that the sweep takes
// nearly the most points allowed: the press with the lists in view, and the
// lists brought into view after a press behind another tab, each with the
// repaint and against the bare sweep of the same band.

#include "circguide/calc/circ_sweep.hpp"
#include "circguide/window/tform1.hpp"
#include "chart_replots.hpp"
#include "counting_displays.hpp"
#include "press_and_bare.hpp"
#include "qtdisplay/line_list.hpp"
#include "support/recording_display.hpp"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

#include <benchmark/benchmark.h>

namespace {

// A band of a fifth of a millihertz at 10 GHz: its twentieth steps take
// nearly the most points allowed up to 1 Hz beyond the upper edge.
constexpr const char* narrowShortestWavelength = "0.02999999999999937"; // 87 400 points

struct BareSweep {
    explicit BareSweep(const char* shortestWavelength = "0.02") { Edit4.type(shortestWavelength); }

    fakes::Entry Edit1{"1"}, Edit2{"10"}, Edit3{"0.03"}, Edit4{"0.02"}, Edit5{"1"};
    fakes::Choice ComboBox1{0};
    counting::CountingSeries Series1, Series2;
    counting::CountingLines Memo1, Memo2, Memo4;
    fakes::ModeMarks Marks1, Marks2;
    counting::CountingCaption ModesLine;
    circguide::CircControls controls = circguide::circControlsOf(*this);
    circguide::CircState state;

    void run() { circguide::Button1Click(controls, state); }
};

struct WindowPress {
    circguide::CircState state;
    circguide::TForm1 window{state};
    QPushButton& calculate = *window.findChild<QPushButton*>("Button1");

    explicit WindowPress(const char* shortestWavelength = "0.02")
    {
        const std::pair<const char*, const char*> entries[] = {
            {"Edit1", "1"}, {"Edit2", "10"}, {"Edit3", "0.03"}, {"Edit4", shortestWavelength}, {"Edit5", "1"}};
        for (auto [name, text] : entries) window.findChild<QLineEdit*>(name)->setText(text);
        window.findChild<QComboBox*>("ComboBox1")->setCurrentIndex(0);
        window.show();
        QApplication::processEvents();
    }
};

// The queued work and the paint events it posts.
void settle()
{
    QApplication::processEvents();
    QApplication::processEvents();
}

constexpr int chartsTab = 1;
constexpr int listsTab = 2;

// tab 0: the first tab in view, as at start; 1: the charts' tab. The press
// is timed up to its repaint; the replots and paints are those of the charts
// in view.
void PressCalculate(benchmark::State& state)
{
    WindowPress press;
    press.window.findChild<QTabWidget*>("PageControl1")->setCurrentIndex(state.range(0) == 0 ? 0 : chartsTab);
    settle();
    std::vector<QCustomPlot*> chartsInView;
    for (QCustomPlot* chart : press.window.findChildren<QCustomPlot*>())
        if (chart->isVisible()) chartsInView.push_back(chart);
    ChartReplots drawn(chartsInView);
    BareSweep bare;
    PressAndBare times;
    const auto pressed = [&] {
        press.calculate.click();
        settle();
    };
    for (auto _ : state) state.SetIterationTime(times.time(pressed, [&] { bare.run(); }));
    const double chartPresses = double(chartsInView.size()) * double(state.iterations());
    state.counters["bare_us"] = times.bareSeconds * 1e6 / double(state.iterations());
    state.counters["press_over_bare"] = times.ratio();
    state.counters["replots_per_chart"] = chartsInView.empty() ? 0 : drawn.replots / chartPresses;
    state.counters["paints_per_chart"] = chartsInView.empty() ? 0 : drawn.paints / chartPresses;
}
BENCHMARK(PressCalculate)->ArgName("tab")->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)->ReportAggregatesOnly(true);

// listsShown 1: the press with the lists in view; 0: the press behind the
// first tab, then the lists tab chosen, which is what is timed.
void NarrowBandPress(benchmark::State& state)
{
    const bool listsShown = state.range(0) != 0;
    WindowPress press(narrowShortestWavelength);
    auto& tabs = *press.window.findChild<QTabWidget*>("PageControl1");
    BareSweep bare(narrowShortestWavelength);
    PressAndBare times;
    for (auto _ : state) {
        tabs.setCurrentIndex(listsShown ? listsTab : 0);
        settle();
        const auto pressed = [&] {
            press.calculate.click();
            settle();
        };
        const auto shown = [&] {
            tabs.setCurrentIndex(listsTab);
            settle();
        };
        if (!listsShown) pressed();
        const auto timed = [&] { listsShown ? pressed() : shown(); };
        state.SetIterationTime(times.time(timed, [&] { bare.run(); }));
    }
    const auto& frequencies = *press.window.findChild<qtdisplay::LineList*>("Memo1");
    state.counters["points"] = double(bare.Memo1.lines) / double(state.iterations());
    state.counters["bare_ms"] = times.bareSeconds * 1e3 / double(state.iterations());
    state.counters["timed_over_bare"] = times.ratio();
    state.counters["list_bytes_per_line"] = double(frequencies.lines().bytesHeld()) / frequencies.lines().lineCount();
}
BENCHMARK(NarrowBandPress)->ArgName("lists_shown")->Arg(1)->Arg(0)->UseManualTime()->Unit(benchmark::kMillisecond)
    ->Iterations(3);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
