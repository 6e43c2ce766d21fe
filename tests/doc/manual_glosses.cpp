#include "doc/manual_glosses.hpp"

#include <cstddef>

namespace doc_tests {

namespace {

std::u32string decoded(const std::string& text)
{
    std::u32string code;
    for (std::size_t at = 0; at < text.size();) {
        const auto lead = static_cast<unsigned char>(text[at]);
        const int length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        char32_t point = length == 1 ? lead : lead & (0x3F >> (length - 1));
        for (int i = 1; i < length && at + i < text.size(); ++i)
            point = (point << 6) | (static_cast<unsigned char>(text[at + i]) & 0x3F);
        code += point;
        at += length;
    }
    return code;
}

std::string encoded(const std::u32string& code)
{
    std::string text;
    for (const char32_t c : code) {
        if (c < 0x80) {
            text += static_cast<char>(c);
        } else if (c < 0x800) {
            text += static_cast<char>(0xC0 | (c >> 6));
            text += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            text += static_cast<char>(0xE0 | (c >> 12));
            text += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            text += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return text;
}

bool isCyrillic(char32_t c) { return c >= 0x0400 && c <= 0x04FF; }
bool isLatin(char32_t c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
// What may stand between two Cyrillic words of one text, as in "Сохранить как Touchstone…".
bool joinsWords(char32_t c)
{
    return c == ' ' || c == '-' || (c >= '0' && c <= '9') || isLatin(c) || c == U'№' || c == U'…' || c == '.';
}

// Whether "(" and a Latin letter follow from the position on, blanks allowed before.
bool glossFollows(const std::u32string& line, std::size_t at)
{
    while (at < line.size() && line[at] == ' ') ++at;
    return at + 1 < line.size() && line[at] == '(' && isLatin(line[at + 1]);
}

} // namespace

std::vector<std::string> unglossedTexts(const std::string& text)
{
    std::u32string line = decoded(text);
    std::vector<std::string> unglossed;
    // The quoted texts first, then blanked so that their words count no more.
    for (std::size_t open = line.find('"'); open != std::u32string::npos; open = line.find('"', open + 1)) {
        const std::size_t close = line.find('"', open + 1);
        if (close == std::u32string::npos) break;
        const std::u32string quoted = line.substr(open, close - open + 1);
        bool russian = false;
        for (const char32_t c : quoted) russian = russian || isCyrillic(c);
        if (russian) {
            if (!glossFollows(line, close + 1)) unglossed.push_back(encoded(quoted));
            line.replace(open, quoted.size(), quoted.size(), '_');
        }
        open = close;
    }
    for (std::size_t at = 0; at < line.size(); ++at) {
        if (!isCyrillic(line[at])) continue;
        std::size_t end = at + 1;
        for (std::size_t next = end; next < line.size() && (isCyrillic(line[next]) || joinsWords(line[next])); ++next)
            if (isCyrillic(line[next]) || line[next] == U'…') end = next + 1;
        if (!glossFollows(line, end)) unglossed.push_back(encoded(line.substr(at, end - at)));
        at = end;
    }
    return unglossed;
}

} // namespace doc_tests
