#pragma once

#include "qtdisplay/packed_lines.hpp"

#include <QTextCursor>
#include <QTextDocument>

namespace qtdisplay {

// A few lines of a list around a position, in a text document of their own,
// so that Qt's text cursor finds characters, words, sentences and line ends
// there as it finds them in the text box holding the whole list.
class LineWindow {
public:
    LineWindow(const PackedLines& lines, int position);

    // A cursor at a position of the list; the anchor too when it falls in the window.
    QTextCursor cursorAt(int position, int anchor);
    int inList(int windowPosition) const { return windowPosition + start_; }

private:
    int start_;
    QTextDocument document_;
};

} // namespace qtdisplay
