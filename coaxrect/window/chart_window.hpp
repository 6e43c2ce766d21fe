#pragma once

#include "coaxrect/calc/chart_window_controls.hpp"
#include "qtdisplay/chart_menu.hpp"

#include <QPoint>
#include <QSize>
#include <QString>
#include <QWidget>

#include <memory>

class QCustomPlot;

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
    qtdisplay::SweepSource sweep; // the section's two charts, this one among them
};

// A chart of one quantity against frequency with the list of its values
// beside it. It has no commands: the calculations write into it, shown or not.
class ChartWindow : public QWidget {
public:
    explicit ChartWindow(const ChartWindowSettings& settings);
    ~ChartWindow() override;

    ChartWindowControls& controls();
    QCustomPlot& chart();

private:
    struct Displays;
    std::unique_ptr<Ui::ChartWindow> ui_;
    std::unique_ptr<Displays> displays_;
};

// The four chart windows: coaxial K and phase, rectangular K and phase.
class TForm2 : public ChartWindow {
public:
    TForm2();
    ~TForm2() override;
};

class TForm3 : public ChartWindow {
public:
    TForm3();
    ~TForm3() override;
};

class TForm4 : public ChartWindow {
public:
    TForm4();
    ~TForm4() override;
};

class TForm5 : public ChartWindow {
public:
    TForm5();
    ~TForm5() override;
};

// Each window while it exists.
extern TForm2* Form2;
extern TForm3* Form3;
extern TForm4* Form4;
extern TForm5* Form5;

} // namespace coaxrect
