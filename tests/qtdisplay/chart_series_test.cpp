#include "qtdisplay/chart_series.hpp"

#include <qcustomplot.h>

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

using Points = std::vector<std::pair<double, double>>;

class ChartSeriesTest : public ::testing::Test {
protected:
    QCustomPlot chart;
    QCPGraph& graph = *chart.addGraph();
    qtdisplay::ChartSeries series{graph};

    Points shown()
    {
        qtdisplay::flushPendingUpdates();
        Points points;
        for (auto it = graph.data()->constBegin(); it != graph.data()->constEnd(); ++it)
            points.emplace_back(it->key, it->value);
        return points;
    }

    void add(const Points& points)
    {
        for (auto [x, y] : points) series.addPoint(x, y);
    }
};

TEST_F(ChartSeriesTest, KeepsPointsInAscendingX)
{
    add({{3, 30}, {1, 10}, {2, 20}});
    EXPECT_EQ(shown(), (Points{{1, 10}, {2, 20}, {3, 30}}));
}

TEST_F(ChartSeriesTest, EqualXKeepArrivalOrder)
{
    add({{1, 10}, {2, 20}, {1, 11}, {2, 21}, {1, 12}});
    EXPECT_EQ(shown(), (Points{{1, 10}, {1, 11}, {1, 12}, {2, 20}, {2, 21}}));
}

TEST_F(ChartSeriesTest, SecondRunPutsEachTwinDirectlyAfterItsFirst)
{
    const Points run{{1, 10}, {2, 20}, {3, 30}};
    add(run);
    shown();
    add(run);
    EXPECT_EQ(shown(), (Points{{1, 10}, {1, 10}, {2, 20}, {2, 20}, {3, 30}, {3, 30}}));
}

TEST_F(ChartSeriesTest, ClearEmptiesTheCurve)
{
    add({{1, 10}});
    shown();
    series.clear();
    EXPECT_TRUE(shown().empty());
}

TEST_F(ChartSeriesTest, AxesScaleToThePoints)
{
    add({{1e10, 0.98}, {1.5e10, 0.99}});
    shown();
    EXPECT_DOUBLE_EQ(chart.xAxis->range().lower, 1e10);
    EXPECT_DOUBLE_EQ(chart.xAxis->range().upper, 1.5e10);
    EXPECT_DOUBLE_EQ(chart.yAxis->range().lower, 0.98);
    EXPECT_DOUBLE_EQ(chart.yAxis->range().upper, 0.99);
}

} // namespace
