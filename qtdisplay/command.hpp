#pragma once

#include <QObject>

#include <functional>

class QWidget;

namespace qtdisplay {

// Runs a command to its end: the displays get its work in one go, and an error
// it raises is shown in the error report; the program goes on either way.
void runCommand(QWidget* window, const std::function<void()>& command);

// Binds a signal of a button or menu item to a command run by runCommand.
template <typename Sender, typename Signal>
void bindCommand(Sender* sender, Signal signal, QWidget* window, std::function<void()> command)
{
    QObject::connect(sender, signal, window, [window, command = std::move(command)] { runCommand(window, command); });
}

} // namespace qtdisplay
