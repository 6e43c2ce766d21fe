// The display layer under a program that never clears: 200 presses, each
// adding the same 574 frequencies to four charts and 574 lines to three lists
// on a shown window, flush and repaint included. A press late in the run should
// cost what an early one does.

#include "common/number_display.hpp"
#include "qtdisplay/chart_series.hpp"
#include "qtdisplay/chart_setup.hpp"
#include "qtdisplay/pending_updates.hpp"
#include "qtdisplay/text_lines.hpp"

#include <qcustomplot.h>

#include <QApplication>
#include <QGridLayout>
#include <QPlainTextEdit>
#include <QWidget>

#include <benchmark/benchmark.h>

#include <array>
#include <chrono>
#include <cmath>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

constexpr int pointsPerPress = 574;
constexpr int presses = 200;
constexpr int charts = 4;

struct Point {
    double frequency;
    double amplitude;
    double phase;
};

// A rectangular sweep's shape: fixed frequency steps, K slowly falling, the
// phase wrapping within one period many times, so that the curve runs up and
// down each pixel column.
std::vector<Point> pressPoints()
{
    std::vector<Point> points;
    for (int i = 0; i < pointsPerPress; ++i) {
        const double step = i;
        points.push_back({1.0e10 + step * 11111111.15429, 0.99 - step * 1e-5,
                          std::remainder(step * 2.3, 2 * std::numbers::pi)});
    }
    return points;
}

class DisplayWindow {
public:
    DisplayWindow()
    {
        auto* grid = new QGridLayout(&window_);
        for (int i = 0; i < charts; ++i) {
            auto* chart = new QCustomPlot;
            grid->addWidget(chart, i / 2, i % 2);
            const qtdisplay::ChartLook look{.title = {"K", Qt::AlignLeft, QFont()}, .foot = {},
                                            .background = Qt::white, .line = QPen(Qt::blue, 2)};
            series_.push_back(std::make_unique<qtdisplay::ChartSeries>(qtdisplay::setUpChart(*chart, look)));
        }
        for (int i = 0; i < int(lists_.size()); ++i) {
            auto* box = new QPlainTextEdit;
            grid->addWidget(box, 2, i);
            lists_[i] = std::make_unique<qtdisplay::TextLines>(*box);
        }
        window_.resize(1200, 900);
        window_.show();
        QApplication::processEvents();
    }

    void press(const std::vector<Point>& points)
    {
        for (const Point& p : points) {
            series_[0]->addPoint(p.frequency, p.amplitude);
            series_[1]->addPoint(p.frequency, p.phase);
            series_[2]->addPoint(p.frequency, p.amplitude);
            series_[3]->addPoint(p.frequency, p.phase);
            const std::string line = common::formatNumber(p.frequency);
            for (auto& list : lists_) list->append(line);
        }
        qtdisplay::flushPendingUpdates();
        // The queued replots run here; the grab paints every widget once.
        QApplication::processEvents();
        benchmark::DoNotOptimize(window_.grab());
    }

private:
    QWidget window_;
    std::vector<std::unique_ptr<qtdisplay::ChartSeries>> series_;
    std::array<std::unique_ptr<qtdisplay::TextLines>, 3> lists_;
};

double milliseconds(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

void PressesAccumulate(benchmark::State& state)
{
    const std::vector<Point> points = pressPoints();
    for (auto _ : state) {
        DisplayWindow window;
        std::vector<double> pressMs;
        for (int i = 0; i < presses; ++i) {
            const auto start = Clock::now();
            window.press(points);
            pressMs.push_back(milliseconds(Clock::now() - start));
        }
        double total = 0;
        for (double ms : pressMs) total += ms;
        state.SetIterationTime(total / 1000);
        state.counters["press1_ms"] = pressMs.front();
        state.counters["press100_ms"] = pressMs[99];
        state.counters["press200_ms"] = pressMs.back();
        state.counters["press200_over_press1"] = pressMs.back() / pressMs.front();
    }
}
BENCHMARK(PressesAccumulate)->UseManualTime()->Iterations(1)->Unit(benchmark::kSecond);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
