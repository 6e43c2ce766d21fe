#pragma once

#include <string>

class QWidget;

namespace qtdisplay {

// The error report: a modal box with the stop icon and one OK button, titled
// after the program.
void showErrorReport(QWidget* parent, const std::string& message);

} // namespace qtdisplay
