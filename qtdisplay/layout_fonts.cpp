#include "qtdisplay/layout_fonts.hpp"

#include <QFont>
#include <QGuiApplication>
#include <QStringList>

namespace qtdisplay {

void substituteLayoutFonts()
{
    QFont::insertSubstitution("MS Sans Serif", "Liberation Sans");
    QFont::insertSubstitution("Arial", "Liberation Sans");
    QFont::insertSubstitution("Times New Roman", "Liberation Serif");
}

void useProgramFont()
{
    QFont font = QGuiApplication::font();
    font.setFamilies({QString::fromLatin1(programFontFamily)});
    font.setStyleHint(QFont::SansSerif);
    QGuiApplication::setFont(font);
}

} // namespace qtdisplay
