#pragma once

#include "qtdisplay/chart_setup.hpp"

#include <QObject>

#include <vector>

class QAction;

namespace qtdisplay {

// The item "Высшие типы волн" in the menu of every chart of a program, one
// choice for all of them: the higher modes' marks shown or not. On at the
// first run; the choice is kept across runs.
class HigherModesSwitch : public QObject {
public:
    HigherModesSwitch();

    // The chart's menu gets the item, its marks follow the choice.
    void add(const ChartParts& chart);
    bool isOn() const { return on_; }

private:
    void turn(bool on);

    struct Chart {
        ModeMarks& marks;
        QAction& item;
    };
    std::vector<Chart> charts_;
    bool on_;
};

} // namespace qtdisplay
