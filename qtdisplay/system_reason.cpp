#include "qtdisplay/system_reason.hpp"

#include <algorithm>
#include <string.h>
#include <locale.h>
#include <optional>

namespace qtdisplay {
namespace {

// Qt reports a failed file operation as text only; the system's error is the
// one Qt words that way.
std::optional<int> errorNumberOf(const QString& qtReason)
{
    constexpr int beyondTheLastError = 256;
    for (int number = 1; number < beyondTheLastError; ++number)
        if (qt_error_string(number) == qtReason) return number;
    return std::nullopt;
}

// Kept for the whole run: it is read at every failed save.
locale_t russianLocale()
{
    static const locale_t russian = newlocale(LC_ALL_MASK, "ru_RU.UTF-8", locale_t(nullptr));
    return russian;
}

bool isRussian(const QString& text)
{
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c.script() == QChar::Script_Cyrillic; });
}

// Where the C library has no Russian messages installed it answers in English;
// and gettext takes the languages LANGUAGE names before the locale's.
std::optional<QString> cLibraryRussian(int number)
{
    if (!russianLocale()) return std::nullopt;
    const QString text = QString::fromUtf8(strerror_l(number, russianLocale()));
    if (!isRussian(text)) return std::nullopt;
    return text;
}

} // namespace

QString russianSystemReason(const QString& qtReason)
{
    const std::optional<int> number = errorNumberOf(qtReason);
    if (!number) return qtReason;
    return cLibraryRussian(*number).value_or(qtReason);
}

} // namespace qtdisplay
