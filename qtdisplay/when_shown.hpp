#pragma once

#include <QObject>

#include <functional>

class QWidget;

namespace qtdisplay {

// Runs an action each time a widget comes into view: its window is shown, or
// the tab it is on is chosen. The watcher lives as long as its owner, which
// may outlive the widget or die before it.
class WhenShown : public QObject {
public:
    WhenShown(QWidget& widget, std::function<void()> action);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::function<void()> action_;
};

} // namespace qtdisplay
