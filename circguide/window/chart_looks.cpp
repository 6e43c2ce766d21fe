/*
 * Describes the looks of the two charts through one shared helper, so fonts, background, foot text
 * and tick count agree, while title, foot fill, pen, value column, file name and readout differ.
 */
#include "circguide/window/chart_looks.hpp"

#include "common/chart_readout.hpp"
#include "common/chart_columns.hpp"

#include <QApplication>
#include <QPalette>

namespace circguide {
namespace {

// Call this once the QApplication exists: the fonts need it, and the background is read from its
// palette at the moment of the call.
qtdisplay::ChartLook chartLook(const QString& title, QColor footFill, QPen line, const QString& valueColumn,
                               const QString& fileName, const qtdisplay::ValueReadout& valueReadout)
{
    QFont footFont("Times New Roman", 8);
    footFont.setItalic(true);
    return {
        .title = {title, Qt::AlignLeft, QFont("Arial", 8)},
        .foot = qtdisplay::ChartText{"f", Qt::AlignRight, footFont, footFill},
        .background = QApplication::palette().button(),
        .line = line,
        .hoverPrefix = "f = ",
        .valueReadout = valueReadout,
        // Grouped frequencies in Hz are long: fewer labels side by side keep them apart.
        .xTickCount = 3,
        .columns = {QString::fromUtf8(common::chartColumns.frequency), valueColumn, fileName},
    };
}

} // namespace

qtdisplay::ChartLook amplitudeChartLook()
{
    return chartLook(QString::fromUtf8("К(t)"), QColor(216, 216, 197), QPen(Qt::red, 1),
                     QString::fromUtf8(common::chartColumns.amplitude), QString::fromUtf8("АЧХ"), common::transferReadout);
}

qtdisplay::ChartLook phaseChartLook()
{
    // QColor() is Qt's invalid colour, so this chart names no foot fill, and nullptr passes no
    // readout function.
    return chartLook(QString::fromUtf8("Угол "), QColor(), QPen(Qt::blue, 2),
                     QString::fromUtf8(common::chartColumns.phase), QString::fromUtf8("ФЧХ"), nullptr);
}

} // namespace circguide
