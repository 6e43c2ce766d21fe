#include "qtdisplay/mode_marks.hpp"

#include <QFontMetricsF>
#include <QLinearGradient>

#include <algorithm>
#include <cmath>

namespace qtdisplay {

namespace {

const QString layerName = "modeMarks";
constexpr double fewestPixelsApart = 10; // between lines: a band full of modes stays a band, not a grey field
constexpr double nameMargin = 3;         // pixels from a name to its line, to the frame and to the next name
const QColor lineColor(80, 80, 80);
const QColor tintColor(255, 150, 0);
constexpr double tintShare = 0.16;       // of the tint colour in the tinted background

QColor tinted(const QColor& color)
{
    const auto mix = [](int from, int to) { return int(std::lround(from + (to - from) * tintShare)); };
    return QColor(mix(color.red(), tintColor.red()), mix(color.green(), tintColor.green()),
                  mix(color.blue(), tintColor.blue()), color.alpha());
}

// The chart's background with the tint mixed into every colour, laid over the
// chart as the background is: painted whole, it costs a fifth of a
// translucent fill over the same pixels. A background it cannot follow gets
// the translucent fill.
QBrush tintOver(const QBrush& background, const QRectF& viewport)
{
    QColor translucent = tintColor;
    translucent.setAlphaF(tintShare);
    if (background.style() == Qt::SolidPattern) return tinted(background.color());
    if (background.style() != Qt::LinearGradientPattern) return translucent;
    QLinearGradient gradient = *static_cast<const QLinearGradient*>(background.gradient());
    if (gradient.coordinateMode() == QGradient::ObjectMode) {
        const auto onChart = [&viewport](QPointF p) {
            return viewport.topLeft() + QPointF(p.x() * viewport.width(), p.y() * viewport.height());
        };
        gradient.setStart(onChart(gradient.start()));
        gradient.setFinalStop(onChart(gradient.finalStop()));
        gradient.setCoordinateMode(QGradient::LogicalMode);
    } else if (gradient.coordinateMode() != QGradient::LogicalMode) {
        return translucent;
    }
    QGradientStops stops = gradient.stops();
    for (QGradientStop& stop : stops) stop.second = tinted(stop.second);
    gradient.setStops(stops);
    return QBrush(gradient);
}

// Beside the line at the top, to its right unless it would run out of the
// area.
QRectF nameBox(const QString& name, double line, const QRectF& area, const QFontMetricsF& metrics)
{
    const QSizeF size(metrics.horizontalAdvance(name), metrics.height());
    const double right = line + nameMargin;
    const double left = right + size.width() <= area.right() ? right : line - nameMargin - size.width();
    return {QPointF(left, area.top() + nameMargin), size};
}

std::optional<QRectF> tintArea(std::span<const common::ModeCutoff> modes, const QCPAxis& axis, const QRectF& area)
{
    const auto first = common::firstHigherMode(modes);
    if (!first || first->frequency > axis.range().upper) return std::nullopt;
    const double from = axis.coordToPixel(std::max(first->frequency, axis.range().lower));
    return QRectF(QPointF(from, area.top()), area.bottomRight());
}

} // namespace

ModeMarksLayout layOutModeMarks(std::span<const common::ModeCutoff> modes, const QCPAxis& frequencyAxis,
                                const QFont& nameFont)
{
    const QRectF area = frequencyAxis.axisRect()->rect();
    const QFontMetricsF metrics(nameFont);
    ModeMarksLayout layout;
    layout.tint = tintArea(modes, frequencyAxis, area);
    std::optional<double> namesEnd;
    for (const common::ModeCutoff& mode : common::modesWithin(modes, frequencyAxis.range().lower, frequencyAxis.range().upper)) {
        const double line = std::round(frequencyAxis.coordToPixel(mode.frequency));
        if (!layout.lines.empty() && line - layout.lines.back() < fewestPixelsApart) continue;
        layout.lines.push_back(line);
        if (layout.names.size() == common::namedModesAtMost) continue;
        const QString name = QString::fromStdString(mode.name);
        const QRectF box = nameBox(name, line, area, metrics);
        if (namesEnd && box.left() < *namesEnd + nameMargin) continue;
        layout.names.push_back({name, box});
        namesEnd = box.right();
    }
    return layout;
}

ModeMarks::ModeMarks(QCustomPlot& chart, QCPAxis& frequencyAxis, const QBrush& chartBackground)
    : QCPLayerable(&chart), axis_(frequencyAxis), chartBackground_(chartBackground)
{
    if (!chart.layer(layerName)) chart.addLayer(layerName, chart.layer("grid"), QCustomPlot::limBelow);
    setLayer(layerName);
    connect(&frequencyAxis, qOverload<const QCPRange&>(&QCPAxis::rangeChanged), this, [this] { askAsFarAsShown(); });
}

void ModeMarks::show(common::ModeCutoffs modes)
{
    source_ = display::modesOf(modes);
    askedUpTo_ = askedAll;
    modes_ = std::move(modes);
}

void ModeMarks::show(display::ModesUpTo modes)
{
    if (!modes) return clear();
    source_ = std::move(modes);
    askedUpTo_ = 0;
    modes_.clear();
    askAsFarAsShown();
}

void ModeMarks::clear()
{
    source_ = nullptr;
    askedUpTo_ = askedAll;
    modes_.clear();
}

display::ModesUpTo ModeMarks::line() const { return source_; }

// Asked for a quarter further than shown, so that moving the view along asks
// seldom, and no further, the modes costing more the higher they lie. An
// answer complete to less than asked is all the line has.
void ModeMarks::askAsFarAsShown()
{
    const double shownUpTo = axis_.range().upper;
    if (shownUpTo <= askedUpTo_) return;
    askedUpTo_ = 1.25 * shownUpTo;
    display::KnownModes known = source_(askedUpTo_);
    modes_ = std::move(known.modes);
    if (known.upTo < askedUpTo_) askedUpTo_ = askedAll;
}

void ModeMarks::applyDefaultAntialiasingHint(QCPPainter* painter) const { painter->setAntialiasing(false); }

QRect ModeMarks::clipRect() const { return axis_.axisRect()->rect(); }

void ModeMarks::draw(QCPPainter* painter)
{
    const QFont font = axis_.tickLabelFont();
    const ModeMarksLayout layout = layOutModeMarks(modes_, axis_, font);
    const QRectF area = axis_.axisRect()->rect();
    if (layout.tint) painter->fillRect(*layout.tint, tintOver(chartBackground_, mParentPlot->viewport()));
    QPen dashed(lineColor, 0, Qt::DashLine);
    painter->setPen(dashed);
    for (const double line : layout.lines) painter->drawLine(QLineF(line, area.top(), line, area.bottom()));
    painter->setFont(font);
    painter->setPen(lineColor);
    for (const ModeMarksLayout::Name& name : layout.names) painter->drawText(name.box, Qt::AlignLeft | Qt::AlignTop, name.text);
}

ModeMarks& addModeMarks(QCustomPlot& chart, QCPAxis& frequencyAxis, const QBrush& chartBackground)
{
    return *new ModeMarks(chart, frequencyAxis, chartBackground);
}

} // namespace qtdisplay
