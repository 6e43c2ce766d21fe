/*
 * Passes the system's decimal separator to the number code, when called and again at each locale
 * change the followed window receives.
 */
#include "qtdisplay/regional_settings.hpp"

#include "common/decimal_separator.hpp"

#include <QEvent>
#include <QLocale>
#include <QWidget>

namespace qtdisplay {
namespace {

class RegionalSettingsFollower : public QObject {
public:
    explicit RegionalSettingsFollower(QWidget& window) : QObject(&window) { window.installEventFilter(this); }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::LocaleChange) readRegionalSettings();
        // False lets the event go on to the window.
        return false;
    }
};

} // namespace

void readRegionalSettings()
{
    const QString point = QLocale::system().decimalPoint();
    const bool single = point.size() == 1 && point.front().unicode() < 0x80;
    common::setDecimalSeparator(single ? point.front().toLatin1() : '.');
}

void followRegionalSettings(QWidget& window)
{
    // The window is the follower's parent and deletes it with itself.
    new RegionalSettingsFollower(window);
}

} // namespace qtdisplay
