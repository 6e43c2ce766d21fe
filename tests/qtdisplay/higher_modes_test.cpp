// The higher modes as a program's charts carry them: marks attached at the
// set-up, named by the read-out under the mouse, switched for all charts by
// one menu item whose choice outlives the run.

#include "common/chart_readout.hpp"
#include "qtdisplay/chart_series.hpp"
#include "qtdisplay/chart_setup.hpp"
#include "qtdisplay/higher_modes_switch.hpp"
#include "support/chart_menu_driver.hpp"

#include <qcustomplot.h>

#include <QApplication>
#include <QMouseEvent>
#include <QSettings>
#include <QTest>
#include <QToolTip>

#include <gtest/gtest.h>

#include <memory>

namespace {

using namespace Qt::Literals::StringLiterals;

const QString higherModes = u"Высшие типы волн"_s;

// A K chart from 10 to 20 GHz with TM01 at 11.48 GHz and TE21 at 14.58 GHz.
struct KChart {
    KChart()
    {
        chart.resize(400, 300);
        for (int i = 0; i <= 10; ++i) series.addPoint(1e10 + i * 1e9, 0.5 + i * 0.01);
        qtdisplay::flushPendingUpdates();
        parts.marks.show(common::ModeCutoffs{{"TM01", 11.48e9}, {"TE21", 14.58e9}});
        chart.show();
        chart.replot();
    }

    QCustomPlot chart;
    qtdisplay::ChartParts parts = qtdisplay::setUpChart(
        chart, {.title = {"K", Qt::AlignLeft, QFont()}, .foot = {}, .background = Qt::white, .line = QPen(Qt::red),
                .hoverPrefix = "f = ", .valueReadout = common::transferReadout});
    qtdisplay::ChartSeries series{parts.graph};
};

class HigherModesTest : public ::testing::Test {
protected:
    // Each test starts from a program never run before.
    HigherModesTest() { QSettings().clear(); }
    ~HigherModesTest() override { QSettings().clear(); }

    void hover(KChart& k, QPointF at)
    {
        QMouseEvent event(QEvent::MouseMove, at, k.chart.mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(&k.chart, &event);
    }

    QPointF pixelOf(const KChart& k, double x, double y) const
    {
        return {k.chart.xAxis->coordToPixel(x), k.chart.yAxis->coordToPixel(y)};
    }

    static QAction* itemIn(QCustomPlot& chart)
    {
        QMenu* menu = testsupport::rightClick(chart);
        if (!menu) return nullptr;
        menu->hide();
        for (QAction* action : menu->actions())
            if (action->text() == higherModes) return action;
        return nullptr;
    }

    KChart first, second;
};

// The curve's point with K in dB, and the cutoff line under the mouse named;
// off the curve the line alone, and with the marks switched off nothing.
TEST_F(HigherModesTest, TheReadOutGivesKInDecibelsAndNamesTheCutoffLineUnderTheMouse)
{
    hover(first, pixelOf(first, 1.5e10, 0.55) + QPointF(1, 1));
    EXPECT_EQ(QToolTip::text(), u"f = 15000000000\nK = 0.55 (−5.193 дБ)"_s);

    hover(first, pixelOf(first, 11.48e9, 0.58) + QPointF(2, 0));
    EXPECT_EQ(QToolTip::text(), QString::fromStdString(common::cutoffReadout({"TM01", 11.48e9})));
    hover(first, pixelOf(first, 11e9, 0.51) + QPointF(0, 0.5));
    EXPECT_EQ(QToolTip::text(), u"f = 11000000000\nK = 0.51 (−5.849 дБ)"_s);

    first.parts.marks.setVisible(false);
    hover(first, pixelOf(first, 11.48e9, 0.58) + QPointF(2, 0));
    EXPECT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }));
}

TEST_F(HigherModesTest, OneItemInEveryMenuSwitchesTheMarksOfAllChartsAndIsRemembered)
{
    auto switcher = std::make_unique<qtdisplay::HigherModesSwitch>();
    switcher->add(first.parts);
    switcher->add(second.parts);
    QAction* firstItem = itemIn(first.chart);
    QAction* secondItem = itemIn(second.chart);
    ASSERT_NE(firstItem, nullptr);
    ASSERT_NE(secondItem, nullptr);
    // On at the first run.
    EXPECT_TRUE(firstItem->isCheckable());
    EXPECT_TRUE(firstItem->isChecked());
    EXPECT_TRUE(first.parts.marks.visible());

    firstItem->trigger();
    for (const KChart* k : {&first, &second}) EXPECT_FALSE(k->parts.marks.visible());
    EXPECT_FALSE(secondItem->isChecked());

    // The next run starts as this one was left.
    KChart later;
    qtdisplay::HigherModesSwitch nextRun;
    nextRun.add(later.parts);
    EXPECT_FALSE(later.parts.marks.visible());
    EXPECT_FALSE(itemIn(later.chart)->isChecked());

    secondItem->trigger();
    for (const KChart* k : {&first, &second}) EXPECT_TRUE(k->parts.marks.visible());
    EXPECT_TRUE(firstItem->isChecked());
    EXPECT_TRUE(QSettings().value("higherModesShown").toBool());
}

// The marks are drawn on the chart as it is saved: a picture with them
// switched off differs from one with them on only in them.
TEST_F(HigherModesTest, ThePictureShowsTheMarksAsTheScreenDoes)
{
    const QImage shown = first.chart.toPixmap(400, 300).toImage();
    first.parts.marks.setVisible(false);
    const QImage hidden = first.chart.toPixmap(400, 300).toImage();
    const int line = int(std::round(first.chart.xAxis->coordToPixel(11.48e9)));
    const int middle = first.chart.axisRect()->rect().center().y();
    EXPECT_NE(shown.pixelColor(line, middle), hidden.pixelColor(line, middle));
    EXPECT_EQ(hidden.pixelColor(line, middle), QColor(Qt::white));
}

} // namespace
