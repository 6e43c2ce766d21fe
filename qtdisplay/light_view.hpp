#pragma once

#include "qtdisplay/packed_lines.hpp"

#include <QAbstractScrollArea>
#include <QBasicTimer>
#include <QKeySequence>
#include <QTextCursor>

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <variant>

class QPlainTextEdit;
class QTextLayout;

namespace qtdisplay {

// Packed lines shown as a text box shows them: only those in view are laid
// out and painted, with the box's margin, text options, cursor and menu. The
// box it stands in for is a real one, kept empty; the first edit (a key that
// inserts or deletes, paste, cut, a drop), or a line the box would wrap, asks
// for the lines to go to it (handOverAsked), and the edit is then passed to
// the box.
class LightView : public QAbstractScrollArea {
    Q_OBJECT

public:
    LightView(QPlainTextEdit& box, QWidget* parent);

    const PackedLines& lines() const { return lines_; }
    // False for text the view cannot hold, which it leaves to the box.
    [[nodiscard]] bool setText(QStringView text);
    [[nodiscard]] bool append(std::string_view utf8Line);
    void clear();
    // Sets the bar for the lines added and shows them.
    void showLines();
    // Whether a line from this one on would wrap in the box, at the view's width.
    bool someLineWraps(int from) const;

    // The cursor, in positions of the plain text.
    int cursorPosition() const { return caret_; }
    int anchorPosition() const { return anchor_; }
    void setSelection(int anchor, int cursor);
    void moveCursor(QTextCursor::MoveOperation operation, QTextCursor::MoveMode mode);
    QString selectedText() const;
    void copy();
    void selectAll();

    int topLine() const;
    void setTopLine(int line);
    // The text between two positions, either way round.
    QString textRange(int start, int end) const;
    QRect characterRect(int position) const; // in viewport coordinates
    int positionAt(QPointF viewportPoint) const;

signals:
    void handOverAsked();
    void cursorPositionChanged();
    void selectionChanged();
    void copyAvailable(bool available);

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void timerEvent(QTimerEvent* event) override;

private:
    enum class Move { Up, Down, SelectUp, SelectDown, PageUp, PageDown, LineStart, LineEnd, DocumentStart, DocumentEnd };
    struct KeyMove {
        QKeySequence::StandardKey key;
        std::variant<QTextCursor::MoveOperation, Move> step;
        bool select;
    };
    static const KeyMove* moveOf(const QKeyEvent& event);

    // Asks for the lines to go to the box, then gives it the event.
    void handOver(QWidget& receiver, QEvent& event);
    void checkNewLines();
    void checkAllLines();
    bool fitsOnOneLine(QStringView line) const;
    void updateViewFrom(int top);

    // The view: the bar's value is the first line shown; the first line of
    // the text stands below the document margin, later ones at the top.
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
    QRect caretRect() const;
    void restartCaretBlink();
    void placeCursor(int anchor, int cursor);
    void moveCursorTo(int position, bool keepAnchor);
    void cursorMoved(int oldCaret, int oldAnchor);
    bool moveByKey(QKeyEvent* event);
    bool scrollByKey(QKeyEvent* event);
    int movedPosition(Move move);
    int movedPosition(QTextCursor::MoveOperation move, bool select);
    qreal cursorX();
    int positionInLine(int line, qreal x) const;
    void selectUnit(int position, QTextCursor::SelectionType unit);
    void offerSelection();

    QPlainTextEdit& box_;
    PackedLines lines_;
    int caret_ = 0;
    int anchor_ = 0;
    qreal preferredX_ = -1; // kept across up and down moves
    qreal pageRow_ = 0;     // and the cursor's row in view across page moves
    bool pageRowValid_ = false;
    qreal lineHeight_ = 0;
    std::array<std::int64_t, 0x100> asciiAdvance_{}; // of each byte, in 64ths of a pixel
    int checkedLines_ = 0; // lines known to fit on one row
    std::int64_t widest_ = 0; // the widest line added since, by its advances
    bool caretOn_ = false;
    bool selecting_ = false;
    QPoint lastDrag_;
    QPoint doubleClickAt_;
    QBasicTimer caretBlink_;
    QBasicTimer autoScroll_;
    QBasicTimer tripleClick_;
};

} // namespace qtdisplay
