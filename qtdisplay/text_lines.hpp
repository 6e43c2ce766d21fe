#pragma once

#include "common/display_operations.hpp"
#include "qtdisplay/pending_updates.hpp"

#include <QString>
#include <QStringList>

class QPlainTextEdit;

namespace qtdisplay {

// A list of lines in a multi-line text box. Every appended line ends with a
// line break, so a box holding one line break holds one empty line, and the
// next line goes after it. Lines typed by the user stay.
class TextLines : public display::Lines, public Deferred {
public:
    explicit TextLines(QPlainTextEdit& box) : box_(box) {}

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
};

} // namespace qtdisplay
