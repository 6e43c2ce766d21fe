// One press of "Расчет" with the worked example, into the real widgets
// (offscreen, repaint excluded), against the bare sweep with its number
// display into recording lists.

#include "circguide/calc/circ_sweep.hpp"
#include "circguide/window/tform1.hpp"
#include "support/recording_display.hpp"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include <benchmark/benchmark.h>

#include <chrono>

namespace {

using Clock = std::chrono::steady_clock;

struct BareSweep {
    fakes::Entry Edit1{"1"}, Edit2{"10"}, Edit3{"0.03"}, Edit4{"0.02"}, Edit5{"1"};
    fakes::Choice ComboBox1{0};
    fakes::Series Series1, Series2;
    fakes::Lines Memo1, Memo2, Memo4;
    fakes::ModeMarks Marks1, Marks2;
    fakes::Caption ModesLine;
    circguide::CircControls controls{.Edit1 = Edit1,
                                     .Edit2 = Edit2,
                                     .Edit3 = Edit3,
                                     .Edit4 = Edit4,
                                     .Edit5 = Edit5,
                                     .ComboBox1 = ComboBox1,
                                     .Series1 = Series1,
                                     .Series2 = Series2,
                                     .Memo1 = Memo1,
                                     .Memo2 = Memo2,
                                     .Memo4 = Memo4,
                                     .Marks1 = Marks1,
                                     .Marks2 = Marks2,
                                     .ModesLine = ModesLine};
    circguide::CircState state;

    void run() { circguide::Button1Click(controls, state); }
};

struct WindowPress {
    circguide::CircState state;
    circguide::TForm1 window{state};
    QPushButton& calculate = *window.findChild<QPushButton*>("Button1");

    WindowPress()
    {
        const std::pair<const char*, const char*> entries[] = {
            {"Edit1", "1"}, {"Edit2", "10"}, {"Edit3", "0.03"}, {"Edit4", "0.02"}, {"Edit5", "1"}};
        for (auto [name, text] : entries) window.findChild<QLineEdit*>(name)->setText(text);
        window.findChild<QComboBox*>("ComboBox1")->setCurrentIndex(0);
        window.show();
        QApplication::processEvents();
    }
};

double seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

void PressCalculate(benchmark::State& state)
{
    WindowPress press;
    BareSweep bare;
    double pressTotal = 0;
    double bareTotal = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        press.calculate.click();
        const auto middle = Clock::now();
        bare.run();
        const auto end = Clock::now();
        pressTotal += seconds(middle - start);
        bareTotal += seconds(end - middle);
        state.SetIterationTime(seconds(middle - start));
        // Repaints and queued work happen outside the measured press.
        QApplication::processEvents();
    }
    state.counters["bare_us"] = benchmark::Counter(bareTotal * 1e6 / double(state.iterations()));
    state.counters["press_over_bare"] = benchmark::Counter(pressTotal / bareTotal);
}
BENCHMARK(PressCalculate)->UseManualTime()->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
