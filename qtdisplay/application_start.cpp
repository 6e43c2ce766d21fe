#include "qtdisplay/application_start.hpp"

#include "qtdisplay/layout_fonts.hpp"
#include "qtdisplay/qt_translations.hpp"
#include "qtdisplay/regional_settings.hpp"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QLibraryInfo>
#include <QStringList>

namespace qtdisplay {
namespace {

void installInstalledQtTranslations() { installQtTranslations(QLibraryInfo::path(QLibraryInfo::TranslationsPath)); }

} // namespace

void answerCommandLine(int argc, char** argv, const QString& description)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(description);
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    QStringList arguments;
    for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
    // Qt's own options (-platform, -style ...) are unknown here: not an error.
    parser.parse(arguments);
    if (!parser.isSet(help) && !parser.isSet(version)) return;

    // An application without windows, for the program's name and Qt's texts in Russian.
    const QCoreApplication answering(argc, argv);
    QCoreApplication::setApplicationVersion(QStringLiteral(WAVEGUIDES_VERSION));
    installInstalledQtTranslations();
    if (parser.isSet(version)) parser.showVersion();
    parser.showHelp();
}

void prepareApplication()
{
    substituteLayoutFonts();
    readRegionalSettings();
    installInstalledQtTranslations();
    QCoreApplication::setOrganizationName(QStringLiteral("waveguides"));
}

} // namespace qtdisplay
