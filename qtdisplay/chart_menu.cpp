#include "qtdisplay/chart_menu.hpp"

#include "common/chart_point.hpp"
#include "common/csv_export.hpp"
#include "common/decimal_separator.hpp"
#include "common/errors.hpp"
#include "common/mode_comments.hpp"
#include "common/touchstone_export.hpp"
#include "qtdisplay/chart_mouse.hpp"
#include "qtdisplay/command.hpp"
#include "qtdisplay/file_writing.hpp"
#include "qtdisplay/repeat_counting_graph.hpp"
#include "qtdisplay/save_dialog.hpp"

#include <qcustomplot.h>

#include <QBuffer>
#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMenu>
#include <QPageLayout>
#include <QPdfWriter>
#include <QScreen>

#include <utility>

namespace qtdisplay {
namespace {

using namespace Qt::Literals::StringLiterals;

enum PictureKind : std::size_t { png, pdf };
const FileKind pictureKinds[] = {{u"PNG (*.png)"_s, u"png"_s}, {u"PDF (*.pdf)"_s, u"pdf"_s}};
const FileKind dataKinds[] = {{u"CSV (*.csv)"_s, u"csv"_s}};
const FileKind touchstoneKinds[] = {{u"Touchstone (*.s2p)"_s, u"s2p"_s}};

// Excel on Windows reads a CSV without it in the ANSI code page, which garbles
// the Cyrillic header; LibreOffice and pandas read the file either way.
constexpr char utf8ByteOrderMark[] = "\xEF\xBB\xBF";

// QCustomPlot's savePng and savePdf write only into a file they are named and
// report success whatever became of the last write: the picture is drawn here
// as they draw it, but into memory, and the bytes go on to the user's file
// through the same all-or-nothing write as the other files.
QByteArray pngOf(QCustomPlot& chart)
{
    // The chart's size at scale 1, marked 96 dots an inch, as savePng leaves it.
    QImage image = chart.toPixmap().toImage();
    constexpr double inch = 0.0254; // m
    image.setDotsPerMeterX(int(96 / inch));
    image.setDotsPerMeterY(int(96 / inch));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "PNG"))
        throw common::CommandError("Не удалось нарисовать график в PNG");
    return bytes;
}

QByteArray pdfOf(QCustomPlot& chart)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter pdf(&buffer);
    // The page savePdf prints on: a point for each pixel of the chart, no
    // margins, at the primary screen's resolution, which sets how wide the
    // one-pixel lines are.
    pdf.setPageLayout(QPageLayout(QPageSize(chart.size(), QPageSize::Point, QString(), QPageSize::ExactMatch),
                                  QPageLayout::Portrait, QMarginsF()));
    pdf.setResolution(qRound(QGuiApplication::primaryScreen()->logicalDotsPerInchY()));
    QCPPainter painter;
    if (!painter.begin(&pdf)) throw common::CommandError("Не удалось нарисовать график в PDF");
    painter.setMode(QCPPainter::pmVectorized);
    painter.setWindow(chart.rect());
    chart.toPainter(&painter);
    painter.end();
    return bytes;
}

QByteArray pictureOf(QCustomPlot& chart, PictureKind kind) { return kind == png ? pngOf(chart) : pdfOf(chart); }

// The chart's curves as the saved data names them, each by its name.
struct CurvesOf {
    explicit CurvesOf(const QCustomPlot& chart)
    {
        for (int i = 0; i < chart.graphCount(); ++i) {
            names.push_back(chart.graph(i)->name().toStdString());
            points.push_back(pointsOf(*chart.graph(i)));
        }
        for (std::size_t i = 0; i < points.size(); ++i) named.push_back({names[i], points[i]});
    }

    std::vector<std::string> names;
    std::vector<std::vector<common::ChartPoint>> points;
    std::vector<common::CsvCurve> named;
};

class ChartMenuItems final : public ChartMenu {
public:
    ChartMenuItems(QCustomPlot& chart, const ChartColumns& columns) : ChartMenu(&chart), chart_(chart), columns_(columns)
    {
        addCommand(u"Сохранить рисунок…"_s, [this] { savePicture(); });
        addCommand(u"Копировать рисунок"_s, [this] { copyPicture(); });
        addCommand(u"Сохранить данные…"_s, [this] { saveData(); });
        touchstone_ = addCommand(u"Сохранить как Touchstone…"_s, [this] { saveTouchstone(); });
        touchstone_->setVisible(false);
        addCommand(u"Показать все точки"_s, [this] { showAllPoints(chart_); });
    }

    void offerTouchstone(SweepSource sweep) override
    {
        sweep_ = std::move(sweep);
        touchstone_->setVisible(true);
    }

private:
    QAction* addCommand(const QString& text, std::function<void()> command)
    {
        QAction* action = addAction(text);
        // The window is looked up at the press: the chart may be moved into another.
        connect(action, &QAction::triggered, this,
                [this, command = std::move(command)] { runCommand(chart_.window(), command); });
        return action;
    }

    void savePicture()
    {
        save(u"Сохранить рисунок"_s, columns_.name, pictureKinds,
             [this](std::size_t kind) { return pictureOf(chart_, PictureKind(kind)); });
    }

    void copyPicture() { QGuiApplication::clipboard()->setPixmap(chart_.toPixmap()); }

    void saveData()
    {
        const std::string x = columns_.x.toStdString();
        const std::string y = columns_.y.toStdString();
        const std::string csv = common::curvesCsvText({x, y}, CurvesOf(chart_).named, common::decimalSeparator(), columns_.noValue);
        const QByteArray bytes = utf8ByteOrderMark + QByteArray::fromStdString(csv);
        save(u"Сохранить данные"_s, columns_.name, dataKinds, [&](std::size_t) { return bytes; });
    }

    // The file is made before the dialog, so that a sweep it cannot hold is
    // refused before the user picks a name.
    void saveTouchstone()
    {
        const Sweep sweep = sweep_();
        const std::vector<common::ChartPoint> amplitude = sweep.amplitude.points();
        const std::vector<common::ChartPoint> phase = sweep.phase.points();
        std::vector<std::string> comments = sweep.comments;
        for (std::string& line : common::higherModeComments(sweep.modes, amplitude)) comments.push_back(std::move(line));
        const std::string text = common::touchstoneText({.amplitude = amplitude, .phase = phase}, comments);
        const QByteArray bytes = QByteArray::fromStdString(text);
        save(u"Сохранить как Touchstone"_s, QString::fromStdString(sweep.comments.at(1)), touchstoneKinds,
             [&](std::size_t) { return bytes; });
    }

    void save(const QString& caption, const QString& offeredName, std::span<const FileKind> kinds,
              const std::function<QByteArray(std::size_t kind)>& bytesOf)
    {
        const auto target = askSaveTarget(chart_.window(), caption, offeredName, kinds);
        if (!target) return;
        writeFile(target->path, bytesOf(target->kind));
        rememberSaveFolder(target->path);
    }

    QCustomPlot& chart_;
    const ChartColumns columns_;
    QAction* touchstone_;
    SweepSource sweep_;
};

} // namespace

ChartMenu& attachChartMenu(QCustomPlot& chart, const ChartColumns& columns)
{
    return *new ChartMenuItems(chart, columns);
}

} // namespace qtdisplay
