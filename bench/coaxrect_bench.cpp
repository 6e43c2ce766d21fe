// coaxrect in its real windows, offscreen. Nothing is ever cleared there, so
// the first benchmark presses the right "Расчитать" 200 times with all four
// chart windows shown, flush and repaint included, and compares a late press
// with the first. The second times one press of each column, up to the
// repaint the user waits for, against the bare sweep with its number display
// into displays that only count, with the replots and paints of its charts.

#include "chart_replots.hpp"
#include "coaxrect_program.hpp"
#include "counting_columns.hpp"
#include "press_and_bare.hpp"
#include "rect_point.hpp"
#include "qtdisplay/line_list.hpp"

#include <QKeyEvent>
#include <QLineEdit>

#include <benchmark/benchmark.h>

#include <malloc.h>
#include <sys/resource.h>

#include <array>
#include <charconv>
#include <chrono>
#include <numeric>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

double peakMemoryMiB()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024;
}

// Allocated blocks, the large ones the allocator maps apart included.
std::size_t heapInUse()
{
    const struct mallinfo2 heap = mallinfo2();
    return heap.uordblks + heap.hblkhd;
}

// The milliseconds of each of a run of rectangular presses, flush and repaint included.
std::vector<double> pressTimes(CoaxrectProgram& program, int presses)
{
    QPushButton& calculate = program.button("Button3");
    std::vector<double> milliseconds;
    for (int press = 0; press < presses; ++press) {
        const auto start = Clock::now();
        calculate.click();
        CoaxrectProgram::settle();
        milliseconds.push_back(seconds(Clock::now() - start) * 1e3);
    }
    return milliseconds;
}

void RectangularPressesAccumulate(benchmark::State& run)
{
    constexpr int presses = 200;
    for (auto _ : run) {
        CoaxrectProgram program(true);
        const std::vector<double> milliseconds = pressTimes(program, presses);
        run.counters["press_1_ms"] = milliseconds[0];
        run.counters["press_100_ms"] = milliseconds[99];
        run.counters["press_200_ms"] = milliseconds[199];
        run.counters["press_100_over_1"] = milliseconds[99] / milliseconds[0];
        run.counters["all_200_s"] = std::accumulate(milliseconds.begin(), milliseconds.end(), 0.0) / 1e3;
        run.counters["peak_MiB"] = peakMemoryMiB();
    }
}
BENCHMARK(RectangularPressesAccumulate)->Iterations(1)->Unit(benchmark::kMillisecond);

// A long session: 1000 default rectangular presses with the chart windows
// shown, everything kept; the heap each point leaves held, and how much
// slower the last press is than the first.
void RectangularSoak(benchmark::State& run)
{
    constexpr int presses = 1000;
    constexpr int pointsPerPress = 574;
    for (auto _ : run) {
        CoaxrectProgram program(true);
        const std::size_t before = heapInUse();
        const std::vector<double> milliseconds = pressTimes(program, presses);
        const std::size_t held = heapInUse() - before;
        run.counters["press_1_ms"] = milliseconds.front();
        run.counters["press_1000_ms"] = milliseconds.back();
        run.counters["press_1000_over_1"] = milliseconds.back() / milliseconds.front();
        run.counters["bytes_per_point"] = double(held) / (double(presses) * pointsPerPress);
    }
}
BENCHMARK(RectangularSoak)->Iterations(1)->Unit(benchmark::kMillisecond);

// The replots and paints are those of the press's two charts, of the four
// in program.chartWindows() from firstChart on, per chart and press.
template <typename Column>
void PressOverBare(benchmark::State& run, const char* buttonName, std::size_t firstChart)
{
    const bool chartsShown = run.range(0) != 0;
    CoaxrectProgram program(chartsShown);
    QPushButton& calculate = program.button(buttonName);
    const auto windows = program.chartWindows();
    ChartReplots drawn({&windows[firstChart]->chart(), &windows[firstChart + 1]->chart()});
    Column bare;
    coaxrect::CalcState bareState;
    PressAndBare times;
    const auto pressed = [&] {
        calculate.click();
        CoaxrectProgram::settle();
    };
    for (auto _ : run) run.SetIterationTime(times.time(pressed, [&] { bare.press(bareState); }));
    const double chartPresses = 2 * double(run.iterations());
    run.counters["bare_us"] = times.bareSeconds * 1e6 / double(run.iterations());
    run.counters["press_over_bare"] = times.ratio();
    run.counters["replots_per_chart"] = drawn.replots / chartPresses;
    run.counters["paints_per_chart"] = drawn.paints / chartPresses;
}
void CoaxialPressOverBare(benchmark::State& run) { PressOverBare<counting::CoaxDisplays>(run, "Button1", 0); }
void RectangularPressOverBare(benchmark::State& run) { PressOverBare<counting::RectDisplays>(run, "Button3", 2); }
// charts_shown 0: as the program starts, the chart windows hidden; 1: all four shown.
BENCHMARK(CoaxialPressOverBare)->ArgName("charts_shown")->Arg(0)->Arg(1)
    ->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(50)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(RectangularPressOverBare)->ArgName("charts_shown")->Arg(0)->Arg(1)
    ->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(50)->Repetitions(5)->ReportAggregatesOnly(true);

// The rectangular band stretched up to a wavelength of 0.27 mm: about 99 000
// points in one press, with the four chart windows shown, flush and repaint
// included, against the bare sweep of the same band and against a floor written
// apart (`press_over_floor`); and the bytes a line
// the three lists hold.
constexpr const char* wideBandUpperWavelength = "2.70892e-4";

// The floor of that press, written apart: the same band's points in plain
// long double, each point's three numbers written by to_chars into one buffer.
std::size_t sweepAndFormatFloor()
{
    constexpr double c = 3e8, a = 23e-3, step = 11111111.15429;
    RectPoint<long double, double> point;
    point.fcr = c / (2 * a);
    point.a = a;
    point.b = 10e-3;
    point.sigma = 2.7e7;
    point.length = 25;
    std::string buffer;
    char text[32];
    const double highest = c / std::stod(wideBandUpperWavelength);
    for (double f = c / 45e-3; f < highest; f = f + step) {
        point.evaluateAt(f);
        for (const double value : {f, point.transfer, point.phase}) {
            buffer.append(text, std::to_chars(text, text + sizeof text, value).ptr);
            buffer += '\n';
        }
    }
    return buffer.size();
}

void RectangularWideBandPress(benchmark::State& run)
{
    PressAndBare times;
    double floorSeconds = 0;
    double bytesPerLine = 0;
    std::size_t points = 0;
    for (auto _ : run) {
        CoaxrectProgram program(true);
        program.form1.findChild<QLineEdit*>("Edit11")->setText(wideBandUpperWavelength);
        counting::RectDisplays bare;
        bare.Edit11.type(wideBandUpperWavelength);
        coaxrect::CalcState bareState;
        const auto press = [&] {
            program.button("Button3").click();
            CoaxrectProgram::settle();
        };
        run.SetIterationTime(times.time(press, [&] { bare.press(bareState); }));
        const auto floorStart = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(sweepAndFormatFloor());
        floorSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - floorStart).count();
        std::size_t bytes = 0;
        int lines = 0;
        for (QWidget* window : {static_cast<QWidget*>(&program.form1), static_cast<QWidget*>(&program.windows.form4),
                                static_cast<QWidget*>(&program.windows.form5)}) {
            const auto& list = *window->findChild<qtdisplay::LineList*>(window == &program.form1 ? "Memo2" : "Memo1");
            bytes += list.lines().bytesHeld();
            lines += list.lines().lineCount();
        }
        bytesPerLine = double(bytes) / lines;
        points = std::size_t(lines / 3 - 2); // each list starts with an empty line and ends with another
    }
    run.counters["points"] = double(points);
    run.counters["bare_ms"] = times.bareSeconds * 1e3 / double(run.iterations());
    run.counters["press_over_bare"] = times.ratio();
    run.counters["floor_ms"] = floorSeconds * 1e3 / double(run.iterations());
    run.counters["press_over_floor"] = times.pressSeconds / floorSeconds;
    run.counters["list_bytes_per_line"] = bytesPerLine;
}
BENCHMARK(RectangularWideBandPress)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3)->Repetitions(5);

// The same wide band pressed a second time, after a key typed into each of
// the three lists the press fills, against a second press untouched, in the
// same loop (`typed_over_untouched`): the lists keep their lines, so the
// second press appends to the first press's and the typed text.
std::array<qtdisplay::LineList*, 3> pressedLists(CoaxrectProgram& program)
{
    return {program.form1.findChild<qtdisplay::LineList*>("Memo2"),
            program.windows.form4.findChild<qtdisplay::LineList*>("Memo1"),
            program.windows.form5.findChild<qtdisplay::LineList*>("Memo1")};
}

void RectangularWideBandPressAfterATypedKey(benchmark::State& run)
{
    PressAndBare times; // the press after typing, then the untouched one
    bool typedBackLight = true;
    for (auto _ : run) {
        CoaxrectProgram typed(true), untouched(true);
        const auto press = [](CoaxrectProgram& program) {
            program.button("Button3").click();
            CoaxrectProgram::settle();
        };
        for (CoaxrectProgram* program : {&typed, &untouched}) {
            program->form1.findChild<QLineEdit*>("Edit11")->setText(wideBandUpperWavelength);
            press(*program);
        }
        for (qtdisplay::LineList* list : pressedLists(typed)) {
            QKeyEvent key(QEvent::KeyPress, Qt::Key_X, Qt::NoModifier, QStringLiteral("x"));
            QApplication::sendEvent(list, &key);
        }
        CoaxrectProgram::settle();
        run.SetIterationTime(times.time([&] { press(typed); }, [&] { press(untouched); }));
        for (qtdisplay::LineList* list : pressedLists(typed)) typedBackLight = typedBackLight && list->holdsItsLines();
    }
    run.counters["untouched_ms"] = times.bareSeconds * 1e3 / double(run.iterations());
    run.counters["typed_over_untouched"] = times.ratio();
    run.counters["light_again"] = typedBackLight ? 1 : 0;
}
BENCHMARK(RectangularWideBandPressAfterATypedKey)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3)->Repetitions(5);

} // namespace
