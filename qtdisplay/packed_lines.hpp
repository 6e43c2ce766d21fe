#pragma once

#include <QString>
#include <QStringView>

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace qtdisplay {

// The text of a list as one buffer of Latin-1 characters, a byte each, with
// the start of every line: a line costs its characters and one offset. The
// text is what a text box holding it gives as its plain text: lines joined
// by line breaks, and after a final line break one more, empty, line.
// Positions are those of the box's text, as Latin-1 characters are one
// UTF-16 unit each; text with other characters is refused, and left to the box.
// A paragraph separator in a text set is a line break.
class PackedLines {
public:
    PackedLines();

    [[nodiscard]] bool setText(QStringView text);
    void clear();
    // The line and a line break after it; a last line left without one, as
    // typed, gets one first. A line break within the line starts a new one,
    // as in the box.
    [[nodiscard]] bool append(std::string_view utf8Line);
    // The same for a line known to be printable ASCII, without line breaks.
    void appendPrintable(std::string_view asciiLine);

    int size() const { return int(text_.size()); }
    int lineCount() const { return int(starts_.size()); }
    int lineStart(int line) const { return starts_[std::size_t(line)]; }
    // Where the line's text ends, before its line break.
    int lineEnd(int line) const;
    // The line holding a position of the text; the end of the text is on the last line.
    int lineOf(int position) const;

    std::string_view bytesOf(int line) const;
    QString line(int line) const;
    QString text(int start, int end) const;
    QString text() const { return text(0, size()); }

    std::size_t bytesHeld() const;

private:
    // Each line break held from the position on starts a line.
    void startLinesFrom(int position);

    std::string text_;
    std::vector<int> starts_;
};

} // namespace qtdisplay
