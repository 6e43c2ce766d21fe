#include "circguide/window/waveguide_picture.hpp"

#include <QFont>
#include <QPainter>

#include <cmath>
#include <numbers>

namespace circguide {

namespace {

// Oblique view: both ends are true circles and the axis recedes to the upper
// right at axisDegrees above the horizontal.
constexpr QSize pictureSize{141, 77};
constexpr QPointF nearCentre{44.0, 42.0};
constexpr double radius = 17.0;
constexpr double tubeLength = 68.0;
constexpr double axisDegrees = 12.0;
constexpr double zArrowLength = 33.0;
constexpr double axisOverhang = 10.0;             // past the far rim
constexpr double radiusDegrees = -55.0;           // the drawn radius, lower right
constexpr double phiArcRadius = radius + 4.0;     // angle mark just outside the rim
constexpr double phiArcFromDegrees = 105.0;
constexpr double phiArcSpanDegrees = 50.0;
constexpr double arrowHeadLength = 5.0;
constexpr double arrowHeadDegrees = 25.0;
// Text baselines: Z left of the arrow tip, r under the circle, phi at its upper left.
constexpr QPointF zLabelAt{2.0, 54.0};
constexpr QPointF rLabelAt{50.0, 73.0};
constexpr QPointF phiLabelAt{18.0, 19.0};

const QColor grey{192, 192, 192};

// Unit vector at the given angle, counter-clockwise from the +x axis as seen.
QPointF direction(double degrees)
{
    const double radians = degrees * std::numbers::pi / 180.0;
    return {std::cos(radians), -std::sin(radians)};
}

QRectF circleBox(QPointF centre, double r)
{
    return {centre.x() - r, centre.y() - r, 2.0 * r, 2.0 * r};
}

// Qt arcs take sixteenths of a degree.
int arcAngle(double degrees)
{
    return static_cast<int>(std::lround(degrees * 16.0));
}

// Two barbs at tip, pointing back against headingDegrees.
void drawArrowHead(QPainter& painter, QPointF tip, double headingDegrees)
{
    for (double side : {-arrowHeadDegrees, arrowHeadDegrees})
        painter.drawLine(tip, tip - arrowHeadLength * direction(headingDegrees + side));
}

void drawCoordinates(QPainter& painter, QPointF farCentre)
{
    painter.setPen(grey);
    const QPointF zTip = nearCentre - zArrowLength * direction(axisDegrees);
    const QPointF axisEnd = farCentre + (radius + axisOverhang) * direction(axisDegrees);
    painter.drawLine(zTip, axisEnd);
    drawArrowHead(painter, zTip, axisDegrees + 180.0);

    painter.drawLine(nearCentre, nearCentre + radius * direction(radiusDegrees));

    painter.drawArc(circleBox(nearCentre, phiArcRadius), arcAngle(phiArcFromDegrees),
                    arcAngle(phiArcSpanDegrees));
    const double phiArcEnd = phiArcFromDegrees + phiArcSpanDegrees;
    drawArrowHead(painter, nearCentre + phiArcRadius * direction(phiArcEnd), phiArcEnd + 90.0);
}

void drawTube(QPainter& painter, QPointF farCentre)
{
    painter.setPen(Qt::black);
    painter.drawEllipse(circleBox(nearCentre, radius));
    for (double side : {axisDegrees + 90.0, axisDegrees - 90.0}) {
        const QPointF offset = radius * direction(side);
        painter.drawLine(nearCentre + offset, farCentre + offset);
    }
    painter.drawArc(circleBox(farCentre, radius), arcAngle(axisDegrees - 90.0), arcAngle(180.0));
}

void drawLabels(QPainter& painter)
{
    QFont font("Liberation Serif");
    font.setPixelSize(12);
    font.setItalic(true);
    font.setStyleStrategy(QFont::NoAntialias);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(zLabelAt, QStringLiteral("Z"));
    painter.drawText(rLabelAt, QStringLiteral("r"));
    painter.drawText(phiLabelAt, QString(QChar(0x03C6)));
}

}  // namespace

QImage waveguidePicture()
{
    QImage image(pictureSize, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    // Antialiasing would blend in intermediate shades; the picture is meant
    // to hold exactly its three colours.
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setRenderHint(QPainter::TextAntialiasing, false);
    const QPointF farCentre = nearCentre + tubeLength * direction(axisDegrees);
    // Grey first, so the black outline stays unbroken where the lines cross.
    drawCoordinates(painter, farCentre);
    drawTube(painter, farCentre);
    drawLabels(painter);
    return image;
}

}  // namespace circguide
