#include "qtdisplay/error_box.hpp"

#include "common/error_report.hpp"

#include <QCoreApplication>
#include <QMessageBox>
#include <QWidget>

namespace qtdisplay {

void showErrorReport(QWidget* parent, const std::string& message)
{
    // A drag in progress would otherwise keep the mouse from the box.
    if (QWidget* grabber = QWidget::mouseGrabber()) grabber->releaseMouse();
    const std::string program = QCoreApplication::applicationFilePath().toStdString();
    QMessageBox box(QMessageBox::Critical, QString::fromStdString(common::errorReportTitle(program)),
                    QString::fromStdString(common::errorReportText(message)), QMessageBox::Ok, parent);
    box.exec();
}

} // namespace qtdisplay
