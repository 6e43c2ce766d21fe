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

#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QMenu>
#include <QTemporaryDir>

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

// The charts here are set up with a curve that counts repeats.
std::vector<common::ChartPoint> pointsOf(QCustomPlot& chart)
{
    return dynamic_cast<const RepeatCountingGraph&>(*chart.graph(0)).points();
}

// QCustomPlot draws a picture into a file named to it only: it draws into a
// file of its own here, and the bytes go on to the user's file through the
// same all-or-nothing write as the other files.
QByteArray pictureOf(QCustomPlot& chart, PictureKind kind)
{
    const QTemporaryDir folder;
    const QString path = folder.filePath(u"chart"_s);
    const bool drawn = folder.isValid() && (kind == png ? chart.savePng(path) : chart.savePdf(path));
    QFile drawing(path);
    if (!drawn || !drawing.open(QIODevice::ReadOnly))
        throw common::CommandError(u"Не удалось нарисовать график в файл «%1»"_s.arg(path).toStdString());
    return drawing.readAll();
}

class ChartMenuItems final : public ChartMenu {
public:
    ChartMenuItems(QCustomPlot& chart, const ChartColumns& columns)
        : ChartMenu(&chart), chart_(chart), columns_(columns)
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
        const std::string csv = common::csvText({x, y}, pointsOf(chart_), common::decimalSeparator());
        const QByteArray bytes = utf8ByteOrderMark + QByteArray::fromStdString(csv);
        save(u"Сохранить данные"_s, columns_.name, dataKinds, [&](std::size_t) { return bytes; });
    }

    // The file is made before the dialog, so that a sweep it cannot hold is
    // refused before the user picks a name.
    void saveTouchstone()
    {
        const Sweep sweep = sweep_();
        const std::vector<common::ChartPoint> amplitude = pointsOf(sweep.amplitude);
        const std::vector<common::ChartPoint> phase = pointsOf(sweep.phase);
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
