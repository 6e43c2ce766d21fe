#pragma once

#include "qtdisplay/line_list_accessible.hpp"
#include "qtdisplay/packed_lines.hpp"

#include <QFrame>
#include <QString>
#include <QTextCursor>
#include <QWidget>

#include <string_view>

class QAbstractScrollArea;
class QPlainTextEdit;
class QScrollBar;
class QTextDocument;

namespace qtdisplay {

class LightView;

// A list of lines that costs little more than its characters until someone
// types into it. It shows a light view of the lines, painted as a text box
// paints them, until the first edit the box allows (a key that inserts or
// deletes, paste, cut, a drop), or a line the box would wrap: then a real
// text box takes every line, the cursor and the scroll position, and is
// shown in its place. Cleared, or at the first line of the next command,
// the list is light again; a list that is read-only never has to turn.
//
// The list keeps the focus and is the one object a screen reader knows;
// its keys and focus go on to the view shown.
class LineList : public QWidget, public SpokenList {
    Q_OBJECT
    Q_PROPERTY(QString plainText READ toPlainText WRITE setPlainText USER true)
    Q_PROPERTY(bool readOnly READ isReadOnly WRITE setReadOnly)
    Q_PROPERTY(Qt::ScrollBarPolicy verticalScrollBarPolicy READ verticalScrollBarPolicy WRITE
                   setVerticalScrollBarPolicy)
    Q_PROPERTY(QFrame::Shape frameShape READ frameShape WRITE setFrameShape)

public:
    explicit LineList(QWidget* parent = nullptr);

    QString toPlainText() const override;
    void setPlainText(const QString& text) override;
    bool isReadOnly() const override;
    void setReadOnly(bool readOnly);
    Qt::ScrollBarPolicy verticalScrollBarPolicy() const;
    void setVerticalScrollBarPolicy(Qt::ScrollBarPolicy policy);
    QFrame::Shape frameShape() const;
    void setFrameShape(QFrame::Shape shape);

    // The lines of the text, as the box counts its blocks.
    int lineCount() const;

    // Every appended line ends with a line break, so a list holding one line
    // break holds one empty line, and the next line goes after it.
    void appendLine(std::string_view utf8Line);
    void clearLines();
    // Shows the lines added now rather than on the next pass of the event
    // loop: the bar set once for all of them, and the box given its text.
    void flush();

    bool holdsItsLines() const override { return holdsItsLines_; }
    // The lines the light view holds: none once the box holds them.
    const PackedLines& lines() const;
    QPlainTextEdit& turnIntoTextBox() override;
    LightView& lightView() const override { return *light_; }
    QPlainTextEdit& textBox() const override { return *box_; }
    // The view shown now, the light one or the box, and its parts.
    QAbstractScrollArea& view() const;
    QWidget* viewport() const;
    QScrollBar* verticalScrollBar() const;

    // The cursor, in positions of the plain text.
    int cursorPosition() const;
    int anchorPosition() const;
    void setSelection(int anchor, int cursor);
    void moveCursor(QTextCursor::MoveOperation operation, QTextCursor::MoveMode mode = QTextCursor::MoveAnchor);
    QString selectedText() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;

public slots:
    void copy();
    void selectAll();

signals:
    void cursorPositionChanged();
    void selectionChanged();
    void copyAvailable(bool available);

protected:
    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void scheduleViewUpdate();
    void flushToBox();
    bool endsInUnbrokenLine() const;
    void takeLinesBack();
    void turnLight();
    void showInstead(QAbstractScrollArea& shown, QAbstractScrollArea& view);
    void giveBoxTheDocument(QTextDocument* document);
    void announceCursor();
    void announceSelection();
    void announceChange(int position, int removed, int added);

    LightView* light_;
    QPlainTextEdit* box_;
    bool holdsItsLines_ = true;
    int announcedUpTo_ = 0;   // text the screen reader was told of
    bool viewUpdatePending_ = false;
    QString pendingForBox_;   // once the box holds the lines
};

} // namespace qtdisplay
