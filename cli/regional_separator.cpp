#include "cli/regional_separator.hpp"

#include <clocale>
#include <string>

namespace waveguide_sweep {

// Read through the process's numeric locale, put back at once so that
// nothing else in the program reads or writes numbers by the regional
// settings. newlocale would spare the switch, but glibc's loses a little
// memory whenever LOCPATH is set.
char regionalDecimalSeparator()
{
    const std::string program = std::setlocale(LC_NUMERIC, nullptr);
    if (!std::setlocale(LC_NUMERIC, "")) return '.';
    const char* const point = std::localeconv()->decimal_point;
    const bool single = point[0] != '\0' && point[1] == '\0' && static_cast<unsigned char>(point[0]) < 0x80;
    const char separator = single ? point[0] : '.';
    std::setlocale(LC_NUMERIC, program.c_str());
    return separator;
}

} // namespace waveguide_sweep
