#include "coaxrect/window/chart_window.hpp"
#include "coaxrect/window/tform1.hpp"
#include "coaxrect/window/tform6.hpp"
#include "qtdisplay/application_start.hpp"

#include <QApplication>

int main(int argc, char** argv)
{
    qtdisplay::answerCommandLine(
        argc, argv, QString::fromUtf8("Коэффициент передачи и фаза коаксиальной линии и прямоугольного волновода"));
    QApplication app(argc, argv);
    qtdisplay::prepareApplication();

    // The main window first; the others start hidden until a command shows them.
    static coaxrect::CalcState calcState;
    coaxrect::TForm1 form1(calcState);
    coaxrect::TForm2 form2;
    coaxrect::TForm3 form3;
    coaxrect::TForm4 form4;
    coaxrect::TForm5 form5;
    coaxrect::TForm6 form6;
    form1.show();
    return app.exec();
}
