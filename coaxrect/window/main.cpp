/*
 * Answers the command line before any QApplication exists, then builds the windows around one
 * calculation record and runs the event loop, showing only the main window.
 */
#include "coaxrect/window/program_windows.hpp"
#include "qtdisplay/application_start.hpp"

#include <QApplication>

int main(int argc, char** argv)
{
    qtdisplay::answerCommandLine(
        argc, argv, QString::fromUtf8("Коэффициент передачи и фаза коаксиальной линии и прямоугольного волновода"));
    QApplication app(argc, argv);
    qtdisplay::prepareApplication();

    static coaxrect::CalcState calcState;
    coaxrect::ProgramWindows windows(calcState);
    windows.form1.show();
    return app.exec();
}
