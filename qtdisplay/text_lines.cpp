/*
 * Forwards each change to the list and then calls schedule(), leaving the display to a later
 * flush.
 */
#include "qtdisplay/text_lines.hpp"

#include "qtdisplay/line_list.hpp"

namespace qtdisplay {

TextLines::TextLines(LineList& list) : list_(list) {}

void TextLines::clear()
{
    list_.clearLines();
    schedule();
}

void TextLines::append(const std::string& line)
{
    list_.appendLine(line);
    schedule();
}

void TextLines::flush() { list_.flush(); }

QStringList TextLines::linesOf(const QString& text)
{
    if (text.isEmpty()) return {};
    QStringList lines = text.split(u'\n');
    // "a\n\n" splits into "a", "" and ""; the last piece only follows the final break.
    if (text.endsWith(u'\n')) lines.removeLast();
    return lines;
}

} // namespace qtdisplay
