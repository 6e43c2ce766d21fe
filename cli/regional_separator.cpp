#include "cli/regional_separator.hpp"

#include <langinfo.h>
#include <locale.h>

namespace waveguide_sweep {

char regionalDecimalSeparator()
{
    const locale_t regional = newlocale(LC_NUMERIC_MASK, "", locale_t{});
    if (regional == locale_t{}) return '.';
    const char* const point = nl_langinfo_l(RADIXCHAR, regional);
    const bool single = point[0] != '\0' && point[1] == '\0' && static_cast<unsigned char>(point[0]) < 0x80;
    const char separator = single ? point[0] : '.';
    freelocale(regional);
    return separator;
}

} // namespace waveguide_sweep
