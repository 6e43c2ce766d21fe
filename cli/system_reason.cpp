#include "cli/system_reason.hpp"

#include <algorithm>
#include <clocale>
#include <cstring>

namespace waveguide_sweep {

namespace {

// In UTF-8 every Cyrillic letter begins with one of these bytes.
bool isRussian(const std::string& text)
{
    return std::any_of(text.begin(), text.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte >= 0xD0 && byte <= 0xD3;
    });
}

} // namespace

// The program's locale is switched for the one reading and put back at once,
// as the regional separator is read: newlocale would spare the switch, but
// glibc's loses a little memory whenever LOCPATH is set.
std::string systemReason(int errorNumber)
{
    const std::string program = std::setlocale(LC_ALL, nullptr);
    std::string russian;
    if (std::setlocale(LC_ALL, "ru_RU.UTF-8")) {
        russian = std::strerror(errorNumber);
        std::setlocale(LC_ALL, program.c_str());
    }
    return isRussian(russian) ? russian : std::strerror(errorNumber);
}

} // namespace waveguide_sweep
