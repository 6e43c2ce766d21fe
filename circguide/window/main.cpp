#include "circguide/window/tform1.hpp"
#include "qtdisplay/layout_fonts.hpp"
#include "qtdisplay/regional_settings.hpp"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    qtdisplay::substituteLayoutFonts();
    qtdisplay::readRegionalSettings();

    static circguide::CircState circState;
    circguide::TForm1 window(circState);
    window.show();
    return app.exec();
}
