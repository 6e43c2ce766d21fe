// Takes the screenshots: each window program with the README's first results,
// drawn on the platform the environment names, into FOLDER/PROGRAM.png, with
// the texts it shows beside it in FOLDER/PROGRAM.txt. The folder is made if
// it is missing.
// Usage: make_screenshots FOLDER

#include "doc/first_results.hpp"
#include "qtdisplay/application_start.hpp"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPixmap>
#include <QSettings>
#include <QTemporaryDir>

#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fputs("usage: make_screenshots FOLDER\n", stderr);
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    if (!QDir().mkpath(folder)) {
        std::fprintf(stderr, "make_screenshots: cannot make %s\n", argv[1]);
        return 1;
    }
    QApplication app(argc, argv);
    qtdisplay::prepareApplication();
    // The windows as a first start shows them, whatever this user left in them.
    const QTemporaryDir settings;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());

    doc_tests::FirstResults results;
    QApplication::processEvents();
    for (const doc_tests::ShownWindow& shown : results.windows()) {
        const QString picture = folder + '/' + shown.program + ".png";
        QFile texts(folder + '/' + shown.program + ".txt");
        if (!shown.window->grab().save(picture, "PNG") || !texts.open(QIODevice::WriteOnly) ||
            texts.write(doc_tests::shownTexts(*shown.window).join('\n').toUtf8() + '\n') < 0) {
            std::fprintf(stderr, "make_screenshots: cannot write %s\n", qPrintable(picture));
            return 1;
        }
    }
    return 0;
}
