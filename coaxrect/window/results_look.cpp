/*
 * Styles and places a results window; the look comes before the label fitting, so that the labels
 * are fitted with the 14-point font already set.
 */
#include "coaxrect/window/results_look.hpp"

#include "coaxrect/window/secondary_windows.hpp"
#include "qtdisplay/label_fitting.hpp"

#include <QGroupBox>
#include <QPalette>
#include <QPoint>

namespace coaxrect {

void giveResultsLook(QGroupBox& box)
{
    QFont font = box.font();
    font.setPointSize(14);
    box.setFont(font);
    const QColor teal(0, 128, 128);
    QPalette palette = box.palette();
    // Only these two groups get white text, while the teal below goes to all three.
    palette.setColor(QPalette::Active, QPalette::WindowText, Qt::white);
    palette.setColor(QPalette::Inactive, QPalette::WindowText, Qt::white);
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        palette.setColor(group, QPalette::Window, teal);
    box.setPalette(palette);
    // Without this a child widget leaves its background unpainted and the teal would not show.
    box.setAutoFillBackground(true);
}

void setUpResultsWindow(QWidget& window, QGroupBox& box, QPoint position)
{
    window.move(position);
    giveResultsLook(box);
    qtdisplay::fitLabelsToText(window);
    hideOnClose(window);
}

} // namespace coaxrect
