#include "qtdisplay/regional_settings.hpp"

#include "common/decimal_separator.hpp"

#include <QLocale>

namespace qtdisplay {

void readRegionalSettings()
{
    const QString point = QLocale::system().decimalPoint();
    const bool single = point.size() == 1 && point.front().unicode() < 0x80;
    common::setDecimalSeparator(single ? point.front().toLatin1() : '.');
}

} // namespace qtdisplay
