#pragma once

// Works a chart's context menu as the user does, with the save dialog
// answered by the test, so that no real dialog opens.

#include "qtdisplay/save_dialog.hpp"
#include "support/message_box_catcher.hpp"

#include <QPoint>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

class QCustomPlot;
class QMenu;

namespace testsupport {

// Presses the right button in the middle of the chart, moves it through the
// offsets from there and releases it; returns the menu that opened, if any.
QMenu* rightClick(QCustomPlot& chart, const std::vector<QPoint>& moves = {});

// The items the menu shows, in order.
QStringList itemsOf(const QMenu& menu);

// Opens the chart's menu by a right-click and chooses the item; returns the
// box the item showed, if any, answered with the button given. Throws
// std::runtime_error when the menu or the item is missing.
std::optional<ShownBox> choose(QCustomPlot& chart, const QString& item,
                               QMessageBox::StandardButton answer = QMessageBox::Ok);

// While it lives, the save dialog answers each question with the path, and
// with the filter when one is given; it keeps the questions asked.
class SaveDialogAnswer {
public:
    struct Question {
        QString caption;
        QString start; // the folder and the name it opens at
        QString filters;
    };

    explicit SaveDialogAnswer(QString path, QString filter = {});
    ~SaveDialogAnswer();
    SaveDialogAnswer(const SaveDialogAnswer&) = delete;
    SaveDialogAnswer& operator=(const SaveDialogAnswer&) = delete;

    const std::vector<Question>& questions() const { return questions_; }

private:
    std::vector<Question> questions_;
    qtdisplay::SaveFileDialog replaced_;
};

} // namespace testsupport
