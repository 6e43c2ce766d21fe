#include "qtdisplay/packed_lines.hpp"

#include <algorithm>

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

} // namespace

PackedLines::PackedLines() : starts_{0} {}

bool PackedLines::setText(QStringView text)
{
    if (!isLatin1(text)) return false;
    text_ = text.toLatin1().toStdString();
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
        if (!isLatin1(line)) return false;
        decoded = line.toLatin1().toStdString();
        utf8Line = decoded;
    }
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
    for (int at = position; at < size(); ++at)
        if (text_[std::size_t(at)] == '\n') starts_.push_back(at + 1);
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
