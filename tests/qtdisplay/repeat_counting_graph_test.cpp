#include "qtdisplay/repeat_counting_graph.hpp"

#include <qcustomplot.h>

#include <QImage>

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <optional>
#include <ostream>
#include <vector>

namespace {

using Points = QVector<QCPGraphData>;

template <class Graph>
struct LinesOf : Graph {
    using Graph::Graph;
    QVector<QPointF> lines() const
    {
        QVector<QPointF> lines;
        this->getLines(&lines, QCPDataRange(0, this->dataCount()));
        return lines;
    }
};

// Two charts of the same data and view: one holds every point, the other
// counts repeats. Their plot areas keep fixed margins, so a plot is as wide
// as asked whatever width the fonts give the tick labels.
struct TwoCharts {
    static constexpr QMargins kMargins{60, 10, 10, 40};
    static constexpr int kHeight = 300;

    QCustomPlot everyPoint;
    QCustomPlot counting;
    LinesOf<QCPGraph>& plain = *new LinesOf<QCPGraph>(everyPoint.xAxis, everyPoint.yAxis);
    LinesOf<qtdisplay::RepeatCountingGraph>& counted =
        *new LinesOf<qtdisplay::RepeatCountingGraph>(counting.xAxis, counting.yAxis);

    explicit TwoCharts(const std::vector<Points>& batches, void (*keyAxis)(QCPAxis&) = [](QCPAxis&) {})
    {
        for (const Points& batch : batches) {
            plain.data()->add(batch, true);
            counted.mergeAfterEqualKeys(batch);
        }
        for (QCustomPlot* chart : {&everyPoint, &counting}) {
            chart->axisRect()->setAutoMargins(QCP::msNone);
            chart->axisRect()->setMargins(kMargins);
            keyAxis(*chart->xAxis);
            chart->graph(0)->rescaleAxes();
        }
    }

    void view(QCPRange x)
    {
        for (QCustomPlot* chart : {&everyPoint, &counting}) chart->xAxis->setRange(x);
    }

    // Lays both out with plots of the given width.
    void layOut(int plotWidth)
    {
        for (QCustomPlot* chart : {&everyPoint, &counting}) {
            chart->setViewport(QRect(0, 0, kMargins.left() + plotWidth + kMargins.right(), kHeight));
            chart->replot();
        }
    }
};

bool sameBits(double a, double b) { return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b); }

bool sameLines(const QVector<QPointF>& a, const QVector<QPointF>& b)
{
    if (a.size() != b.size()) return false;
    for (qsizetype i = 0; i < a.size(); ++i)
        if (!sameBits(a[i].x(), b[i].x()) || !sameBits(a[i].y(), b[i].y())) return false;
    return true;
}

// A sweep of the given points from x = 1, each point `copies` times.
Points sweep(int points, int copies, double wobble = 0)
{
    Points sweep;
    for (int k = 0; k < points; ++k)
        for (int c = 0; c < copies; ++c) sweep.append(QCPGraphData(1 + k, std::sin(k * 0.3) + wobble));
    return sweep;
}

// A sweep over keys doubling from 1, which fall on whole pixels of a
// logarithmic axis as a sweep from 1 in steps of 1 does on a linear one.
Points doublings(int points)
{
    Points sweep;
    for (int k = 0; k < points; ++k) sweep.append(QCPGraphData(std::ldexp(1.0, k), std::sin(k * 0.3)));
    return sweep;
}

struct DrawCase {
    const char* name;
    std::vector<Points> batches;
    std::optional<QCPRange> view;
    void (*keyAxis)(QCPAxis&) = [](QCPAxis&) {};
};

void PrintTo(const DrawCase& c, std::ostream* out) { *out << c.name; }

class RepeatCountingGraphDrawing : public ::testing::TestWithParam<DrawCase> {};

// The chart groups points by pixel, so whether a run draws as every copy
// would depends on where its key falls among the pixels: every plot width
// of a range is tried.
TEST_P(RepeatCountingGraphDrawing, DrawsAsACurveHoldingEveryPointAtEveryWidth)
{
    TwoCharts charts(GetParam().batches, GetParam().keyAxis);
    if (GetParam().view) charts.view(*GetParam().view);
    for (int width = 250; width <= 800; ++width) {
        charts.layOut(width);
        ASSERT_TRUE(sameLines(charts.counted.lines(), charts.plain.lines())) << width << " pixels wide";
    }
    EXPECT_EQ(charts.counting.toPixmap().toImage(), charts.everyPoint.toPixmap().toImage());
}

std::vector<Points> samePress(int presses, int points)
{
    return std::vector<Points>(std::size_t(presses), sweep(points, 1));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RepeatCountingGraphDrawing,
    ::testing::Values(
        DrawCase{"NoRepeats", {sweep(200, 1)}, {}},
        DrawCase{"FewPointsRepeatedDrawnOneByOne", samePress(3, 40), {}},
        DrawCase{"ManyPressesThinnedByPixel", samePress(200, 574), {}},
        DrawCase{"TwoSweepsOfDifferentValuesByTurns", {sweep(300, 1), sweep(300, 1, 0.5), sweep(300, 1)}, {}},
        DrawCase{"RepeatsWithinOneBatch", {sweep(150, 7)}, {}},
        // The view ends between points: the one past each end is drawn too.
        DrawCase{"ZoomedBetweenRunsFewPoints", samePress(4, 40), QCPRange(10.5, 20.5)},
        DrawCase{"ZoomedBetweenRunsThinned", samePress(300, 574), QCPRange(100.5, 400.5)},
        DrawCase{"ZoomedOntoRuns", samePress(300, 574), QCPRange(100, 400)},
        DrawCase{"ZoomedDeepBetweenTwoRuns", samePress(50, 574), QCPRange(100.2, 100.4)},
        DrawCase{"ViewBelowAllPoints", samePress(50, 574), QCPRange(-10, 0.5)},
        DrawCase{"ViewAboveAllPoints", samePress(50, 574), QCPRange(60, 70)},
        // A logarithmic axis measures each pixel apart; a reversed one rounds
        // pixels the other way.
        DrawCase{"LogarithmicKeys", std::vector<Points>(300, doublings(11)), {},
                 [](QCPAxis& axis) { axis.setScaleType(QCPAxis::stLogarithmic); }},
        DrawCase{"ReversedKeys", samePress(100, 574), {}, [](QCPAxis& axis) { axis.setRangeReversed(true); }}),
    [](const auto& info) { return std::string(info.param.name); });

// The chart thins its points from about two a pixel: a run grown point by
// point across that edge draws as every copy would at each size.
TEST(RepeatCountingGraph, DrawsAsEveryPointAcrossTheThinningEdge)
{
    for (int copies = 1; copies <= 700; ++copies) {
        TwoCharts charts({sweep(300, 1), Points(copies, QCPGraphData(150, 2))});
        charts.layOut(500);
        ASSERT_TRUE(sameLines(charts.counted.lines(), charts.plain.lines())) << copies << " copies";
    }
}

TEST(RepeatCountingGraph, HoldsARunOnceAndGivesEveryPointBackBitForBit)
{
    QCustomPlot chart;
    qtdisplay::RepeatCountingGraph& graph = *new qtdisplay::RepeatCountingGraph(chart.xAxis, chart.yAxis);
    const double nan = std::nan("");
    const Points press{{1, 0.0}, {1, -0.0}, {2, nan}, {3, 0.5}};
    for (int k = 0; k < 3; ++k) graph.mergeAfterEqualKeys(press);
    // 0 and -0 come by turns, six runs; a NaN, unequal to itself, repeats bit for bit.
    EXPECT_EQ(graph.dataCount(), 8);
    const std::vector<common::ChartPoint> points = graph.points();
    ASSERT_EQ(points.size(), 12U);
    for (int k = 0; k < 3; ++k) {
        EXPECT_FALSE(std::signbit(points[std::size_t(2 * k)].y));
        EXPECT_TRUE(std::signbit(points[std::size_t(2 * k + 1)].y));
        EXPECT_TRUE(std::isnan(points[std::size_t(6 + k)].y));
        EXPECT_EQ(points[std::size_t(9 + k)].y, 0.5);
    }
    graph.clearPoints();
    EXPECT_TRUE(graph.points().empty());
    graph.mergeAfterEqualKeys(press);
    EXPECT_EQ(graph.points().size(), 4U);
}

} // namespace

namespace {

// Data set through the chart's own setters is taken as it stands, each
// point once, drawn and given back as a plain curve does; the curve's own
// merges then go on from it.
struct ForeignSet {
    const char* name;
    void (*set)(QCPGraph& graph);
};

void PrintTo(const ForeignSet& set, std::ostream* out) { *out << set.name; }

class RepeatCountingGraphSetElsewhere : public ::testing::TestWithParam<ForeignSet> {};

TEST_P(RepeatCountingGraphSetElsewhere, TakesTheDataAsItStands)
{
    QCustomPlot chart;
    qtdisplay::RepeatCountingGraph& graph = *new qtdisplay::RepeatCountingGraph(chart.xAxis, chart.yAxis);
    const Points press{{1, 0.5}, {2, 0.25}, {3, 0.125}};
    for (int k = 0; k < 3; ++k) graph.mergeAfterEqualKeys(press); // three runs of three
    GetParam().set(graph);
    std::vector<common::ChartPoint> expected;
    for (const QCPGraphData& p : *graph.data()) expected.push_back({p.key, p.value});
    std::vector<common::ChartPoint> given = graph.points();
    ASSERT_EQ(given.size(), expected.size());
    for (std::size_t k = 0; k < given.size(); ++k) {
        EXPECT_EQ(given[k].x, expected[k].x) << k;
        EXPECT_EQ(given[k].y, expected[k].y) << k;
    }
    chart.replot(); // draws what it holds, without reading counts past its data

    graph.mergeAfterEqualKeys({{2, 0.25}});
    EXPECT_EQ(graph.points().size(), expected.size() + 1);
}

INSTANTIATE_TEST_SUITE_P(
    Setters, RepeatCountingGraphSetElsewhere,
    ::testing::Values(
        ForeignSet{"SetDataOfKeysAndValues", [](QCPGraph& g) { g.setData({1, 2, 3, 4}, {1, 1, 1, 1}); }},
        ForeignSet{"SetDataOfFewerPoints", [](QCPGraph& g) { g.setData({2}, {0.25}); }},
        ForeignSet{"AddData", [](QCPGraph& g) { g.addData(4, 0.0625); }},
        ForeignSet{"SameCountInPlace", [](QCPGraph& g) { g.data()->set({{1, 0.5}, {2, 0.5}, {3, 0.5}}, true); }},
        ForeignSet{"AnotherContainer",
                   [](QCPGraph& g) {
                       auto other = QSharedPointer<QCPGraphDataContainer>::create();
                       other->add({{5, 1}, {6, 2}, {7, 3}}, true);
                       g.setData(other);
                   }},
        ForeignSet{"Cleared", [](QCPGraph& g) { g.data()->clear(); }}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
