// Any bytes as typed on a command line: the text written to the terminal
// holds no control byte, and reading its escapes back gives the bytes again,
// so that no two arguments are shown alike.

#include "cli/terminal_text.hpp"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace {

void require(bool condition)
{
    if (!condition) __builtin_trap();
}

int hexValue(char c) { return c <= '9' ? c - '0' : c - 'a' + 10; }

// "\\" and "\xhh" back to their bytes; any other escape is a fault.
std::string unescaped(std::string_view shown)
{
    std::string bytes;
    for (std::size_t k = 0; k < shown.size(); ++k) {
        if (shown[k] != '\\') {
            bytes += shown[k];
            continue;
        }
        require(k + 1 < shown.size());
        if (shown[k + 1] == '\\') {
            bytes += '\\';
            k += 1;
            continue;
        }
        require(shown[k + 1] == 'x' && k + 3 < shown.size());
        bytes += static_cast<char>(hexValue(shown[k + 2]) * 16 + hexValue(shown[k + 3]));
        k += 3;
    }
    return bytes;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view typed(reinterpret_cast<const char*>(data), size);
    const std::string shown = waveguide_sweep::terminalSafe(typed);
    for (std::size_t k = 0; k < shown.size(); ++k) {
        const auto byte = static_cast<unsigned char>(shown[k]);
        require(byte >= 0x20 && byte != 0x7F);
        // The C1 controls, U+0080 to U+009F, are C2 80 to C2 9F in UTF-8.
        require(!(byte == 0xC2 && k + 1 < shown.size() && static_cast<unsigned char>(shown[k + 1]) < 0xA0));
    }
    require(unescaped(shown) == typed);
    return 0;
}
