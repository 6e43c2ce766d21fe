/*
 * Checks how numbers are written on chart axes, first as plain text and then on a live chart. The
 * parameterized suite compares axisLabel's result with fixed strings in two locales. The
 * ZoomedAxisTest cases share a chart with two points, change its ranges, and replot before reading
 * the tick vectors, because QCustomPlot rebuilds those during a replot.
 */
#include "qtdisplay/number_axis.hpp"

#include "qtdisplay/chart_series.hpp"

#include <qcustomplot.h>

#include <QLocale>
#include <QSet>

#include <gtest/gtest.h>

#include <ostream>

namespace {

struct AxisCase {
    double value;
    const char* english;
    const char* russian;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in AxisCase's namespace;
// without it a failing case would be printed as raw bytes.
void PrintTo(const AxisCase& c, std::ostream* out) { *out << c.value; }

class AxisLabelTest : public ::testing::TestWithParam<AxisCase> {};

TEST_P(AxisLabelTest, GroupsThousandsAndKeepsAtMostThreeDecimals)
{
    const AxisCase& c = GetParam();
    // Trailing zeros are dropped, so 0.5 stays "0.5", and -0.0001 rounds to "0" with no minus
    // sign.
    EXPECT_EQ(qtdisplay::axisLabel(c.value, QLocale(QLocale::English, QLocale::UnitedStates)), c.english);
    EXPECT_EQ(qtdisplay::axisLabel(c.value, QLocale(QLocale::Russian, QLocale::Russia)), QString::fromUtf8(c.russian));
}

// The Russian group separator is a no-break space.
INSTANTIATE_TEST_SUITE_P(Cases, AxisLabelTest,
                         ::testing::Values(AxisCase{0, "0", "0"},
                                           AxisCase{0.5, "0.5", "0,5"},
                                           AxisCase{0.9834567, "0.983", "0,983"},
                                           AxisCase{0.9835, "0.984", "0,984"},
                                           AxisCase{100, "100", "100"},
                                           AxisCase{1234.5, "1,234.5", "1\u00a0234,5"},
                                           AxisCase{1.5e10, "15,000,000,000", "15\u00a0000\u00a0000\u00a0000"},
                                           AxisCase{-2.25, "-2.25", "-2,25"},
                                           AxisCase{-0.0001, "0", "0"}));

// K varying in its fourth decimal, over a band at 1E10 Hz: deep zooms need
// decimals the stated format does not have.
class ZoomedAxisTest : public ::testing::Test {
protected:
    ZoomedAxisTest()
    {
        qtdisplay::useNumberAxes(chart);
        chart.resize(400, 300);
        series.addPoint(1e10, 0.9831);
        series.addPoint(1.5e10, 0.9834);
        qtdisplay::flushPendingUpdates();
        chart.show();
    }

    static void expectDistinctLabels(const QCPAxis& axis)
    {
        // A set drops duplicates, so it is smaller than the list as soon as two ticks share a
        // label.
        const QVector<QString> labels = axis.tickVectorLabels();
        ASSERT_GE(labels.size(), 2);
        EXPECT_EQ(QSet<QString>(labels.begin(), labels.end()).size(), labels.size()) << labels.join(" | ").toStdString();
    }

    QCustomPlot chart;
    // Declared after chart because its initializer takes the chart's axes.
    qtdisplay::ChartSeries series{*new qtdisplay::RepeatCountingGraph(chart.xAxis, chart.yAxis)};
};

TEST_F(ZoomedAxisTest, ViewOfAllPointsKeepsAtMostThreeDecimals)
{
    chart.replot();
    const QVector<double> ticks = chart.yAxis->tickVector();
    const QVector<QString> labels = chart.yAxis->tickVectorLabels();
    ASSERT_GE(ticks.size(), 2);
    // At three decimals 0.9831 and 0.9834 both read 0.983, so labels may repeat in this view; each
    // is checked against its own tick instead.
    for (int i = 0; i < ticks.size(); ++i)
        EXPECT_EQ(labels[i], qtdisplay::axisLabel(ticks[i], QLocale::system())) << ticks[i];
    EXPECT_TRUE(labels.contains(QLocale::system().toString(0.983, 'f', 3)));
}

TEST_F(ZoomedAxisTest, ZoomedTicksNeverReadTheSame)
{
    const QCPRange allX = chart.xAxis->range();
    const QCPRange allY = chart.yAxis->range();
    for (double depth : {0.5, 1e-2, 1e-4, 1e-6}) {
        SCOPED_TRACE(depth);
        // scaleRange multiplies the current range, so without this reset the depths would
        // compound: the second pass would show 0.005 of the full view, not 0.01.
        chart.xAxis->setRange(allX);
        chart.yAxis->setRange(allY);
        chart.xAxis->scaleRange(depth, 1.2345e10);
        chart.yAxis->scaleRange(depth, 0.98321);
        chart.replot();
        expectDistinctLabels(*chart.xAxis);
        expectDistinctLabels(*chart.yAxis);
    }
}

TEST_F(ZoomedAxisTest, ZoomedLabelsReadTheirTicks)
{
    chart.yAxis->setRange(0.98321, 0.98324);
    chart.replot();
    const QVector<QString> labels = chart.yAxis->tickVectorLabels();
    // Ticks 2.5E-6 apart need six decimals.
    EXPECT_TRUE(labels.contains(QLocale::system().toString(0.98322, 'f', 5))) << labels.join(" | ").toStdString();
    // Its neighbour 0.98322 is expected with five decimals, so the extra digit appears only on
    // ticks that need it.
    EXPECT_TRUE(labels.contains(QLocale::system().toString(0.983225, 'f', 6))) << labels.join(" | ").toStdString();
}

TEST_F(ZoomedAxisTest, ShowingAllPointsAgainRestoresTheStatedFormat)
{
    chart.yAxis->scaleRange(1e-3, 0.98321);
    // The new point lies between the two existing ones, so the full view's extent stays the same.
    series.addPoint(1.2e10, 0.9832);
    qtdisplay::flushPendingUpdates();
    chart.replot();
    // Five characters fit "0.983", while a label still in zoomed form, such as 0.98321, has seven.
    for (const QString& label : chart.yAxis->tickVectorLabels()) EXPECT_LE(label.size(), 5) << label.toStdString();
}

} // namespace
