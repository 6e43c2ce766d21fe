#include "common/decimal_separator.hpp"

#include <atomic>

namespace common {

namespace {
// The window layer may update it on a settings change while another thread
// formats; an atomic keeps every read whole.
std::atomic<char> separator{'.'};
} // namespace

char decimalSeparator()
{
    return separator.load(std::memory_order_relaxed);
}

void setDecimalSeparator(char newSeparator)
{
    separator.store(newSeparator, std::memory_order_relaxed);
}

} // namespace common
