#pragma once

#include "common/display_operations.hpp"
#include "qtdisplay/pending_updates.hpp"

#include <QString>
#include <QStringList>

namespace qtdisplay {

class LineList;

// A calculation's lines in a list. Every appended line ends with a line
// break, so a list holding one line break holds one empty line, and the next
// line goes after it. Lines typed by the user stay. The list holds the lines
// of a command at once, shown or not; the command's end shows them.
class TextLines : public display::Lines, public Deferred {
public:
    explicit TextLines(LineList& list);

    void clear() override;
    void append(const std::string& line) override;
    void flush() override;

    // The lines of a list's text.
    static QStringList linesOf(const QString& text);

private:
    LineList& list_;
};

} // namespace qtdisplay
