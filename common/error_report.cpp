#include "common/error_report.hpp"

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

} // namespace common
