/*
 * Starts the program and returns the result of the window's event loop as the exit status.
 */
#include "circguide/window/tform1.hpp"
#include "qtdisplay/application_start.hpp"

#include <QApplication>

int main(int argc, char** argv)
{
    qtdisplay::answerCommandLine(argc, argv,
                                 QString::fromUtf8("Коэффициент передачи и фаза отрезка круглого волновода"));
    QApplication app(argc, argv);
    qtdisplay::prepareApplication();

    // The window keeps a reference to this state, which must therefore outlive it.
    static circguide::CircState circState;
    circguide::TForm1 window(circState);
    window.show();
    return app.exec();
}
