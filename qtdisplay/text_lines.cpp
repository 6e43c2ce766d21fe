#include "qtdisplay/text_lines.hpp"

#include <QPlainTextEdit>
#include <QTextCursor>

namespace qtdisplay {

void TextLines::clear()
{
    pending_.clear();
    replace_ = true;
    schedule();
}

void TextLines::append(const std::string& line)
{
    if (pending_.isEmpty() && !replace_) {
        // The box may end in a line the user typed without a line break.
        const QString current = box_.toPlainText();
        if (!current.isEmpty() && !current.endsWith(u'\n')) pending_ += u'\n';
    }
    pending_ += QString::fromStdString(line);
    pending_ += u'\n';
    schedule();
}

void TextLines::flush()
{
    if (replace_) {
        box_.setPlainText(pending_);
    } else if (!pending_.isEmpty()) {
        QTextCursor end(box_.document());
        end.movePosition(QTextCursor::End);
        end.insertText(pending_);
    }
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
