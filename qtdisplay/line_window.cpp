/*
 * Copies up to five lines of the list into a document of its own and shifts positions by the
 * window's start.
 */
#include "qtdisplay/line_window.hpp"

#include <algorithm>

namespace qtdisplay {
namespace {

// Far enough for a step back over an empty line and forward over another.
constexpr int reach = 2;

} // namespace

LineWindow::LineWindow(const PackedLines& lines, int position)
{
    const int line = std::clamp(lines.lineOf(position), 0, lines.lineCount() - 1);
    const int first = std::max(0, line - reach);
    const int last = std::min(lines.lineCount() - 1, line + reach);
    start_ = lines.lineStart(first);
    document_.setPlainText(lines.text(start_, lines.lineEnd(last)));
}

QTextCursor LineWindow::cursorAt(int position, int anchor)
{
    QTextCursor cursor(&document_);
    // The count includes the document's closing paragraph separator, so the last cursor position
    // is one less.
    const int end = document_.characterCount() - 1;
    const int windowAnchor = anchor - start_;
    if (windowAnchor >= 0 && windowAnchor <= end) cursor.setPosition(windowAnchor);
    cursor.setPosition(std::clamp(position - start_, 0, end), QTextCursor::KeepAnchor);
    // Without its anchor the cursor would select from 0, where a new cursor stands.
    if (windowAnchor < 0 || windowAnchor > end) cursor.clearSelection();
    return cursor;
}

} // namespace qtdisplay
