#include "qtdisplay/error_box.hpp"

#include "common/error_report.hpp"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QMessageBox>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace qtdisplay {
namespace {

QString boxText(const std::string& message) { return QString::fromStdString(common::errorReportText(message)); }

// A message too large for the screen, as a pasted page of text quoted from an
// entry makes it, has its quoted part shortened in the middle as far as the
// box then fits, and the whole of it in the box's details.
class ErrorBox final : public QMessageBox {
public:
    ErrorBox(QWidget* parent, const std::string& message)
        : QMessageBox(Critical,
                      QString::fromStdString(
                          common::errorReportTitle(QCoreApplication::applicationFilePath().toStdString())),
                      boxText(message), Ok, parent),
          message_(message)
    {
    }

protected:
    // Only shown has the box the size its text and fonts give it.
    void showEvent(QShowEvent* event) override
    {
        QMessageBox::showEvent(event);
        if (fitsTheScreen()) return;
        setDetailedText(text());
        showQuoteCutTo(mostCharactersThatFit());
        placeAgain();
    }

private:
    void showQuoteCutTo(std::size_t kept) { setText(boxText(common::withQuoteShortened(message_, kept))); }

    // Found by doubling from one, as a box with few characters is quick to
    // lay out, then by halving the steps between the last that fitted and the
    // first that did not.
    std::size_t mostCharactersThatFit()
    {
        const std::size_t all = common::quoteLength(message_);
        std::size_t fitting = 0;
        std::size_t tooMany = 1;
        for (; tooMany < all; tooMany *= 2) {
            showQuoteCutTo(tooMany);
            if (!fitsTheScreen()) break;
            fitting = tooMany;
        }
        tooMany = std::min(tooMany, all);
        while (tooMany - fitting > 1) {
            const std::size_t tried = fitting + (tooMany - fitting) / 2;
            showQuoteCutTo(tried);
            (fitsTheScreen() ? fitting : tooMany) = tried;
        }
        return fitting;
    }

    // Qt placed the box at its first size: now over the middle of its parent,
    // or of the screen, and within the screen.
    void placeAgain()
    {
        const QRect available = screen()->availableGeometry();
        QRect frame = frameGeometry();
        frame.moveCenter(parentWidget() ? parentWidget()->frameGeometry().center() : available.center());
        frame.moveLeft(std::clamp(frame.left(), available.left(), available.right() - frame.width() + 1));
        frame.moveTop(std::clamp(frame.top(), available.top(), available.bottom() - frame.height() + 1));
        move(frame.topLeft());
    }

    // On the screen the box opens on, its parent's; a third of the height is
    // left for the details the box may open. The box keeps itself narrower
    // than the screen, so a run of text without a blank to break it at may
    // be cut off where its label ends.
    bool fitsTheScreen() const
    {
        const QSize available = screen()->availableGeometry().size();
        const QSize box = frameGeometry().size();
        return box.width() <= available.width() && box.height() <= available.height() * 2 / 3 && noRunCutOff();
    }

    bool noRunCutOff() const
    {
        const QList<QLabel*> labels = findChildren<QLabel*>();
        const auto shown = std::ranges::find_if(labels, [this](const QLabel* label) { return label->text() == text(); });
        if (shown == labels.end()) return true;
        const QFontMetrics metrics((*shown)->font());
        const int width = (*shown)->contentsRect().width();
        const QStringList lines = text().split(u'\n');
        return std::ranges::all_of(lines, [&](const QString& line) {
            const QStringList runs = line.split(u' ', Qt::SkipEmptyParts);
            return std::ranges::all_of(runs, [&](const QString& run) { return metrics.horizontalAdvance(run) <= width; });
        });
    }

    const std::string message_;
};

} // namespace

void showErrorReport(QWidget* parent, const std::string& message)
{
    // A drag in progress would otherwise keep the mouse from the box.
    if (QWidget* grabber = QWidget::mouseGrabber()) grabber->releaseMouse();
    ErrorBox(parent, message).exec();
}

} // namespace qtdisplay
