#include "qtdisplay/line_list.hpp"

#include "qtdisplay/line_list_accessible.hpp"
#include "qtdisplay/line_window.hpp"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QPainter>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextLayout>

#include <algorithm>
#include <cmath>
#include <optional>
#include <limits>

namespace qtdisplay {
namespace {

using Flags = Qt::TextInteractionFlags;

// What the text box's document gives as plain text for the characters it holds.
QString asPlainText(QString text) { return text.replace(QChar::Nbsp, u' '); }

bool isEdit(const QKeyEvent& event)
{
    // Nothing was ever done in the list to undo.
    if (event.matches(QKeySequence::Undo) || event.matches(QKeySequence::Redo)) return false;
    for (QKeySequence::StandardKey edit :
         {QKeySequence::Cut, QKeySequence::Paste, QKeySequence::Delete, QKeySequence::Backspace,
          QKeySequence::DeleteStartOfWord, QKeySequence::DeleteEndOfWord, QKeySequence::DeleteEndOfLine,
          QKeySequence::DeleteCompleteLine, QKeySequence::InsertParagraphSeparator,
          QKeySequence::InsertLineSeparator})
        if (event.matches(edit)) return true;
    if (event.key() == Qt::Key_Backspace || event.key() == Qt::Key_Delete) return true;
    const QString text = event.text();
    return !text.isEmpty() && (text.at(0).isPrint() || text.at(0) == u'\t');
}

// The cursor moves the text box takes from the keyboard. Vertical and page
// moves are the list's own; the others are its text cursor's.
enum Move { Up = 1000, Down, SelectUp, SelectDown, PageUp, PageDown, LineStart, LineEnd, DocumentStart, DocumentEnd };

struct KeyMove {
    QKeySequence::StandardKey key;
    int move; // a QTextCursor::MoveOperation or a Move
    bool select;
};

const KeyMove keyMoves[] = {
    {QKeySequence::MoveToNextChar, QTextCursor::Right, false},
    {QKeySequence::MoveToPreviousChar, QTextCursor::Left, false},
    {QKeySequence::SelectNextChar, QTextCursor::Right, true},
    {QKeySequence::SelectPreviousChar, QTextCursor::Left, true},
    {QKeySequence::MoveToNextWord, QTextCursor::WordRight, false},
    {QKeySequence::MoveToPreviousWord, QTextCursor::WordLeft, false},
    {QKeySequence::SelectNextWord, QTextCursor::WordRight, true},
    {QKeySequence::SelectPreviousWord, QTextCursor::WordLeft, true},
    {QKeySequence::MoveToNextLine, Down, false},
    {QKeySequence::MoveToPreviousLine, Up, false},
    {QKeySequence::SelectNextLine, SelectDown, true},
    {QKeySequence::SelectPreviousLine, SelectUp, true},
    {QKeySequence::MoveToNextPage, PageDown, false},
    {QKeySequence::MoveToPreviousPage, PageUp, false},
    {QKeySequence::SelectNextPage, PageDown, true},
    {QKeySequence::SelectPreviousPage, PageUp, true},
    {QKeySequence::MoveToStartOfLine, LineStart, false},
    {QKeySequence::MoveToEndOfLine, LineEnd, false},
    {QKeySequence::SelectStartOfLine, LineStart, true},
    {QKeySequence::SelectEndOfLine, LineEnd, true},
    {QKeySequence::MoveToStartOfBlock, LineStart, false},
    {QKeySequence::MoveToEndOfBlock, LineEnd, false},
    {QKeySequence::SelectStartOfBlock, LineStart, true},
    {QKeySequence::SelectEndOfBlock, LineEnd, true},
    {QKeySequence::MoveToStartOfDocument, DocumentStart, false},
    {QKeySequence::MoveToEndOfDocument, DocumentEnd, false},
    {QKeySequence::SelectStartOfDocument, DocumentStart, true},
    {QKeySequence::SelectEndOfDocument, DocumentEnd, true},
};

// The width of a line of printable ASCII as its characters' advances add up;
// beyond it, a width no list has.
qreal sumOfAdvances(std::string_view line, const std::array<qreal, 0x80>& advance)
{
    qreal width = 0;
    for (const char c : line) {
        const auto code = static_cast<unsigned char>(c);
        if (code < 0x20 || code >= 0x80) return std::numeric_limits<qreal>::infinity();
        width += advance[code];
    }
    return width;
}

void announce(QAccessibleEvent&& event)
{
    if (QAccessible::isActive()) QAccessible::updateAccessibility(&event);
}

} // namespace

LineList::LineList(QWidget* parent) : QPlainTextEdit(parent)
{
    installLineListAccessibility();
    // The box turns its pages by its own document, which stays empty here.
    disconnect(verticalScrollBar(), &QAbstractSlider::actionTriggered, this, nullptr);
    connect(verticalScrollBar(), &QAbstractSlider::actionTriggered, this, [this](int action) {
        if (light_) turnPage(action);
    });
    measureLines();
}

void LineList::setPlainText(const QString& text)
{
    if (light_ && !lines_.setText(text)) turnIntoTextBox();
    if (!light_) return QPlainTextEdit::setPlainText(text);
    caret_ = anchor_ = 0;
    preferredX_ = -1;
    checkedLines_ = 0;
    widest_ = 0;
    for (int line = 0; line < lines_.lineCount(); ++line)
        widest_ = std::max(widest_, sumOfAdvances(lines_.bytesOf(line), asciiAdvance_));
    announcedUpTo_ = lines_.size();
    flush();
}

QString LineList::toPlainText() const
{
    // Lines not yet handed to the box are its text all the same.
    if (!light_) return replaceInBox_ ? pendingForBox_ : QPlainTextEdit::toPlainText() + pendingForBox_;
    return asPlainText(lines_.text());
}

void LineList::copy()
{
    if (!light_) return QPlainTextEdit::copy();
    if (caret_ != anchor_) QGuiApplication::clipboard()->setText(selectedText());
}

void LineList::selectAll()
{
    if (!light_) return QPlainTextEdit::selectAll();
    placeCursor(0, lines_.size());
}

void LineList::moveCursor(QTextCursor::MoveOperation operation, QTextCursor::MoveMode mode)
{
    if (!light_) return QPlainTextEdit::moveCursor(operation, mode);
    const bool select = mode == QTextCursor::KeepAnchor;
    int position = 0;
    if (operation == QTextCursor::End)
        position = lines_.size();
    else if (operation != QTextCursor::Start)
        position = movedPosition(operation, select);
    placeCursor(select ? anchor_ : position, position);
    ensureCursorVisible();
}

QString LineList::selectedText() const
{
    const int start = std::min(caret_, anchor_);
    return asPlainText(lines_.text(start, std::max(caret_, anchor_)));
}

QString LineList::textRange(int start, int end) const
{
    if (start > end) std::swap(start, end);
    return lines_.text(start, end);
}

void LineList::appendLine(std::string_view utf8Line)
{
    if (light_) {
        const int end = lines_.size();
        if (!lines_.append(utf8Line)) {
            turnIntoTextBox();
            return appendLine(utf8Line);
        }
        // A cursor at the end stays at the end, as a text cursor does when text goes in where it stands.
        if (caret_ == end) caret_ = lines_.size();
        if (anchor_ == end) anchor_ = lines_.size();
        widest_ = std::max(widest_, sumOfAdvances(utf8Line, asciiAdvance_));
    } else {
        if (pendingForBox_.isEmpty() && !replaceInBox_ && endsInUnbrokenLine()) pendingForBox_ += u'\n';
        pendingForBox_ += QString::fromUtf8(utf8Line.data(), qsizetype(utf8Line.size()));
        pendingForBox_ += u'\n';
    }
    scheduleViewUpdate();
}

void LineList::clearLines()
{
    if (light_) {
        const QString removed = QAccessible::isActive() ? lines_.text() : QString();
        lines_.clear();
        caret_ = anchor_ = 0;
        checkedLines_ = 0;
        widest_ = 0;
        announcedUpTo_ = 0;
        if (!removed.isEmpty()) announce(QAccessibleTextRemoveEvent(this, 0, removed));
    } else {
        pendingForBox_.clear();
        replaceInBox_ = true;
    }
    scheduleViewUpdate();
}

// The user may have typed a last line without a line break; only the last
// block tells.
bool LineList::endsInUnbrokenLine() const
{
    const QString last = document()->lastBlock().text();
    return !last.isEmpty() && !last.endsWith(QChar::LineSeparator);
}

void LineList::scheduleViewUpdate()
{
    if (viewUpdatePending_) return;
    viewUpdatePending_ = true;
    QMetaObject::invokeMethod(
        this, [this] { if (viewUpdatePending_) flush(); }, Qt::QueuedConnection);
}

// The lines of a command reach the view in one go: the bar, the check that
// each fits on a line and the screen reader's news cost once, not per line.
void LineList::flush()
{
    viewUpdatePending_ = false;
    if (!light_) return flushToBox();
    checkNewLines();
    if (!light_) return;
    showFrom(topLine());
    if (QAccessible::isActive() && announcedUpTo_ < lines_.size())
        announce(QAccessibleTextInsertEvent(this, announcedUpTo_, lines_.text(announcedUpTo_, lines_.size())));
    announcedUpTo_ = lines_.size();
    viewport()->update();
}

// One edit through a cursor, without undo history, as the lists were filled
// before they held their lines themselves.
void LineList::flushToBox()
{
    if (pendingForBox_.isEmpty() && !replaceInBox_) return;
    QTextDocument& document = *this->document();
    document.setUndoRedoEnabled(false);
    QTextCursor edit(&document);
    if (replaceInBox_)
        edit.select(QTextCursor::Document);
    else
        edit.movePosition(QTextCursor::End);
    edit.insertText(pendingForBox_);
    document.setUndoRedoEnabled(true);
    pendingForBox_.clear();
    replaceInBox_ = false;
}

// A line wider than the list would wrap in the text box; the list keeps one
// row a line, so it hands its lines over. The sums of advances of the lines
// added tell when none comes near the edge; otherwise a layout decides for
// those that do, where kerning may add or take a little.
void LineList::checkNewLines()
{
    if (!isVisible()) return;
    const qreal nearTheEdge = availableWidth() - 2;
    if (widest_ >= nearTheEdge)
        for (int line = checkedLines_; line < lines_.lineCount(); ++line)
            if (sumOfAdvances(lines_.bytesOf(line), asciiAdvance_) >= nearTheEdge && !fitsOnOneLine(lines_.line(line)))
                return turnIntoTextBox();
    checkedLines_ = lines_.lineCount();
    widest_ = 0;
}

void LineList::checkAllLines()
{
    checkedLines_ = 0;
    widest_ = std::numeric_limits<qreal>::infinity();
}

bool LineList::fitsOnOneLine(QStringView line) const
{
    QTextLayout layout(line.toString());
    layOut(layout);
    return layout.lineAt(0).textLength() >= line.size();
}

void LineList::turnIntoTextBox()
{
    if (!light_) return;
    const int top = topLine();
    light_ = false;
    caretBlink_.stop();
    autoScroll_.stop();
    selecting_ = false;
    forgetLineListAccessibility(*this);
    connect(verticalScrollBar(), SIGNAL(actionTriggered(int)), this, SLOT(_q_verticalScrollbarActionTriggered(int)));

    QTextDocument& document = *this->document();
    document.setDefaultFont(font());
    document.setUndoRedoEnabled(false);
    QTextCursor(&document).insertText(lines_.text());
    document.setUndoRedoEnabled(true);
    // The box sets its bar from its document on a resize.
    QResizeEvent same(size(), size());
    QPlainTextEdit::resizeEvent(&same);
    verticalScrollBar()->setValue(top);
    QTextCursor cursor(&document);
    cursor.setPosition(anchor_);
    cursor.setPosition(caret_, QTextCursor::KeepAnchor);
    setTextCursor(cursor);
    lines_ = PackedLines();
    viewport()->update();
}

// --- the view

int LineList::topLine() const { return verticalScrollBar()->value(); }

qreal LineList::margin() const { return document()->documentMargin(); }

qreal LineList::rowTop(int line, int top) const { return (line - top) * lineHeight_ + (top == 0 ? margin() : 0); }

qreal LineList::lineTop(int line) const { return rowTop(line, topLine()); }

qreal LineList::verticalOffset(int top) const { return top == 0 ? -margin() : 0; }

int LineList::lineAtY(qreal y) const
{
    const qreal fromTop = y - (topLine() == 0 ? margin() : 0);
    const int line = topLine() + int(std::floor(fromTop / lineHeight_));
    return std::clamp(line, 0, lines_.lineCount() - 1);
}

qreal LineList::availableWidth() const
{
    const int width = viewport()->width();
    return width > 0 ? width - 2 * margin() : qreal(INT_MAX);
}

void LineList::layOut(QTextLayout& layout) const
{
    layout.setFont(font());
    layout.setTextOption(document()->defaultTextOption());
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setLeadingIncluded(true);
    line.setLineWidth(availableWidth());
    line.setPosition(QPointF(margin(), 0));
    layout.endLayout();
}

void LineList::measureLines()
{
    QTextLayout probe{QString()};
    layOut(probe);
    const QTextLine line = probe.lineAt(0);
    lineHeight_ = line.height() + (line.leading() < 0 ? std::ceil(line.leading()) : 0);
    const QFontMetricsF metrics(font());
    for (char16_t c = 0x20; c < 0x80; ++c) asciiAdvance_[c] = metrics.horizontalAdvance(QChar(c));
    checkAllLines();
}

// The bar as the text box sets it: its value is the first line shown, and its
// end shows the last lines with the document margin under them.
void LineList::showFrom(int top)
{
    QScrollBar& bar = *verticalScrollBar();
    const int count = lines_.lineCount();
    int fromBottom;
    int maximum;
    if (isVisible()) {
        const qreal visible = viewport()->rect().height() - margin() - 1;
        const int fit = visible < margin() ? 0 : int(std::floor((visible - margin()) / lineHeight_));
        fromBottom = std::min(fit, count);
        maximum = count - fromBottom;
    } else {
        const int spacing = fontMetrics().lineSpacing();
        fromBottom = spacing ? viewport()->height() / spacing : 0;
        maximum = count - 1;
    }
    bar.setRange(0, std::max(0, maximum));
    bar.setPageStep(fromBottom);
    bar.setValue(top);
}

// A page as the text box turns it: forward, the first line not wholly in
// view comes to the top, unless the last line is in view already; back, the
// line a view's height above.
std::optional<int> LineList::pageTop(bool forward) const
{
    const int top = topLine();
    const int last = lines_.lineCount() - 1;
    const qreal above = top == 0 ? margin() : 0;
    const qreal height = viewport()->rect().height();
    int line = top;
    qreal filled = 0;
    if (forward) {
        for (;; ++line) {
            const qreal lineBox = lineHeight_ + (line == last ? margin() : 0);
            if (filled + lineBox > height - above) break;
            if (line == last) return std::nullopt;
            filled += lineBox;
        }
        return line;
    }
    while (filled >= -above - height && line > 0) {
        --line;
        filled -= lineHeight_;
    }
    if (filled < -above - height && line + 1 != top) ++line;
    return line;
}

void LineList::turnPage(int action)
{
    const bool forward = action == QAbstractSlider::SliderPageStepAdd;
    if (!forward && action != QAbstractSlider::SliderPageStepSub) return;
    QScrollBar& bar = *verticalScrollBar();
    if (const std::optional<int> top = pageTop(forward)) bar.setSliderPosition(std::min(*top, bar.maximum()));
}

// The box's page keys turn the page, then move the cursor line by line until
// it stands as far down the view as it stood before (at the top of the text,
// the first line; at its end, the last).
int LineList::pagedPosition(bool forward)
{
    ensureCursorVisible();
    const int line = lines_.lineOf(caret_);
    const int top = topLine();
    if (!pageRowValid_) pageRow_ = rowTop(line, top) - verticalOffset(top);
    pageRowValid_ = true;
    qreal row = pageRow_;
    const std::optional<int> newTop = pageTop(forward);
    if (!newTop) row = viewport()->rect().height() + verticalOffset(top);
    if (!forward && top == 0) row = 0;
    if (newTop) verticalScrollBar()->setValue(*newTop);
    const int shown = topLine();
    row += verticalOffset(shown);
    int target = line;
    if (forward) {
        do ++target;
        while (target < lines_.lineCount() && rowTop(target, shown) < row);
        target = std::min(target, lines_.lineCount() - 1);
    } else {
        do --target;
        while (target >= 0 && rowTop(target, shown) > row);
        target = std::max(target, 0);
    }
    return target == line ? caret_ : positionInLine(target, cursorX());
}

// Scrolls as the text box does to bring its cursor into view: when its line
// reaches the bottom, the least scroll that shows it whole; above the view,
// to its line.
void LineList::ensureCursorVisible()
{
    const int line = lines_.lineOf(caret_);
    const int top = topLine();
    const qreal height = viewport()->rect().height();
    if (rowTop(line, top) + lineHeight_ >= height) {
        int first = line + 1 - int(std::floor(height / lineHeight_));
        if (first <= 0) first = rowTop(line, 0) + lineHeight_ <= height ? 0 : 1;
        verticalScrollBar()->setValue(first);
    } else if (line < top) {
        verticalScrollBar()->setValue(line);
    }
}

void LineList::paintEvent(QPaintEvent* event)
{
    if (!light_) return QPlainTextEdit::paintEvent(event);
    QPainter painter(viewport());
    painter.setPen(palette().text().color());
    QRect exposed = event->rect();
    exposed.setRight(std::min(exposed.right(), int(viewport()->width() - margin() + cursorWidth())));

    const QPalette::ColorGroup group = hasFocus() ? QPalette::Active : QPalette::Inactive;
    QTextLayout::FormatRange selected;
    selected.format.setBackground(palette().brush(group, QPalette::Highlight));
    selected.format.setForeground(palette().brush(group, QPalette::HighlightedText));
    const int selectionStart = std::min(caret_, anchor_);
    const int selectionEnd = std::max(caret_, anchor_);

    for (int line = lineAtY(exposed.top()); line < lines_.lineCount(); ++line) {
        const qreal top = lineTop(line);
        if (top > exposed.bottom() || top > viewport()->height()) break;
        QTextLayout layout(lines_.line(line));
        layOut(layout);
        const int start = lines_.lineStart(line);
        const int length = lines_.lineEnd(line) - start + 1; // with its line break
        QList<QTextLayout::FormatRange> selections;
        if (selectionStart - start < length && selectionEnd - start > 0 && selectionEnd > selectionStart) {
            selected.start = selectionStart - start;
            selected.length = selectionEnd - selectionStart;
            selections.append(selected);
        }
        const QPointF offset(0, top);
        layout.draw(&painter, offset, selections, exposed);
        if (caretShown() && caret_ >= start && caret_ < start + length)
            layout.drawCursor(&painter, offset, caret_ - start, cursorWidth());
    }
}

void LineList::scrollContentsBy(int dx, int dy)
{
    if (!light_) return QPlainTextEdit::scrollContentsBy(dx, dy);
    viewport()->update();
}

// The box sets its bar from its empty document on a resize and when shown;
// the list sets it again from its lines.
void LineList::resizeEvent(QResizeEvent* event)
{
    const int top = topLine();
    QPlainTextEdit::resizeEvent(event);
    if (!light_) return;
    if (event->oldSize().width() != event->size().width()) checkAllLines();
    updateViewFrom(top);
}

void LineList::showEvent(QShowEvent* event)
{
    const int top = topLine();
    QPlainTextEdit::showEvent(event);
    if (light_) updateViewFrom(top);
}

void LineList::updateViewFrom(int top)
{
    checkNewLines();
    if (light_) showFrom(top);
}

void LineList::changeEvent(QEvent* event)
{
    const bool fontChange = event->type() == QEvent::FontChange || event->type() == QEvent::ApplicationFontChange;
    if (!light_ || !fontChange) return QPlainTextEdit::changeEvent(event);
    // The document takes the font when it takes the lines.
    const int top = topLine();
    QAbstractScrollArea::changeEvent(event);
    measureLines();
    updateViewFrom(top);
    viewport()->update();
}

// --- the cursor

Flags LineList::flags() const { return textInteractionFlags(); }

bool LineList::caretShown() const
{
    return caretOn_ && hasFocus() && isEnabled() && (flags() & (Qt::TextEditable | Qt::TextSelectableByKeyboard));
}

void LineList::restartCaretBlink()
{
    caretOn_ = true;
    const int flashTime = QApplication::cursorFlashTime();
    if (caretShown() && flashTime > 0)
        caretBlink_.start(flashTime / 2, this);
    else
        caretBlink_.stop();
}

void LineList::setSelection(int anchor, int cursor)
{
    placeCursor(anchor, cursor);
    ensureCursorVisible();
}

void LineList::placeCursor(int anchor, int cursor)
{
    const int oldCaret = caret_;
    const int oldAnchor = anchor_;
    anchor_ = std::clamp(anchor, 0, lines_.size());
    caret_ = std::clamp(cursor, 0, lines_.size());
    cursorMoved(oldCaret, oldAnchor);
}

void LineList::moveCursorTo(int position, bool keepAnchor) { placeCursor(keepAnchor ? anchor_ : position, position); }

// Tells the view, the signals and the screen reader, as the text box does.
void LineList::cursorMoved(int oldCaret, int oldAnchor)
{
    if (caret_ == oldCaret && anchor_ == oldAnchor) return;
    pageRowValid_ = false;
    restartCaretBlink();
    viewport()->update();
    const bool hadSelection = oldCaret != oldAnchor;
    const bool hasSelection = caret_ != anchor_;
    if (hadSelection != hasSelection) emit copyAvailable(hasSelection);
    if (hadSelection != hasSelection || hasSelection) {
        emit selectionChanged();
        announce(QAccessibleTextSelectionEvent(this, anchor_, caret_));
    }
    if (caret_ != oldCaret) {
        emit cursorPositionChanged();
        announce(QAccessibleTextCursorEvent(this, caret_));
    }
}

int LineList::movedPosition(int move, bool select)
{
    const int line = lines_.lineOf(caret_);
    switch (move) {
    case Up:
    case Down: {
        const int target = line + (move == Down ? 1 : -1);
        if (target < 0 || target >= lines_.lineCount()) return caret_;
        return positionInLine(target, cursorX());
    }
    // Selecting up from the first line or down from the last, the box selects to the end.
    case SelectUp:
    case SelectDown: {
        const bool down = move == SelectDown;
        if (line == (down ? lines_.lineCount() - 1 : 0)) return down ? lines_.size() : 0;
        return movedPosition(down ? Down : Up, select);
    }
    case PageUp:
    case PageDown: return pagedPosition(move == PageDown);
    case LineStart: return lines_.lineStart(line);
    case LineEnd: return lines_.lineEnd(line);
    case DocumentStart: return 0;
    case DocumentEnd: return lines_.size();
    default: {
        LineWindow window(lines_, caret_);
        QTextCursor cursor = window.cursorAt(caret_, anchor_);
        cursor.movePosition(QTextCursor::MoveOperation(move), select ? QTextCursor::KeepAnchor : QTextCursor::MoveAnchor);
        return window.inList(cursor.position());
    }
    }
}

qreal LineList::cursorX()
{
    if (preferredX_ < 0) {
        const int line = lines_.lineOf(caret_);
        QTextLayout layout(lines_.line(line));
        layOut(layout);
        preferredX_ = layout.lineAt(0).cursorToX(caret_ - lines_.lineStart(line));
    }
    return preferredX_;
}

int LineList::positionInLine(int line, qreal x) const
{
    QTextLayout layout(lines_.line(line));
    layOut(layout);
    return lines_.lineStart(line) + layout.lineAt(0).xToCursor(x);
}

bool LineList::moveByKey(QKeyEvent* event)
{
    const auto found = std::find_if(std::begin(keyMoves), std::end(keyMoves),
                                    [event](const KeyMove& move) { return event->matches(move.key); });
    if (found == std::end(keyMoves)) return false;
    const bool vertical = found->move == Up || found->move == Down || found->move == SelectUp ||
                          found->move == SelectDown || found->move == PageUp || found->move == PageDown;
    if (!vertical) preferredX_ = -1;
    const qreal keptX = preferredX_;
    const bool paging = found->move == PageUp || found->move == PageDown;
    const int position = movedPosition(found->move, found->select);
    const bool rowKept = pageRowValid_;
    moveCursorTo(position, found->select);
    pageRowValid_ = paging && rowKept;
    if (vertical) preferredX_ = keptX;
    ensureCursorVisible();
    return true;
}

void LineList::keyPressEvent(QKeyEvent* event)
{
    if (!light_) return QPlainTextEdit::keyPressEvent(event);
    if (event == QKeySequence::SelectAll) {
        selectAll();
        offerSelection();
        return event->accept();
    }
    if (event == QKeySequence::Copy) {
        copy();
        return event->accept();
    }
    if ((flags() & Qt::TextEditable) && isEdit(*event)) {
        turnIntoTextBox();
        return QPlainTextEdit::keyPressEvent(event);
    }
    if ((flags() & Qt::TextSelectableByKeyboard) && moveByKey(event)) return event->accept();
    if (flags() & Qt::TextEditable) return event->ignore();
    // Without keyboard selection the box's keys only move its bar.
    QPlainTextEdit::keyPressEvent(event);
}

void LineList::inputMethodEvent(QInputMethodEvent* event)
{
    const bool edits = !event->commitString().isEmpty() || !event->preeditString().isEmpty();
    if (light_ && (flags() & Qt::TextEditable) && edits) turnIntoTextBox();
    if (!light_) return QPlainTextEdit::inputMethodEvent(event);
    event->ignore();
}

// --- the mouse

int LineList::positionAt(QPointF point) const
{
    return positionInLine(lineAtY(point.y()), point.x());
}

QRect LineList::characterRect(int position) const
{
    const int line = lines_.lineOf(std::clamp(position, 0, lines_.size()));
    QTextLayout layout(lines_.line(line));
    layOut(layout);
    const QTextLine row = layout.lineAt(0);
    const int column = position - lines_.lineStart(line);
    const qreal left = row.cursorToX(column);
    const qreal right = column < lines_.lineEnd(line) - lines_.lineStart(line) ? row.cursorToX(column + 1) : left;
    return QRectF(left, lineTop(line), right - left, lineHeight_).toAlignedRect();
}

void LineList::selectUnit(int position, QTextCursor::SelectionType unit)
{
    LineWindow window(lines_, position);
    QTextCursor cursor = window.cursorAt(position, position);
    cursor.select(unit);
    placeCursor(window.inList(cursor.anchor()), window.inList(cursor.position()));
}

void LineList::offerSelection()
{
    QClipboard& clipboard = *QGuiApplication::clipboard();
    if (clipboard.supportsSelection() && caret_ != anchor_) clipboard.setText(selectedText(), QClipboard::Selection);
}

void LineList::mousePressEvent(QMouseEvent* event)
{
    if (!light_) return QPlainTextEdit::mousePressEvent(event);
    if (event->button() != Qt::LeftButton) return event->ignore();
    const QPoint at = event->position().toPoint();
    const int position = positionAt(at);
    preferredX_ = -1;
    if (event->modifiers() & Qt::ShiftModifier) {
        moveCursorTo(position, true);
    } else if (tripleClick_.isActive() &&
               (at - doubleClickAt_).manhattanLength() < QApplication::startDragDistance()) {
        // A triple click takes the line with its line break.
        const int line = lines_.lineOf(position);
        placeCursor(lines_.lineStart(line), line + 1 < lines_.lineCount() ? lines_.lineStart(line + 1) : lines_.size());
    } else {
        moveCursorTo(position, false);
    }
    tripleClick_.stop();
    selecting_ = true;
    event->accept();
}

void LineList::mouseMoveEvent(QMouseEvent* event)
{
    if (!light_) return QPlainTextEdit::mouseMoveEvent(event);
    if (!selecting_ || !(event->buttons() & Qt::LeftButton)) return event->ignore();
    lastDrag_ = event->position().toPoint();
    const bool outside = lastDrag_.y() < 0 || lastDrag_.y() > viewport()->height();
    if (outside && !autoScroll_.isActive()) autoScroll_.start(100, this);
    if (!outside) autoScroll_.stop();
    moveCursorTo(positionAt(lastDrag_), true);
    event->accept();
}

void LineList::mouseReleaseEvent(QMouseEvent* event)
{
    if (!light_) return QPlainTextEdit::mouseReleaseEvent(event);
    const bool middlePaste = event->button() == Qt::MiddleButton && (flags() & Qt::TextEditable) &&
                             QGuiApplication::clipboard()->supportsSelection();
    if (middlePaste) {
        turnIntoTextBox();
        return QPlainTextEdit::mouseReleaseEvent(event);
    }
    if (event->button() != Qt::LeftButton) return event->ignore();
    autoScroll_.stop();
    selecting_ = false;
    offerSelection();
    event->accept();
}

void LineList::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (!light_) return QPlainTextEdit::mouseDoubleClickEvent(event);
    if (event->button() != Qt::LeftButton) return event->ignore();
    doubleClickAt_ = event->position().toPoint();
    selectUnit(positionAt(doubleClickAt_), QTextCursor::WordUnderCursor);
    tripleClick_.start(QApplication::doubleClickInterval(), this);
    selecting_ = true;
    event->accept();
}

void LineList::timerEvent(QTimerEvent* event)
{
    if (event->timerId() == caretBlink_.timerId()) {
        caretOn_ = !caretOn_;
        viewport()->update();
    } else if (event->timerId() == autoScroll_.timerId()) {
        verticalScrollBar()->triggerAction(lastDrag_.y() < 0 ? QAbstractSlider::SliderSingleStepSub
                                                             : QAbstractSlider::SliderSingleStepAdd);
        moveCursorTo(positionAt(lastDrag_), true);
    } else if (event->timerId() == tripleClick_.timerId()) {
        tripleClick_.stop();
    } else {
        QPlainTextEdit::timerEvent(event);
    }
}

void LineList::focusInEvent(QFocusEvent* event)
{
    QPlainTextEdit::focusInEvent(event);
    if (!light_) return;
    restartCaretBlink();
    viewport()->update();
}

void LineList::focusOutEvent(QFocusEvent* event)
{
    QPlainTextEdit::focusOutEvent(event);
    if (!light_) return;
    caretBlink_.stop();
    viewport()->update();
}

// --- the menu and drops

// The box's own menu, its texts and shortcuts as they are, its actions on
// the list's lines; those that change the text hand the lines over first.
void LineList::contextMenuEvent(QContextMenuEvent* event)
{
    if (!light_) return QPlainTextEdit::contextMenuEvent(event);
    QMenu* menu = createStandardContextMenu(event->pos());
    if (!menu) return;
    menu->setAttribute(Qt::WA_DeleteOnClose);
    const bool hasSelection = caret_ != anchor_;
    const auto redirect = [menu](const char* name, bool enabled, auto action) {
        if (QAction* item = menu->findChild<QAction*>(name)) {
            QObject::disconnect(item, &QAction::triggered, nullptr, nullptr);
            QObject::connect(item, &QAction::triggered, item, action);
            item->setEnabled(enabled);
        }
    };
    redirect("edit-copy", hasSelection, [this] { copy(); });
    redirect("select-all", lines_.size() > 0, [this] { selectAll(); });
    redirect("edit-cut", hasSelection, [this] {
        turnIntoTextBox();
        cut();
    });
    redirect("edit-delete", hasSelection, [this] {
        turnIntoTextBox();
        textCursor().removeSelectedText();
    });
    redirect("edit-paste", canPaste(), [this] {
        turnIntoTextBox();
        paste();
    });
    menu->popup(event->globalPos());
}

void LineList::dragEnterEvent(QDragEnterEvent* event)
{
    if (!light_) return QPlainTextEdit::dragEnterEvent(event);
    weighDrop(*event);
}

void LineList::dragMoveEvent(QDragMoveEvent* event)
{
    if (!light_) return QPlainTextEdit::dragMoveEvent(event);
    weighDrop(*event);
}

// Text may be dropped where it may be typed; the drop hands the lines over.
void LineList::weighDrop(QDragMoveEvent& event)
{
    if ((flags() & Qt::TextEditable) && canInsertFromMimeData(event.mimeData()))
        event.acceptProposedAction();
    else
        event.ignore();
}

void LineList::dropEvent(QDropEvent* event)
{
    if (light_ && (flags() & Qt::TextEditable)) turnIntoTextBox();
    if (!light_) return QPlainTextEdit::dropEvent(event);
    event->ignore();
}

} // namespace qtdisplay
