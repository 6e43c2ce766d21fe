#pragma once

#include "linecalc/calc/line_sweep.hpp"
#include "qtdisplay/chart_setup.hpp"

class QCustomPlot;
class QLabel;

namespace linecalc {

// A tab's two charts over the band, with the chart layer's zoom, pan, hover
// read-out, save menu and higher modes' marks: each wave's loss (dB/m) and
// its wave impedance (ohm) against frequency (GHz), a curve a wave. The
// read-out shows in a status line too, and each chart describes its curves
// in words.
class LineCharts {
public:
    LineCharts(QCustomPlot& loss, QCustomPlot& impedance, QLabel& readout);

    void show(const LineSweep& sweep);

private:
    struct Chart {
        QCustomPlot& plot;
        qtdisplay::ChartParts parts;
        const char* quantity; // "Затухание, дБ/м"
    };
    static void show(Chart& chart, const LineSweep& sweep, std::vector<double> SweepCurve::*values);

    Chart loss_;
    Chart impedance_;
};

} // namespace linecalc
