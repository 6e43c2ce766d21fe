#pragma once

#include "coaxrect/calc/chart_window_controls.hpp"
#include "qtdisplay/chart_mouse.hpp"

#include <QPoint>
#include <QSize>
#include <QString>
#include <QWidget>

#include <memory>
#include <string>
#include <vector>

class QCustomPlot;

namespace qtdisplay {
class ChartMenu;
struct ChartParts;
}

namespace Ui {
class ChartWindow;
}

namespace coaxrect {

// What sets one chart window apart from the others.
struct ChartWindowSettings {
    QString caption;
    QPoint position; // of the frame on the screen
    QSize outerSize; // frame included
    QString chartTitle;
    QSize chartSize;
    int bevelWidth;
    QString labelCaption;
    QPoint labelPosition;
    QPoint listPosition;
    int listHeight;
    bool listReadOnly;
    QString valueColumn; // in the saved data
    qtdisplay::ValueReadout valueReadout; // under the mouse; the number display when none
};

// A chart of one quantity against frequency with the list of its values
// beside it. It has no commands: the calculations write into it, shown or not.
class ChartWindow : public QWidget {
public:
    explicit ChartWindow(const ChartWindowSettings& settings);
    ~ChartWindow() override;

    ChartWindowControls& controls();
    QCustomPlot& chart();
    qtdisplay::ChartMenu& menu();
    const qtdisplay::ChartParts& chartParts() const;

private:
    struct Displays;
    std::unique_ptr<Ui::ChartWindow> ui_;
    std::unique_ptr<Displays> displays_;
};

// Both chart windows of one line offer the Touchstone file of its section,
// under the given comment lines and those on the higher modes of the latest
// press in its band.
void offerSectionFile(ChartWindow& amplitude, ChartWindow& phase, const std::vector<std::string>& comments);

// The four chart windows: coaxial K and phase, rectangular K and phase.
class TForm2 : public ChartWindow {
public:
    TForm2();
};

class TForm3 : public ChartWindow {
public:
    TForm3();
};

class TForm4 : public ChartWindow {
public:
    TForm4();
};

class TForm5 : public ChartWindow {
public:
    TForm5();
};

} // namespace coaxrect
