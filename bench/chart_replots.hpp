#pragma once

// How often charts are replotted and painted: a press the user waits for
// costs one replot and one paint of each chart in view.

#include <qcustomplot.h>

#include <QEvent>
#include <QObject>

#include <vector>

class ChartReplots : public QObject {
public:
    explicit ChartReplots(const std::vector<QCustomPlot*>& charts)
    {
        for (QCustomPlot* chart : charts) {
            connect(chart, &QCustomPlot::afterReplot, this, [this] { ++replots; });
            chart->installEventFilter(this);
        }
    }

    int replots = 0;
    int paints = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) ++paints;
        return QObject::eventFilter(watched, event);
    }
};
