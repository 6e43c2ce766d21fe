#include "coaxrect/window/chart_look.hpp"

#include "common/chart_columns.hpp"

#include <QLinearGradient>

namespace coaxrect {

qtdisplay::ChartLook chartWindowLook(const QString& title, int bevelWidth, const QString& valueColumn,
                                     const qtdisplay::ValueReadout& valueReadout)
{
    QFont titleFont("Arial");
    titleFont.setPixelSize(21);
    titleFont.setBold(true);
    // Top to bottom of whatever it fills: white above, light blue below.
    QLinearGradient panel(0, 0, 0, 1);
    panel.setCoordinateMode(QGradient::ObjectMode);
    panel.setColorAt(0, Qt::white);
    panel.setColorAt(1, QColor(128, 128, 255));
    return {
        .title = {title, Qt::AlignHCenter, titleFont},
        .foot = std::nullopt,
        .background = QBrush(panel),
        .line = QPen(Qt::red, 1),
        .bevelWidth = bevelWidth,
        .hoverPrefix = "f = ",
        .valueReadout = valueReadout,
        // Grouped frequencies in Hz are long: fewer labels side by side keep them apart.
        .xTickCount = 3,
        .columns = {QString::fromUtf8(common::chartColumns.frequency), valueColumn, title},
    };
}

} // namespace coaxrect
