/*
 * Fills Qt's process-wide font substitution table, which Qt consults when a requested family is
 * not installed.
 */
#include "qtdisplay/layout_fonts.hpp"

#include <QFont>

namespace qtdisplay {

void substituteLayoutFonts()
{
    QFont::insertSubstitution("MS Sans Serif", "Liberation Sans");
    QFont::insertSubstitution("Arial", "Liberation Sans");
    QFont::insertSubstitution("Times New Roman", "Liberation Serif");
}

} // namespace qtdisplay
