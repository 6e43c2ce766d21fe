/*
 * Plays commands of added points and clears into a ChartSeries on a real QCustomPlot, then checks
 * which points the graph holds and in what order, where the axes end up and how often the chart is
 * redrawn. A command goes through run(), which queues its steps and then calls
 * flushPendingUpdates(); the checks look at the graph only after that flush. The same list of
 * cases feeds two parameterized tests, one for the points and one for the axis ranges. The two
 * tests at the end build charts of their own, one to check plain numbers and one to put the chart
 * on a tab.
 */
#include "qtdisplay/chart_series.hpp"

#include <qcustomplot.h>

#include <QApplication>
#include <QSignalSpy>
#include <QTabWidget>

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <utility>
#include <vector>

namespace {

using Point = std::pair<double, double>;
using Points = std::vector<Point>;
// A command's work in order: a point added, or the curve cleared (no point).
using Command = std::vector<std::optional<Point>>;
// Written in a command's list where the curve is cleared: it makes an empty optional, which run()
// turns into series.clear().
constexpr std::nullopt_t clearAll = std::nullopt;

// The commands run one after another on the same series, and expected is what the graph holds
// after the last of them, not after each.
struct MergeCase {
    const char* name;
    std::vector<Command> commands;
    Points expected;
};

// GoogleTest finds this by argument lookup and prints the case's name in a failure instead of the
// raw bytes of the struct.
void PrintTo(const MergeCase& c, std::ostream* out) { *out << c.name; }

class ChartSeriesTest : public ::testing::TestWithParam<MergeCase> {
protected:
    QCustomPlot chart;
    // Not deleted here: a graph belongs to the plot of the axes it is made with, and the plot
    // deletes it. The chart has to be declared first, because its axes must exist by now, and the
    // series last, so that it goes before the graph it refers to.
    qtdisplay::RepeatCountingGraph& graph = *new qtdisplay::RepeatCountingGraph(chart.xAxis, chart.yAxis);
    qtdisplay::ChartSeries series{graph};

    void run(const Command& command)
    {
        // The order of the steps matters: with (2, 20), a clear, (3, 30) and (3, 31), the clear
        // drops the first point and the two after it stay.
        for (const auto& step : command) {
            if (step) series.addPoint(step->first, step->second);
            else series.clear();
        }
        // Flushed once after the last step, so that the command's points are merged as one batch.
        // A flush inside the loop would turn each point into a batch of its own, and the cases
        // with unsorted or interleaved batches would no longer test what they are named for.
        qtdisplay::flushPendingUpdates();
    }

    // Reads points() and not the graph's data, because a point repeated in direct succession
    // counts once in the data but comes back from points() as often as it was added. Three equal
    // commands of two points must give six here.
    Points shown() const
    {
        Points points;
        for (const common::ChartPoint& p : graph.points()) points.emplace_back(p.x, p.y);
        return points;
    }
};

TEST_P(ChartSeriesTest, KeepsPointsByXWithEqualXInArrivalOrder)
{
    for (const Command& command : GetParam().commands) run(command);
    EXPECT_EQ(shown(), GetParam().expected);
}

// Whatever the user zoomed to between commands, each command shows all points
// as the chart's own rescale over every point would.
TEST_P(ChartSeriesTest, AxesShowAllPointsAsAFullRescaleWould)
{
    // A plain graph in a second plot, which gets the same data and is rescaled by QCustomPlot
    // itself, so the expected ranges need not be worked out by hand for each case.
    QCustomPlot reference;
    QCPGraph& referenceGraph = *reference.addGraph();
    for (const Command& command : GetParam().commands) {
        // A command that touches no series leaves the view alone.
        if (command.empty()) continue;
        // Both plots start from the same range, away from the points, because the old range can
        // show in the result. Without points a rescale leaves it alone, and with a single value it
        // keeps the size and moves the centre: after the one point (5, 50) the axes run from -95
        // to 105 and from 49.5 to 50.5.
        for (QCustomPlot* c : {&chart, &reference}) {
            c->xAxis->setRange(100, 300);
            c->yAxis->setRange(-7, -6);
        }
        run(command);
        // Copies the data into the reference's own container, so that rescaling it cannot touch
        // the graph under test.
        referenceGraph.data()->set(*graph.data());
        referenceGraph.rescaleAxes();
        EXPECT_EQ(chart.xAxis->range(), reference.xAxis->range());
        EXPECT_EQ(chart.yAxis->range(), reference.yAxis->range());
    }
}

// Forty points of two frequencies in one command, arriving by turns: more than
// a sort that is not stable happens to keep in order.
MergeCase longBatchOfTwins()
{
    Command command;
    Points expected(40);
    // The y value records the turn in which a point arrived. Frequency 2 comes first in each turn,
    // so the batch has to be sorted, and the points of turn 3 must end at places 3 and 23.
    for (int k = 0; k < 20; ++k) {
        command.push_back(Point{2, k});
        command.push_back(Point{1, k});
        expected[k] = {1, k};
        expected[20 + k] = {2, k};
    }
    return {"LongBatchOfTwinsKeepsTheirArrivalOrder", {command}, expected};
}

// The lambda at the end makes each case's name part of its test's name, so names must be unique
// and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, ChartSeriesTest,
    ::testing::Values(
        MergeCase{"AscendingBatchAfterTheExisting",
                  {{Point{1, 10}, Point{2, 20}}, {Point{3, 30}, Point{4, 40}}},
                  {{1, 10}, {2, 20}, {3, 30}, {4, 40}}},
        MergeCase{"BatchBelowTheFirstKeyGoesFirst",
                  {{Point{5, 50}, Point{6, 60}}, {Point{1, 10}, Point{2, 20}}},
                  {{1, 10}, {2, 20}, {5, 50}, {6, 60}}},
        MergeCase{"BatchEndingOnTheFirstKeyGoesAfterIt",
                  {{Point{5, 50}, Point{6, 60}}, {Point{4, 40}, Point{5, 51}}},
                  {{4, 40}, {5, 50}, {5, 51}, {6, 60}}},
        MergeCase{"BatchAllOnTheOnlyKey",
                  {{Point{5, 50}}, {Point{5, 51}, Point{5, 52}}},
                  {{5, 50}, {5, 51}, {5, 52}}},
        MergeCase{"EachTwinDirectlyAfterTheEarlierCommandsPoint",
                  {{Point{1, 10}, Point{2, 20}, Point{3, 30}}, {Point{1, 11}, Point{2, 21}, Point{3, 31}}},
                  {{1, 10}, {1, 11}, {2, 20}, {2, 21}, {3, 30}, {3, 31}}},
        MergeCase{"BatchInterleavedWithTheExisting",
                  {{Point{2, 20}, Point{4, 40}}, {Point{1, 10}, Point{3, 30}, Point{4, 41}, Point{5, 50}}},
                  {{1, 10}, {2, 20}, {3, 30}, {4, 40}, {4, 41}, {5, 50}}},
        MergeCase{"UnsortedBatchWithTwins",
                  {{Point{3, 30}, Point{1, 10}, Point{2, 20}, Point{1, 11}, Point{2, 21}, Point{1, 12}}},
                  {{1, 10}, {1, 11}, {1, 12}, {2, 20}, {2, 21}, {3, 30}}},
        MergeCase{"EmptyCommandKeepsThePoints", {{Point{1, 10}, Point{2, 20}}, {}}, {{1, 10}, {2, 20}}},
        MergeCase{"ClearThenAddInOneCommand",
                  {{Point{1, 10}, Point{2, 20}}, {clearAll, Point{3, 30}}},
                  {{3, 30}}},
        MergeCase{"ClearDropsThePointsOfItsOwnCommandToo",
                  {{Point{1, 10}}, {Point{2, 20}, clearAll, Point{3, 30}, Point{3, 31}}},
                  {{3, 30}, {3, 31}}},
        MergeCase{"ClearAloneEmpties", {{Point{1, 10}, Point{2, 20}}, {clearAll}}, {}},
        MergeCase{"SamePressAgainRepeatsEachPointAfterItsTwin",
                  {{Point{1, 10}, Point{2, 20}}, {Point{1, 10}, Point{2, 20}}, {Point{2, 20}, Point{1, 10}}},
                  {{1, 10}, {1, 10}, {1, 10}, {2, 20}, {2, 20}, {2, 20}}},
        MergeCase{"RepeatsWithAnotherValueBetweenStayApart",
                  {{Point{1, 10}, Point{1, 10}}, {Point{1, 11}}, {Point{1, 10}, Point{0, 5}}},
                  {{0, 5}, {1, 10}, {1, 10}, {1, 11}, {1, 10}}},
        MergeCase{"ConstantValuesAndOnePoint", {{Point{1, 0.5}}, {Point{3, 0.5}}}, {{1, 0.5}, {3, 0.5}}},
        longBatchOfTwins()),
    [](const auto& info) { return std::string(info.param.name); });

// Checks the ranges against plain numbers, without leaning on QCustomPlot's own rescale: the axes
// end exactly on the outermost points, with no margin.
TEST(ChartSeries, AxesScaleToThePoints)
{
    QCustomPlot chart;
    qtdisplay::ChartSeries series{*new qtdisplay::RepeatCountingGraph(chart.xAxis, chart.yAxis)};
    series.addPoint(1e10, 0.98);
    series.addPoint(1.5e10, 0.99);
    qtdisplay::flushPendingUpdates();
    EXPECT_DOUBLE_EQ(chart.xAxis->range().lower, 1e10);
    EXPECT_DOUBLE_EQ(chart.xAxis->range().upper, 1.5e10);
    EXPECT_DOUBLE_EQ(chart.yAxis->range().lower, 0.98);
    EXPECT_DOUBLE_EQ(chart.yAxis->range().upper, 0.99);
}

// A chart on a tab out of sight is drawn when its tab comes up again, not at
// every command.
TEST(ChartSeries, ChartOutOfSightIsDrawnWhenShownAgain)
{
    QTabWidget tabs;
    auto* entries = new QWidget;
    auto* chart = new QCustomPlot;
    tabs.addTab(entries, "Данные");
    tabs.addTab(chart, "Графики");
    qtdisplay::ChartSeries series{*new qtdisplay::RepeatCountingGraph(chart->xAxis, chart->yAxis)};
    // The chart is brought up once and hidden again before the spy exists, so that the drawing
    // that comes with its first showing and sizing is not counted.
    tabs.setCurrentWidget(chart);
    tabs.show();
    QApplication::processEvents();
    tabs.setCurrentWidget(entries);
    QApplication::processEvents();
    QSignalSpy replots(chart, &QCustomPlot::afterReplot);

    series.addPoint(1, 10);
    qtdisplay::flushPendingUpdates();
    QApplication::processEvents();
    EXPECT_EQ(replots.count(), 0);

    // The point added while the chart was hidden costs one redraw now.
    tabs.setCurrentWidget(chart);
    QApplication::processEvents();
    EXPECT_EQ(replots.count(), 1);

    // With the chart in sight a command redraws it without any change of tab, which brings the
    // total to two.
    series.addPoint(2, 20);
    qtdisplay::flushPendingUpdates();
    QApplication::processEvents();
    EXPECT_EQ(replots.count(), 2);
}

} // namespace
