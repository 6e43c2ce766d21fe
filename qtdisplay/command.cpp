#include "qtdisplay/command.hpp"

#include "qtdisplay/error_box.hpp"
#include "qtdisplay/pending_updates.hpp"

#include <exception>
#include <string>

namespace qtdisplay {

void runCommand(QWidget* window, const std::function<void()>& command)
{
    std::string error;
    try {
        command();
    } catch (const std::exception& e) {
        error = e.what();
    }
    // What the command showed before an error stays shown.
    flushPendingUpdates();
    if (!error.empty()) showErrorReport(window, error);
}

} // namespace qtdisplay
