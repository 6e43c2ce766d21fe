#pragma once

#include "common/display_operations.hpp"
#include "qtdisplay/pending_updates.hpp"
#include "qtdisplay/when_shown.hpp"

#include <QString>
#include <QStringList>

class QPlainTextEdit;

namespace qtdisplay {

// A list of lines in a multi-line text box. Every appended line ends with a
// line break, so a box holding one line break holds one empty line, and the
// next line goes after it. Lines typed by the user stay. A box out of sight
// takes its lines when it comes into view: a text document pays for every line
// it takes, and a hidden window may never be opened.
class TextLines : public display::Lines, public Deferred {
public:
    explicit TextLines(QPlainTextEdit& box);

    void clear() override;
    void append(const std::string& line) override;
    void flush() override;

    // The lines of a box's text.
    static QStringList linesOf(const QString& text);

private:
    bool endsInUnbrokenLine() const;

    QPlainTextEdit& box_;
    QString pending_;
    bool replace_ = false;
    WhenShown shown_;
};

} // namespace qtdisplay
