#include "common/error_report.hpp"

#include <algorithm>

namespace common {

namespace {

// ASCII only: the locale must not change a title, and UTF-8 bytes stay intact.
char asciiUpper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }
char asciiLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

std::string_view fileStem(std::string_view path)
{
    const std::string_view name = path.substr(path.find_last_of("/\\") + 1);
    const std::size_t dot = name.rfind('.');
    // A leading dot starts a hidden file's name, not an extension.
    return dot == std::string_view::npos || dot == 0 ? name : name.substr(0, dot);
}

struct Span {
    std::size_t begin;
    std::size_t end;
};

// The quoted part's bytes, between the marks.
Span quotedSpan(std::string_view message)
{
    struct Quotes {
        std::string_view open;
        std::string_view close;
    };
    constexpr Quotes kinds[] = {{"'", "'"}, {"«", "»"}};
    Span quoted{0, message.size()};
    std::size_t firstOpening = std::string_view::npos;
    for (const Quotes& kind : kinds) {
        const std::size_t open = message.find(kind.open);
        const std::size_t close = message.rfind(kind.close);
        if (open < firstOpening && close != std::string_view::npos && close > open) {
            firstOpening = open;
            quoted = {open + kind.open.size(), close};
        }
    }
    return quoted;
}

std::string_view quotedPart(std::string_view message)
{
    const Span span = quotedSpan(message);
    return message.substr(span.begin, span.end - span.begin);
}

// A UTF-8 continuation byte goes on with the character before it.
bool startsCharacter(char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }

std::size_t charactersIn(std::string_view text)
{
    return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), startsCharacter));
}

// The byte offset after the first n characters of the text.
std::size_t afterCharacters(std::string_view text, std::size_t n)
{
    std::size_t at = 0;
    for (; at < text.size(); ++at)
        if (startsCharacter(text[at]) && n-- == 0) break;
    return at;
}

} // namespace

std::string errorReportTitle(std::string_view executablePath)
{
    std::string title(fileStem(executablePath));
    for (char& c : title) c = asciiLower(c);
    if (!title.empty()) title.front() = asciiUpper(title.front());
    return title;
}

std::string errorReportText(std::string_view message)
{
    std::string text(message);
    // Compared as a byte code, so a UTF-8 letter (last byte >= 0x80) counts as above ".".
    if (!text.empty() && static_cast<unsigned char>(text.back()) > '.') text += '.';
    return text;
}

std::size_t quoteLength(std::string_view message) { return charactersIn(quotedPart(message)); }

std::string withQuoteShortened(std::string_view message, std::size_t kept)
{
    const Span span = quotedSpan(message);
    const std::string_view part = message.substr(span.begin, span.end - span.begin);
    const std::size_t length = charactersIn(part);
    if (kept >= length) return std::string(message);
    // The odd character goes to the head, where reading starts.
    const std::size_t headEnd = afterCharacters(part, kept - kept / 2);
    const std::size_t tailStart = afterCharacters(part, length - kept / 2);
    return std::string(message.substr(0, span.begin))
        .append(part.substr(0, headEnd))
        .append("…")
        .append(part.substr(tailStart))
        .append(message.substr(span.end));
}

} // namespace common
