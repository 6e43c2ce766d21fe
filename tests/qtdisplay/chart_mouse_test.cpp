#include "qtdisplay/chart_series.hpp"
#include "qtdisplay/chart_setup.hpp"
#include "qtdisplay/repeat_counting_graph.hpp"

#include <qcustomplot.h>

#include <QApplication>
#include <QMouseEvent>
#include <QTest>
#include <QToolTip>

#include <gtest/gtest.h>

#include <cmath>

namespace {

class ChartMouseTest : public ::testing::Test {
protected:
    ChartMouseTest()
    {
        chart.resize(400, 300);
        for (int i = 0; i <= 10; ++i) series.addPoint(1e10 + i * 1e9, 0.5 + i * 0.01);
        qtdisplay::flushPendingUpdates();
        chart.show();
        chart.replot();
    }

    void send(QEvent::Type type, QPointF at, Qt::MouseButton button, Qt::MouseButtons held)
    {
        QMouseEvent event(type, at, chart.mapToGlobal(at), button, held, Qt::NoModifier);
        QApplication::sendEvent(&chart, &event);
    }

    QPoint pixelOf(double x, double y) const { return pixelAt(x, y).toPoint(); }
    QPointF pixelAt(double x, double y) const { return {chart.xAxis->coordToPixel(x), chart.yAxis->coordToPixel(y)}; }

    QCustomPlot chart;
    qtdisplay::ChartSeries series{qtdisplay::setUpChart(
        chart, {.title = {"K", Qt::AlignLeft, QFont()}, .foot = {}, .background = Qt::white, .line = QPen(Qt::red),
                .hoverPrefix = "f = "}).graph};
};

TEST_F(ChartMouseTest, DoubleClickShowsAllPointsAgain)
{
    chart.xAxis->setRange(1.2e10, 1.3e10);
    chart.yAxis->setRange(0, 0.1);
    QTest::mouseDClick(&chart, Qt::LeftButton, Qt::NoModifier, QPoint(200, 150));
    EXPECT_DOUBLE_EQ(chart.xAxis->range().lower, 1e10);
    EXPECT_DOUBLE_EQ(chart.xAxis->range().upper, 2e10);
    EXPECT_DOUBLE_EQ(chart.yAxis->range().lower, 0.5);
    EXPECT_DOUBLE_EQ(chart.yAxis->range().upper, 0.6);
}

TEST_F(ChartMouseTest, RightDragMovesTheCurveWithTheMouse)
{
    const QCPRange before = chart.xAxis->range();
    const QPoint from(200, 150);
    const QPoint to(100, 150);
    send(QEvent::MouseButtonPress, from, Qt::RightButton, Qt::RightButton);
    send(QEvent::MouseMove, to, Qt::NoButton, Qt::RightButton);
    send(QEvent::MouseButtonRelease, to, Qt::RightButton, Qt::NoButton);
    const double moved = chart.xAxis->pixelToCoord(to.x()) - chart.xAxis->pixelToCoord(from.x());
    EXPECT_GT(chart.xAxis->range().lower, before.lower);
    EXPECT_NEAR(chart.xAxis->range().lower, before.lower - moved, before.size() * 1e-9);
    EXPECT_NEAR(chart.xAxis->range().size(), before.size(), before.size() * 1e-9);
}

TEST_F(ChartMouseTest, RestingNearTheCurveShowsThePoint)
{
    send(QEvent::MouseMove, pixelOf(1.5e10, 0.55) + QPoint(1, 1), Qt::NoButton, Qt::NoButton);
    EXPECT_EQ(QToolTip::text(), "f = 15000000000\n0.55");
    send(QEvent::MouseMove, QPoint(5, 5), Qt::NoButton, Qt::NoButton);
    EXPECT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }));
}

// The points lie some 35 pixels apart: on the line a third of the way from
// one point to the next, the nearer one is shown.
TEST_F(ChartMouseTest, RestingOnTheLineBetweenPointsShowsTheNearerOne)
{
    const QPoint from = pixelOf(1.5e10, 0.55);
    const QPoint to = pixelOf(1.6e10, 0.56);
    send(QEvent::MouseMove, from + (to - from) / 3, Qt::NoButton, Qt::NoButton);
    EXPECT_EQ(QToolTip::text(), "f = 15000000000\n0.55");
    send(QEvent::MouseMove, from + (to - from) * 2 / 3, Qt::NoButton, Qt::NoButton);
    EXPECT_EQ(QToolTip::text(), "f = 16000000000\n0.56");
}

// The points lie on one straight line: resting the mouse square off it, a
// third of the way from one point to the next, shows the nearer point within
// eight pixels of the line and nothing farther off.
TEST_F(ChartMouseTest, ShowsAPointOnlyWithinEightPixelsOfTheCurve)
{
    const QPointF from = pixelAt(1.5e10, 0.55);
    const QPointF along = pixelAt(1.6e10, 0.56) - from;
    const QPointF square = QPointF(-along.y(), along.x()) / std::hypot(along.x(), along.y());
    send(QEvent::MouseMove, QPoint(5, 5), Qt::NoButton, Qt::NoButton);
    ASSERT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }));
    send(QEvent::MouseMove, from + along / 3 + 7 * square, Qt::NoButton, Qt::NoButton);
    EXPECT_EQ(QToolTip::text(), "f = 15000000000\n0.55");
    send(QEvent::MouseMove, from + along / 3 + 9 * square, Qt::NoButton, Qt::NoButton);
    EXPECT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }));
}

// A second command's points on the same frequencies, 0.05 higher: of the
// points sharing an x the one nearest the mouse is shown.
TEST_F(ChartMouseTest, OfPointsOnOneFrequencyTheNearestIsShown)
{
    for (int i = 0; i <= 10; ++i) series.addPoint(1e10 + i * 1e9, 0.55 + i * 0.01);
    qtdisplay::flushPendingUpdates();
    chart.replot();
    send(QEvent::MouseMove, pixelOf(1.5e10, 0.6) + QPoint(0, 2), Qt::NoButton, Qt::NoButton);
    EXPECT_EQ(QToolTip::text(), "f = 15000000000\n0.6");
    send(QEvent::MouseMove, pixelOf(1.5e10, 0.55) + QPoint(0, -2), Qt::NoButton, Qt::NoButton);
    EXPECT_EQ(QToolTip::text(), "f = 15000000000\n0.55");
}

// The chart reads its curve's data as the user draws, hovers, moves, zooms
// and shows all points, and changes none of it: the repeats of three equal
// presses are all still counted.
TEST_F(ChartMouseTest, WhatTheMouseDoesKeepsEveryRepeatOfThePoints)
{
    for (int press = 0; press < 2; ++press) {
        for (int i = 0; i <= 10; ++i) series.addPoint(1e10 + i * 1e9, 0.5 + i * 0.01);
        qtdisplay::flushPendingUpdates();
    }
    chart.replot();
    send(QEvent::MouseMove, pixelOf(1.5e10, 0.55), Qt::NoButton, Qt::NoButton);
    send(QEvent::MouseButtonPress, QPoint(200, 150), Qt::RightButton, Qt::RightButton);
    send(QEvent::MouseMove, QPoint(100, 150), Qt::NoButton, Qt::RightButton);
    send(QEvent::MouseButtonRelease, QPoint(100, 150), Qt::RightButton, Qt::NoButton);
    QWheelEvent wheel(QPointF(200, 150), chart.mapToGlobal(QPointF(200, 150)), QPoint(), QPoint(0, 120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(&chart, &wheel);
    QTest::mouseDClick(&chart, Qt::LeftButton, Qt::NoModifier, QPoint(200, 150));
    chart.replot();
    const auto& curve = dynamic_cast<const qtdisplay::RepeatCountingGraph&>(*chart.graph(0));
    EXPECT_EQ(curve.dataCount(), 11);
    EXPECT_EQ(curve.points().size(), 33U);
}

// Beside the first curve, named TE10, one of its points 0.002 higher (some
// five pixels) on its middle frequencies, and one beyond its range both ways,
// as the curves of a guide's waves lie.
class SeveralCurvesTest : public ChartMouseTest {
protected:
    SeveralCurvesTest()
    {
        chart.graph(0)->setName("TE10");
        add("TE20", {1.4e10, 1.5e10, 1.6e10}, {0.542, 0.552, 0.562});
        add("TE01", {2e10, 2.5e10}, {0.8, 0.9});
        chart.replot();
    }

    void add(const QString& name, const QVector<double>& x, const QVector<double>& y)
    {
        QCPGraph* curve = chart.addGraph();
        curve->setName(name);
        curve->setData(x, y, true);
    }

    QString readoutAt(QPointF at)
    {
        send(QEvent::MouseMove, at, Qt::NoButton, Qt::NoButton);
        return QToolTip::text();
    }
};

// Within reach of both, the nearer curve's point, named.
TEST_F(SeveralCurvesTest, ReadOutNamesTheNearestCurve)
{
    EXPECT_EQ(readoutAt(pixelAt(1.5e10, 0.552) + QPointF(0, -1)), "TE20: f = 15000000000\n0.552");
    EXPECT_EQ(readoutAt(pixelAt(1.5e10, 0.55) + QPointF(0, 1)), "TE10: f = 15000000000\n0.55");
    EXPECT_EQ(readoutAt(pixelAt(1.2e10, 0.52) + QPointF(1, 1)), "TE10: f = 12000000000\n0.52");
}

TEST_F(SeveralCurvesTest, HiddenCurveIsNotReadOut)
{
    chart.graph(1)->setVisible(false);
    chart.replot();
    EXPECT_EQ(readoutAt(pixelAt(1.5e10, 0.552) + QPointF(0, -1)), "TE10: f = 15000000000\n0.55");
}

TEST_F(SeveralCurvesTest, DoubleClickShowsEveryShownCurve)
{
    QTest::mouseDClick(&chart, Qt::LeftButton, Qt::NoModifier, QPoint(200, 150));
    EXPECT_DOUBLE_EQ(chart.xAxis->range().lower, 1e10);
    EXPECT_DOUBLE_EQ(chart.xAxis->range().upper, 2.5e10);
    EXPECT_DOUBLE_EQ(chart.yAxis->range().lower, 0.5);
    EXPECT_DOUBLE_EQ(chart.yAxis->range().upper, 0.9);

    chart.graph(2)->setVisible(false);
    QTest::mouseDClick(&chart, Qt::LeftButton, Qt::NoModifier, QPoint(200, 150));
    EXPECT_DOUBLE_EQ(chart.xAxis->range().upper, 2e10);
    EXPECT_DOUBLE_EQ(chart.yAxis->range().upper, 0.6);
}

// Curves without a point leave the view as it is.
TEST_F(SeveralCurvesTest, DoubleClickWithoutPointsChangesNothing)
{
    for (int i = 0; i < chart.graphCount(); ++i) chart.graph(i)->data()->clear();
    chart.xAxis->setRange(1.2e10, 1.3e10);
    chart.yAxis->setRange(0, 0.1);
    QTest::mouseDClick(&chart, Qt::LeftButton, Qt::NoModifier, QPoint(200, 150));
    EXPECT_DOUBLE_EQ(chart.xAxis->range().lower, 1.2e10);
    EXPECT_DOUBLE_EQ(chart.yAxis->range().upper, 0.1);
}

} // namespace
