#include "qtdisplay/text_lines.hpp"

#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

namespace qtdisplay {

TextLines::TextLines(QPlainTextEdit& box) : box_(box), shown_(box, [this] { flush(); }) {}

void TextLines::clear()
{
    pending_.clear();
    replace_ = true;
    schedule();
}

void TextLines::append(const std::string& line)
{
    if (pending_.isEmpty() && !replace_ && endsInUnbrokenLine()) pending_ += u'\n';
    pending_ += QString::fromStdString(line);
    pending_ += u'\n';
    schedule();
}

// The user may have typed a line without a line break. Only the last block
// tells: the whole text would cost as much as everything the box holds.
bool TextLines::endsInUnbrokenLine() const
{
    const QString last = box_.document()->lastBlock().text();
    return !last.isEmpty() && !last.endsWith(QChar::LineSeparator);
}

void TextLines::flush()
{
    if (!box_.isVisible()) return;
    // One edit through a cursor is several times cheaper than setPlainText;
    // like setPlainText it leaves no undo history, which would only cost.
    QTextDocument& document = *box_.document();
    document.setUndoRedoEnabled(false);
    QTextCursor edit(&document);
    if (replace_) edit.select(QTextCursor::Document);
    else edit.movePosition(QTextCursor::End);
    if (replace_ || !pending_.isEmpty()) edit.insertText(pending_);
    document.setUndoRedoEnabled(true);
    pending_.clear();
    replace_ = false;
}

QStringList TextLines::linesOf(const QString& text)
{
    if (text.isEmpty()) return {};
    QStringList lines = text.split(u'\n');
    if (text.endsWith(u'\n')) lines.removeLast();
    return lines;
}

} // namespace qtdisplay
