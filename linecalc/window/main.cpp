/*
 * Starts the program: the command line is answered first, then the application is prepared, and
 * the window comes last, since its constructor reads settings filed under the organisation name
 * set before it.
 */
#include "linecalc/window/main_window.hpp"
#include "qtdisplay/application_start.hpp"

#include <QApplication>

int main(int argc, char** argv)
{
    qtdisplay::answerCommandLine(
        argc, argv,
        QString::fromUtf8("Расчёт коаксиальных линий и волноводов с реальными материалами: волновое сопротивление, "
                          "потери, типы волн, синтез размеров"));
    QApplication app(argc, argv);
    qtdisplay::prepareApplication();

    linecalc::MainWindow window;
    window.show();
    return app.exec();
}
