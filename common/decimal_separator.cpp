/*
 * Holds one program-wide character, a point until setDecimalSeparator replaces it.
 */
#include "common/decimal_separator.hpp"

namespace common {

namespace {
char separator = '.';
} // namespace

char decimalSeparator()
{
    return separator;
}

void setDecimalSeparator(char newSeparator)
{
    separator = newSeparator;
}

} // namespace common
