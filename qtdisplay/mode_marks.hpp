#pragma once

#include "common/display_operations.hpp"
#include "common/mode_cutoffs.hpp"

#include <qcustomplot.h>

#include <QBrush>
#include <QFont>
#include <QRectF>
#include <QString>

#include <limits>
#include <optional>
#include <span>
#include <vector>

namespace qtdisplay {

// Where the higher modes go on a chart as its frequency axis stands, in
// pixels: a line at each cutoff in the visible range but those closer than a
// few pixels to the line before, which that line stands for; names at the top
// beside the first lines, at most five, each where it has room; and the tint
// over the range above the first cutoff.
struct ModeMarksLayout {
    struct Name {
        QString text;
        QRectF box;
    };
    std::vector<double> lines;
    std::vector<Name> names;
    std::optional<QRectF> tint;
};

ModeMarksLayout layOutModeMarks(std::span<const common::ModeCutoff> modes, const QCPAxis& frequencyAxis,
                                const QFont& nameFont);

// The higher modes' cutoffs on a chart, laid out afresh at each replot, so
// that zooming and moving keep them at their frequencies and a saved picture
// shows them as the screen does. They lie on a layer of their own over the
// chart's background and under its grid and curves, the tint taking the
// place of the background, which they are given. They are switched off and
// on with setVisible. A change shows at the chart's next replot. A line
// shown by its modes up to a frequency is asked for as far as the chart
// shows when it is shown and when the frequency axis's range changes, never
// while the chart is drawn, and only when it shows further than asked
// before and the line's answers have not ended early.
class ModeMarks : public QCPLayerable, public display::ModeMarks {
public:
    ModeMarks(QCustomPlot& chart, QCPAxis& frequencyAxis, const QBrush& chartBackground);

    void show(common::ModeCutoffs modes);
    void show(display::ModesUpTo modes) override;
    void clear() override;
    // As the chart draws them.
    const common::ModeCutoffs& modes() const { return modes_; }
    // The line's modes up to the frequency, drawn or not.
    display::ModesUpTo line() const;

protected:
    void applyDefaultAntialiasingHint(QCPPainter* painter) const override;
    void draw(QCPPainter* painter) override;
    QRect clipRect() const override;

private:
    void askAsFarAsShown();

    QCPAxis& axis_;
    QBrush chartBackground_;
    static constexpr double askedAll = std::numeric_limits<double>::infinity();

    display::ModesUpTo source_;
    double askedUpTo_ = askedAll;
    common::ModeCutoffs modes_;
};

// Marks for a chart whose frequency axis is horizontal; the chart owns them.
ModeMarks& addModeMarks(QCustomPlot& chart, QCPAxis& frequencyAxis, const QBrush& chartBackground);

} // namespace qtdisplay
