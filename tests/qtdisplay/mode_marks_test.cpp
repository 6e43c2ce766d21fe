#include "qtdisplay/mode_marks.hpp"

#include <qcustomplot.h>

#include <QImage>
#include <QLinearGradient>

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

using common::ModeCutoffs;

// circguide's worked example, radius 10 mm, over its band of 10 to 15 GHz.
const ModeCutoffs circularExample = {{"TM01", 11.48e9}, {"TE21", 14.58e9}, {"TE01/TM11", 18.29e9}};

ModeCutoffs hundredModes(double from, double to)
{
    ModeCutoffs modes;
    for (int i = 0; i < 100; ++i) modes.push_back({"M" + std::to_string(i), from + (to - from) * i / 100});
    return modes;
}

class ModeMarksTest : public ::testing::Test {
protected:
    ModeMarksTest()
    {
        chart.resize(400, 300);
        chart.setBackground(Qt::white);
        chart.addGraph()->setData({10e9, 12e9, 15e9}, {0.99, 0.985, 0.98});
        chart.xAxis->setRange(10e9, 15e9);
        chart.yAxis->setRange(0.97, 1);
        chart.show();
        chart.replot();
    }

    qtdisplay::ModeMarksLayout layout() const
    {
        return qtdisplay::layOutModeMarks(marks.modes(), *chart.xAxis, chart.xAxis->tickLabelFont());
    }

    double pixelOf(double frequency) const { return std::round(chart.xAxis->coordToPixel(frequency)); }

    QImage picture() { return chart.toPixmap(chart.width(), chart.height()).toImage(); }

    QRect area() const { return chart.axisRect()->rect(); }

    // The share of the column inside the plotting area drawn in the lines' grey.
    double lineShare(const QImage& image, int x) const
    {
        int grey = 0;
        for (int y = area().top(); y <= area().bottom(); ++y) grey += image.pixelColor(x, y) == QColor(80, 80, 80);
        return double(grey) / area().height();
    }

    QCustomPlot chart;
    qtdisplay::ModeMarks& marks = qtdisplay::addModeMarks(chart, *chart.xAxis, Qt::white);
};

TEST_F(ModeMarksTest, PlaceALineAndANameAtEachCutoffInView)
{
    marks.show(circularExample);
    const auto placed = layout();
    EXPECT_EQ(placed.lines, (std::vector<double>{pixelOf(11.48e9), pixelOf(14.58e9)}));
    ASSERT_EQ(placed.names.size(), 2u);
    EXPECT_EQ(placed.names[0].text, "TM01");
    EXPECT_EQ(placed.names[0].box.left(), pixelOf(11.48e9) + 3);
    EXPECT_EQ(placed.names[0].box.top(), area().top() + 3);
    // Too near the right end for the name to follow its line: it goes before it.
    EXPECT_EQ(placed.names[1].text, "TE21");
    EXPECT_LE(placed.names[1].box.right(), pixelOf(14.58e9) - 3);
}

TEST_F(ModeMarksTest, TintTheRangeAboveTheFirstCutoff)
{
    marks.show(circularExample);
    ASSERT_TRUE(layout().tint);
    EXPECT_DOUBLE_EQ(layout().tint->left(), chart.xAxis->coordToPixel(11.48e9));
    EXPECT_EQ(layout().tint->right(), QRectF(area()).right());
    EXPECT_EQ(layout().tint->top(), area().top());

    chart.xAxis->setRange(12e9, 13e9);
    EXPECT_DOUBLE_EQ(layout().tint->left(), area().left());
    EXPECT_TRUE(layout().lines.empty());

    chart.xAxis->setRange(10e9, 11e9);
    EXPECT_FALSE(layout().tint);
}

TEST_F(ModeMarksTest, NameAtMostFiveOfAHundredAndKeepTheLinesApart)
{
    marks.show(hundredModes(10e9, 15e9));
    const auto placed = layout();
    EXPECT_EQ(placed.names.size(), 5u);
    EXPECT_EQ(placed.names.front().text, "M0");
    for (std::size_t i = 1; i < placed.names.size(); ++i) EXPECT_GE(placed.names[i].box.left(), placed.names[i - 1].box.right());
    EXPECT_GT(placed.lines.size(), placed.names.size());
    for (std::size_t i = 1; i < placed.lines.size(); ++i) EXPECT_GE(placed.lines[i] - placed.lines[i - 1], 10);
}

TEST_F(ModeMarksTest, KeepTheLinesAtTheirFrequenciesWhenZoomedAndMoved)
{
    marks.show(circularExample);
    chart.xAxis->setRange(11e9, 12e9);
    EXPECT_EQ(layout().lines, std::vector<double>{pixelOf(11.48e9)});
    chart.xAxis->moveRange(0.3e9);
    EXPECT_EQ(layout().lines, std::vector<double>{pixelOf(11.48e9)});
    chart.replot();
    EXPECT_GT(lineShare(picture(), int(pixelOf(11.48e9))), 0.3);
}

TEST_F(ModeMarksTest, DrawTheLinesDashedAndTheTintUnderThem)
{
    marks.show(circularExample);
    chart.replot();
    const QImage image = picture();
    const double share = lineShare(image, int(pixelOf(11.48e9)));
    EXPECT_GT(share, 0.3);
    EXPECT_LT(share, 0.9) << "a dashed line has gaps";
    EXPECT_EQ(lineShare(image, int(pixelOf(11e9))), 0);
    const int y = area().center().y() + 7;
    const QColor plain = image.pixelColor(int(pixelOf(11e9)), y);
    const QColor tinted = image.pixelColor(int(pixelOf(13e9)), y);
    EXPECT_EQ(plain, QColor(Qt::white));
    EXPECT_LT(tinted.blue(), plain.blue());
    EXPECT_EQ(tinted.red(), plain.red());
}

TEST_F(ModeMarksTest, LeaveNothingWhenClearedOrSwitchedOff)
{
    const QImage without = picture();
    marks.show(circularExample);
    chart.replot();
    ASSERT_NE(picture(), without);
    marks.setVisible(false);
    chart.replot();
    EXPECT_EQ(picture(), without);
    marks.setVisible(true);
    marks.clear();
    chart.replot();
    EXPECT_EQ(picture(), without);
    EXPECT_TRUE(layout().lines.empty());
    EXPECT_FALSE(layout().tint);
}

TEST_F(ModeMarksTest, LieUnderTheGridAndTheCurves)
{
    EXPECT_LT(marks.layer()->index(), chart.xAxis->grid()->layer()->index());
    EXPECT_LT(marks.layer()->index(), chart.graph(0)->layer()->index());
}

// The tint is the chart's own gradient, tinted: row by row the same share of
// the way from the background to the tint's colour, with no step where the
// tint meets the background's own rows.
TEST(ModeMarksOnAGradient, TintTheBackgroundAsItRuns)
{
    QLinearGradient panel(0, 0, 0, 1);
    panel.setCoordinateMode(QGradient::ObjectMode);
    panel.setColorAt(0, Qt::white);
    panel.setColorAt(1, QColor(128, 128, 255));
    QCustomPlot chart;
    chart.resize(400, 300);
    chart.setBackground(QBrush(panel));
    chart.axisRect()->setBackground(Qt::NoBrush);
    chart.xAxis->grid()->setVisible(false);
    chart.yAxis->grid()->setVisible(false);
    chart.xAxis->setRange(10e9, 15e9);
    chart.show();
    chart.replot();
    const QImage plain = chart.toPixmap(400, 300).toImage();
    qtdisplay::addModeMarks(chart, *chart.xAxis, QBrush(panel)).show({{"TM01", 9e9}});
    chart.replot();
    const QImage tinted = chart.toPixmap(400, 300).toImage();
    const QRect area = chart.axisRect()->rect();
    const int x = area.center().x();
    const auto belowWhite = [x](const QImage& image, int y) { return 255 - image.pixelColor(x, y).red(); };
    const int lowest = area.bottom() - 2; // above the axis line
    const double share = double(belowWhite(tinted, lowest)) / belowWhite(plain, lowest);
    EXPECT_GT(share, 0.7);
    EXPECT_LT(share, 0.95);
    for (int y = area.top(); y <= lowest; y += 10)
        EXPECT_NEAR(belowWhite(tinted, y), share * belowWhite(plain, y), 2) << "row " << y;
}

} // namespace

namespace {

// A line given by its modes up to a frequency: the chart asks when the line
// is shown and when its range changes, for beyond what it shows, and again
// only once it shows further; never while it is drawn.
TEST_F(ModeMarksTest, ALineIsAskedForAsFarAsTheChartShows)
{
    std::vector<double> asked;
    marks.show(display::ModesUpTo([&asked](double upTo) {
        asked.push_back(upTo);
        return display::modesOf(circularExample)(upTo);
    }));
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_GE(asked.back(), 15e9);
    chart.replot();
    EXPECT_EQ(asked.size(), 1u);
    EXPECT_EQ(layout().lines.size(), 2u);
    chart.xAxis->setRange(12e9, 14e9);
    EXPECT_EQ(asked.size(), 1u);

    // Zoomed out to 40 GHz: TE01/TM11 at 18.29 GHz comes into view.
    chart.xAxis->setRange(0, 40e9);
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_GE(asked.back(), 40e9);
    chart.replot();
    EXPECT_EQ(asked.size(), 2u);
    EXPECT_EQ(layout().lines, (std::vector<double>{pixelOf(11.48e9), pixelOf(14.58e9), pixelOf(18.29e9)}));

    marks.clear();
    chart.xAxis->setRange(0, 80e9);
    chart.replot();
    EXPECT_TRUE(marks.modes().empty());
    EXPECT_EQ(asked.size(), 2u);
}

// A line whose answer is complete to less than was asked, as a list cut at
// its lowest modes is, has no more to give: zoomed out, it is not asked again.
TEST_F(ModeMarksTest, ALineWhoseListEndsEarlyIsNotAskedAgain)
{
    int asked = 0;
    marks.show(display::ModesUpTo([&asked](double) {
        ++asked;
        return display::KnownModes{14.58e9, {circularExample[0], circularExample[1]}};
    }));
    chart.xAxis->setRange(0, 40e9);
    chart.xAxis->setRange(0, 80e9);
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(marks.modes().size(), 2u);
}

} // namespace
