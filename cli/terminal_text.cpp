#include "cli/terminal_text.hpp"

#include <algorithm>
#include <cstddef>

namespace waveguide_sweep {

namespace {

// The length of the UTF-8 sequence that text starts with; 0 for none: a
// stray byte, an overlong form, a surrogate, a code point beyond U+10FFFF or
// a sequence cut short (the ranges of RFC 3629, section 4).
std::size_t sequenceLength(std::string_view text)
{
    const auto byte = [text](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(0);
    if (lead < 0x80) return 1;
    std::size_t length = 0;
    unsigned char low = 0x80, high = 0xBF; // of the second byte
    if (lead >= 0xC2 && lead <= 0xDF) length = 2;
    if (lead >= 0xE0 && lead <= 0xEF) length = 3;
    if (lead >= 0xF0 && lead <= 0xF4) length = 4;
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
    if (length == 0 || text.size() < length || byte(1) < low || byte(1) > high) return 0;
    for (std::size_t k = 2; k < length; ++k)
        if (byte(k) < 0x80 || byte(k) > 0xBF) return 0;
    return length;
}

// The C0 and C1 controls and DEL: a terminal acts on them instead of showing them.
bool isControl(std::string_view character)
{
    const auto lead = static_cast<unsigned char>(character[0]);
    if (character.size() == 1) return lead < 0x20 || lead == 0x7F;
    return lead == 0xC2 && static_cast<unsigned char>(character[1]) < 0xA0;
}

} // namespace

std::string terminalSafe(std::string_view text)
{
    constexpr const char* hexDigits = "0123456789abcdef";
    std::string safe;
    while (!text.empty()) {
        const std::size_t length = sequenceLength(text);
        const std::string_view character = text.substr(0, std::max<std::size_t>(length, 1));
        if (length == 0 || isControl(character)) {
            for (const char c : character) {
                const auto byte = static_cast<unsigned char>(c);
                safe += {'\\', 'x', hexDigits[byte >> 4], hexDigits[byte & 0xF]};
            }
        } else {
            safe += character == "\\" ? "\\\\" : character;
        }
        text.remove_prefix(character.size());
    }
    return safe;
}

} // namespace waveguide_sweep
