#pragma once

#include "qtdisplay/packed_lines.hpp"

#include <QBasicTimer>
#include <QPlainTextEdit>
#include <QTextCursor>

#include <array>
#include <optional>
#include <string_view>

class QTextLayout;

namespace qtdisplay {

// A list of lines that costs little more than its characters until someone
// types into it. It is the text box the forms had, kept empty: the lines are
// held packed and only those in view are laid out and painted, as the box
// would paint them. The first edit the box allows (a key that inserts or
// deletes, paste, cut, a drop) hands every line, the cursor and the scroll
// position to the box, which from then on is all there is; a list that is
// read-only never has to.
//
// setPlainText, toPlainText, moveCursor, copy and selectAll hide the box's
// own: the forms and the tests reach the list through them.
class LineList : public QPlainTextEdit {
    Q_OBJECT

public:
    explicit LineList(QWidget* parent = nullptr);

    void setPlainText(const QString& text);
    QString toPlainText() const;
    void moveCursor(QTextCursor::MoveOperation operation, QTextCursor::MoveMode mode = QTextCursor::MoveAnchor);
    void copy();
    void selectAll();

    // Every appended line ends with a line break, so a list holding one line
    // break holds one empty line, and the next line goes after it.
    void appendLine(std::string_view utf8Line);
    void clearLines();
    // Shows the lines added now rather than on the next pass of the event
    // loop: the bar set once for all of them, and the box given its text.
    void flush();

    // Until the first edit the lines are held here; afterwards by the box.
    bool holdsItsLines() const { return light_; }
    void turnIntoTextBox();
    const PackedLines& lines() const { return lines_; }

    // The cursor, in positions of the plain text.
    int cursorPosition() const { return light_ ? caret_ : textCursor().position(); }
    int anchorPosition() const { return light_ ? anchor_ : textCursor().anchor(); }
    void setSelection(int anchor, int cursor);
    QString selectedText() const;

    // The text between two positions, either way round.
    QString textRange(int start, int end) const;
    QRect characterRect(int position) const; // in viewport coordinates
    int positionAt(QPointF viewportPoint) const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void timerEvent(QTimerEvent* event) override;

private:
    void scheduleViewUpdate();
    void updateViewFrom(int top);
    void flushToBox();
    bool endsInUnbrokenLine() const;
    void checkNewLines();
    void checkAllLines();
    bool fitsOnOneLine(QStringView line) const;

    // The view: the bar's value is the first line shown; the first line of
    // the text stands below the document margin, later ones at the top.
    int topLine() const;
    qreal margin() const;
    qreal lineTop(int line) const;
    int lineAtY(qreal y) const;
    qreal availableWidth() const;
    void layOut(QTextLayout& layout) const;
    void measureLines();
    void showFrom(int top);
    std::optional<int> pageTop(bool forward) const;
    void turnPage(int action);
    int pagedPosition(bool forward);
    qreal rowTop(int line, int top) const;
    qreal verticalOffset(int top) const;
    void ensureCursorVisible();

    // The cursor.
    Qt::TextInteractionFlags flags() const;
    bool caretShown() const;
    void restartCaretBlink();
    void placeCursor(int anchor, int cursor);
    void moveCursorTo(int position, bool keepAnchor);
    void cursorMoved(int oldCaret, int oldAnchor);
    bool moveByKey(QKeyEvent* event);
    int movedPosition(int move, bool select);
    qreal cursorX();
    int positionInLine(int line, qreal x) const;
    void selectUnit(int position, QTextCursor::SelectionType unit);
    void offerSelection();
    void weighDrop(QDragMoveEvent& event);

    PackedLines lines_;
    bool light_ = true;
    int caret_ = 0;
    int anchor_ = 0;
    qreal preferredX_ = -1; // kept across up and down moves
    qreal pageRow_ = 0;     // and the cursor's row in view across page moves
    bool pageRowValid_ = false;
    qreal lineHeight_ = 0;
    std::array<qreal, 0x80> asciiAdvance_{};
    int checkedLines_ = 0;   // lines known to fit on one row
    qreal widest_ = 0;       // the widest line added since, by its advances
    int announcedUpTo_ = 0;  // text the screen reader was told of
    bool viewUpdatePending_ = false;
    QString pendingForBox_;  // once the box holds the lines
    bool replaceInBox_ = false;
    bool caretOn_ = false;
    bool selecting_ = false;
    QPoint lastDrag_;
    QPoint doubleClickAt_;
    QBasicTimer caretBlink_;
    QBasicTimer autoScroll_;
    QBasicTimer tripleClick_;
};

} // namespace qtdisplay
