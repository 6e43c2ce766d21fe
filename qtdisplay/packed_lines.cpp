#include "qtdisplay/packed_lines.hpp"

#include <algorithm>
#include <cstring>

namespace qtdisplay {
namespace {

bool isAscii(std::string_view text)
{
    return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

bool isLatin1(QStringView text)
{
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() <= 0xff; });
}

// Whether every unit is Latin-1, each written as its byte, a paragraph
// separator as a line break; one pass the compiler makes a vector loop.
bool packLatin1(const char16_t* text, std::size_t size, char* packed)
{
    char16_t allBits = 0;
    for (std::size_t k = 0; k < size; ++k) {
        const char16_t shown = text[k] == QChar::ParagraphSeparator ? u'\n' : text[k];
        allBits |= shown;
        packed[k] = char(shown);
    }
    return allBits <= 0xff;
}

} // namespace

PackedLines::PackedLines() : starts_{0} {}

// A paragraph separator breaks the line, as it does in the box's document,
// whose raw text has one between lines.
bool PackedLines::setText(QStringView text)
{
    std::string packed(std::size_t(text.size()), '\0');
    if (!packLatin1(text.utf16(), packed.size(), packed.data())) return false;
    text_ = std::move(packed);
    starts_.assign(1, 0);
    startLinesFrom(0);
    return true;
}

void PackedLines::clear()
{
    text_.clear();
    starts_.assign(1, 0);
}

bool PackedLines::append(std::string_view utf8Line)
{
    // The number display writes ASCII, which is Latin-1 as it stands.
    std::string decoded;
    if (!isAscii(utf8Line)) {
        const QString line = QString::fromUtf8(utf8Line.data(), qsizetype(utf8Line.size()));
        // Refused before the buffer is touched, so a false return leaves text and starts as they
        // were.
        if (!isLatin1(line)) return false;
        decoded = line.toLatin1().toStdString();
        utf8Line = decoded;
    }
    // Taken before a missing line break is added, so that the scan finds that break too: "ab" with
    // "c" appended gets the starts 0, 3 and 5.
    const int from = size();
    if (!text_.empty() && text_.back() != '\n') text_ += '\n';
    text_ += utf8Line;
    text_ += '\n';
    startLinesFrom(from);
    return true;
}

void PackedLines::appendPrintable(std::string_view asciiLine)
{
    if (!text_.empty() && text_.back() != '\n') {
        text_ += '\n';
        starts_.push_back(size());
    }
    text_ += asciiLine;
    text_ += '\n';
    starts_.push_back(size());
}

void PackedLines::startLinesFrom(int position)
{
    const char* const begin = text_.data();
    const char* const end = begin + text_.size();
    for (const char* at = begin + position; (at = static_cast<const char*>(std::memchr(at, '\n', std::size_t(end - at))));)
        starts_.push_back(int(++at - begin));
}

int PackedLines::lineEnd(int line) const { return line + 1 < lineCount() ? lineStart(line + 1) - 1 : size(); }

int PackedLines::lineOf(int position) const
{
    return int(std::upper_bound(starts_.begin(), starts_.end(), position) - starts_.begin()) - 1;
}

std::string_view PackedLines::bytesOf(int line) const
{
    return std::string_view(text_).substr(std::size_t(lineStart(line)), std::size_t(lineEnd(line) - lineStart(line)));
}

QString PackedLines::line(int line) const
{
    const std::string_view bytes = bytesOf(line);
    return QString::fromLatin1(bytes.data(), qsizetype(bytes.size()));
}

QString PackedLines::text(int start, int end) const
{
    start = std::clamp(start, 0, size());
    end = std::clamp(end, start, size());
    return QString::fromLatin1(text_.data() + start, end - start);
}

std::size_t PackedLines::bytesHeld() const { return text_.capacity() + starts_.capacity() * sizeof(int); }

} // namespace qtdisplay
