#include "qtdisplay/qt_translations.hpp"

#include <QCoreApplication>
#include <QTranslator>

#include <memory>

namespace qtdisplay {

bool installQtTranslations(const QString& folder)
{
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(QStringLiteral("qtbase_ru"), folder)) return false;
    // Owned by the application: Qt reads it for as long as the program runs.
    translator->setParent(QCoreApplication::instance());
    return QCoreApplication::installTranslator(translator.release());
}

} // namespace qtdisplay
