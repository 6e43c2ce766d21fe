#include "qtdisplay/application_start.hpp"

#include "qtdisplay/layout_fonts.hpp"
#include "qtdisplay/regional_settings.hpp"

namespace qtdisplay {

void prepareApplication()
{
    substituteLayoutFonts();
    readRegionalSettings();
}

} // namespace qtdisplay
