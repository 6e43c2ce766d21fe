#include "qtdisplay/application_start.hpp"

#include "qtdisplay/layout_fonts.hpp"
#include "qtdisplay/qt_translations.hpp"
#include "qtdisplay/regional_settings.hpp"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QLibraryInfo>
#include <QStringList>

#include <csignal>

namespace qtdisplay {
namespace {

using namespace Qt::Literals::StringLiterals;

void installInstalledQtTranslations() { installQtTranslations(QLibraryInfo::path(QLibraryInfo::TranslationsPath)); }

} // namespace

void answerCommandLine(int argc, char** argv, const QString& description)
{
    const auto optionsOf = [&description](QCommandLineParser& parser) {
        parser.setApplicationDescription(description);
        parser.addHelpOption();
        parser.addVersionOption();
    };
    QCommandLineParser asked;
    optionsOf(asked);
    QStringList arguments;
    for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
    // Qt's own options (-platform, -style ...) are unknown here: not an error.
    asked.parse(arguments);
    if (!asked.isSet(u"help"_s) && !asked.isSet(u"help-all"_s) && !asked.isSet(u"version"_s)) return;

    // An application without windows, for the program's name and Qt's texts in
    // Russian; the options' own texts are made in the language installed.
    const QCoreApplication answering(argc, argv);
    QCoreApplication::setApplicationVersion(QStringLiteral(WAVEGUIDES_VERSION));
    installInstalledQtTranslations();
    QCommandLineParser answer;
    optionsOf(answer);
    answer.parse(arguments);
    if (answer.isSet(u"version"_s)) answer.showVersion();
    answer.showHelp();
}

void prepareSignals()
{
    std::signal(SIGXFSZ, SIG_IGN);
    std::signal(SIGPIPE, SIG_IGN);
}

void prepareApplication()
{
    prepareSignals();
    substituteLayoutFonts();
    useProgramFont();
    readRegionalSettings();
    installInstalledQtTranslations();
    QCoreApplication::setOrganizationName(QStringLiteral("waveguides"));
}

} // namespace qtdisplay
