#include "coaxrect/window/program_windows.hpp"
#include "qtdisplay/application_start.hpp"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    qtdisplay::prepareApplication();

    static coaxrect::CalcState calcState;
    coaxrect::ProgramWindows windows(calcState);
    windows.form1.show();
    return app.exec();
}
