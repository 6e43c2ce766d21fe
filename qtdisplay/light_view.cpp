#include "qtdisplay/light_view.hpp"

#include "qtdisplay/line_window.hpp"

#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QPainter>
#include <QPlainTextDocumentLayout>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextLayout>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <variant>

namespace qtdisplay {
namespace {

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

// Advances in 64ths of a pixel, each rounded up, so that a line's sum is
// never below its width; any byte but printable ASCII counts as more than a
// list is wide, whatever the line's length (under 2^31 bytes).
constexpr int unitsPerPixel = 64;
constexpr std::int64_t notPrintable = std::int64_t(1) << 31;

std::int64_t sumOfAdvances(std::string_view line, const std::array<std::int64_t, 0x100>& advance)
{
    std::int64_t sum = 0;
    for (const char c : line) sum += advance[static_cast<unsigned char>(c)];
    return sum;
}

// The width just below which a line's sum of advances fits on one row for sure.
std::int64_t inUnits(qreal pixels) { return std::int64_t(std::floor(pixels * unitsPerPixel)); }

// An entry of the box's menu is known by the shortcut it shows.
bool entryOf(const QAction& entry, QKeySequence::StandardKey key)
{
    return entry.text().section(u'\t', 1) == QKeySequence(key).toString(QKeySequence::NativeText);
}

} // namespace

LightView::LightView(QPlainTextEdit& box, QWidget* parent) : QAbstractScrollArea(parent), box_(box)
{
    connect(verticalScrollBar(), &QAbstractSlider::actionTriggered, this, &LightView::turnPage);
    viewport()->setCursor(box.viewport()->cursor());
    viewport()->setAcceptDrops(true);
    measureLines();
}

bool LightView::setText(QStringView text)
{
    const int oldCaret = caret_;
    const int oldAnchor = anchor_;
    if (!lines_.setText(text)) return false;
    caret_ = anchor_ = 0;
    preferredX_ = -1;
    checkedLines_ = 0;
    widest_ = 0;
    for (int line = 0; line < lines_.lineCount(); ++line)
        widest_ = std::max(widest_, sumOfAdvances(lines_.bytesOf(line), asciiAdvance_));
    cursorMoved(oldCaret, oldAnchor);
    return true;
}

bool LightView::append(std::string_view utf8Line)
{
    const int end = lines_.size();
    const std::int64_t width = sumOfAdvances(utf8Line, asciiAdvance_);
    if (width < notPrintable)
        lines_.appendPrintable(utf8Line);
    else if (!lines_.append(utf8Line))
        return false;
    // A cursor at the end stays at the end, as a text cursor does when text goes in where it stands.
    if (caret_ == end) caret_ = lines_.size();
    if (anchor_ == end) anchor_ = lines_.size();
    widest_ = std::max(widest_, width);
    return true;
}

void LightView::clear()
{
    const int oldCaret = caret_;
    const int oldAnchor = anchor_;
    lines_.clear(); // its room kept for the next command's lines, as many again
    caret_ = anchor_ = 0;
    checkedLines_ = 0;
    widest_ = 0;
    cursorMoved(oldCaret, oldAnchor);
    viewport()->update();
}

// The lines of a command reach the view in one go: the bar and the check
// that each fits on a line cost once, not per line.
void LightView::showLines()
{
    checkNewLines();
    showFrom(topLine());
    viewport()->update();
}

void LightView::handOver(QWidget& receiver, QEvent& event)
{
    emit handOverAsked();
    if (&receiver == &box_)
        static_cast<QObject&>(box_).event(&event); // not passed on to the list, which passes keys here
    else
        QCoreApplication::sendEvent(&receiver, &event);
}

// A line wider than the list would wrap in the text box; the list keeps one
// row a line, so it hands its lines over. The sums of advances of the lines
// added tell when none comes near the edge; otherwise a layout decides for
// those that do, where kerning may add or take a little.
void LightView::checkNewLines()
{
    if (!isVisible()) return;
    if (someLineWraps(checkedLines_)) return emit handOverAsked();
    checkedLines_ = lines_.lineCount();
    widest_ = 0;
}

bool LightView::someLineWraps(int from) const
{
    const std::int64_t nearTheEdge = inUnits(availableWidth() - 2);
    if (widest_ < nearTheEdge) return false;
    for (int line = from; line < lines_.lineCount(); ++line)
        if (sumOfAdvances(lines_.bytesOf(line), asciiAdvance_) >= nearTheEdge && !fitsOnOneLine(lines_.line(line)))
            return true;
    return false;
}

void LightView::checkAllLines()
{
    checkedLines_ = 0;
    widest_ = std::numeric_limits<std::int64_t>::max();
}

bool LightView::fitsOnOneLine(QStringView line) const
{
    QTextLayout layout(line.toString());
    layOut(layout);
    return layout.lineAt(0).textLength() >= line.size();
}

// --- the view

int LightView::topLine() const { return verticalScrollBar()->value(); }

void LightView::setTopLine(int line) { verticalScrollBar()->setValue(line); }

qreal LightView::margin() const { return box_.document()->documentMargin(); }

qreal LightView::rowTop(int line, int top) const { return (line - top) * lineHeight_ + (top == 0 ? margin() : 0); }

qreal LightView::lineTop(int line) const { return rowTop(line, topLine()); }

qreal LightView::verticalOffset(int top) const { return top == 0 ? -margin() : 0; }

int LightView::lineAtY(qreal y) const
{
    const qreal fromTop = y - (topLine() == 0 ? margin() : 0);
    const int line = topLine() + int(std::floor(fromTop / lineHeight_));
    return std::clamp(line, 0, lines_.lineCount() - 1);
}

qreal LightView::availableWidth() const
{
    const int width = viewport()->width();
    return width > 0 ? width - 2 * margin() : qreal(INT_MAX);
}

void LightView::layOut(QTextLayout& layout) const
{
    layout.setFont(font());
    layout.setTextOption(box_.document()->defaultTextOption());
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setLeadingIncluded(true);
    line.setLineWidth(availableWidth());
    line.setPosition(QPointF(margin(), 0));
    layout.endLayout();
}

void LightView::measureLines()
{
    QTextLayout probe{QString()};
    layOut(probe);
    const QTextLine line = probe.lineAt(0);
    lineHeight_ = line.height() + (line.leading() < 0 ? std::ceil(line.leading()) : 0);
    const QFontMetricsF metrics(font());
    asciiAdvance_.fill(notPrintable);
    for (char16_t c = 0x20; c < 0x80; ++c)
        asciiAdvance_[c] = std::int64_t(std::ceil(metrics.horizontalAdvance(QChar(c)) * unitsPerPixel));
    checkAllLines();
}

// The bar as the text box sets it: its value is the first line shown, and its
// end shows the last lines with the document margin under them.
void LightView::showFrom(int top)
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
std::optional<int> LightView::pageTop(bool forward) const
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

void LightView::turnPage(int action)
{
    const bool forward = action == QAbstractSlider::SliderPageStepAdd;
    if (!forward && action != QAbstractSlider::SliderPageStepSub) return;
    QScrollBar& bar = *verticalScrollBar();
    if (const std::optional<int> top = pageTop(forward)) bar.setSliderPosition(std::min(*top, bar.maximum()));
}

// The box's page keys turn the page, then move the cursor line by line until
// it stands as far down the view as it stood before (at the top of the text,
// the first line; at its end, the last).
int LightView::pagedPosition(bool forward)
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
void LightView::ensureCursorVisible()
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

void LightView::paintEvent(QPaintEvent* event)
{
    QPainter painter(viewport());
    painter.setPen(palette().text().color());
    QRect exposed = event->rect();
    exposed.setRight(std::min(exposed.right(), int(viewport()->width() - margin() + box_.cursorWidth())));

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
            layout.drawCursor(&painter, offset, caret_ - start, box_.cursorWidth());
    }
}

void LightView::scrollContentsBy(int, int) { viewport()->update(); }

void LightView::resizeEvent(QResizeEvent* event)
{
    const int top = topLine();
    QAbstractScrollArea::resizeEvent(event);
    if (event->oldSize().width() != event->size().width()) checkAllLines();
    updateViewFrom(top);
}

void LightView::showEvent(QShowEvent* event)
{
    const int top = topLine();
    QAbstractScrollArea::showEvent(event);
    updateViewFrom(top);
}

void LightView::updateViewFrom(int top)
{
    checkNewLines();
    showFrom(top);
}

void LightView::changeEvent(QEvent* event)
{
    QAbstractScrollArea::changeEvent(event);
    if (event->type() != QEvent::FontChange && event->type() != QEvent::ApplicationFontChange) return;
    const int top = topLine();
    measureLines();
    updateViewFrom(top);
    viewport()->update();
}

// --- the cursor

Qt::TextInteractionFlags LightView::flags() const { return box_.textInteractionFlags(); }

bool LightView::caretShown() const
{
    return caretOn_ && hasFocus() && isEnabled() && (flags() & (Qt::TextEditable | Qt::TextSelectableByKeyboard));
}

// Where the caret is drawn, and a pixel either side for the antialiasing of
// a caret between pixels.
QRect LightView::caretRect() const
{
    const QRect character = characterRect(caret_);
    return QRect(character.left() - 1, character.top(), box_.cursorWidth() + 2, character.height());
}

void LightView::restartCaretBlink()
{
    caretOn_ = true;
    const int flashTime = QApplication::cursorFlashTime();
    if (caretShown() && flashTime > 0)
        caretBlink_.start(flashTime / 2, this);
    else
        caretBlink_.stop();
}

void LightView::setSelection(int anchor, int cursor)
{
    placeCursor(anchor, cursor);
    ensureCursorVisible();
}

void LightView::placeCursor(int anchor, int cursor)
{
    const int oldCaret = caret_;
    const int oldAnchor = anchor_;
    anchor_ = std::clamp(anchor, 0, lines_.size());
    caret_ = std::clamp(cursor, 0, lines_.size());
    cursorMoved(oldCaret, oldAnchor);
}

void LightView::moveCursorTo(int position, bool keepAnchor) { placeCursor(keepAnchor ? anchor_ : position, position); }

// Tells the view and the signals, as the text box does.
void LightView::cursorMoved(int oldCaret, int oldAnchor)
{
    if (caret_ == oldCaret && anchor_ == oldAnchor) return;
    pageRowValid_ = false;
    restartCaretBlink();
    viewport()->update();
    const bool hadSelection = oldCaret != oldAnchor;
    const bool hasSelection = caret_ != anchor_;
    if (hadSelection != hasSelection) emit copyAvailable(hasSelection);
    if (hadSelection != hasSelection || hasSelection) emit selectionChanged();
    if (caret_ != oldCaret) emit cursorPositionChanged();
}

void LightView::moveCursor(QTextCursor::MoveOperation operation, QTextCursor::MoveMode mode)
{
    const bool select = mode == QTextCursor::KeepAnchor;
    int position = 0;
    if (operation == QTextCursor::End)
        position = lines_.size();
    else if (operation != QTextCursor::Start)
        position = movedPosition(operation, select);
    placeCursor(select ? anchor_ : position, position);
    ensureCursorVisible();
}

QString LightView::selectedText() const
{
    const int start = std::min(caret_, anchor_);
    return asPlainText(lines_.text(start, std::max(caret_, anchor_)));
}

QString LightView::textRange(int start, int end) const
{
    if (start > end) std::swap(start, end);
    return lines_.text(start, end);
}

void LightView::copy()
{
    if (caret_ != anchor_) QGuiApplication::clipboard()->setText(selectedText());
}

void LightView::selectAll() { placeCursor(0, lines_.size()); }

int LightView::movedPosition(Move move)
{
    const int line = lines_.lineOf(caret_);
    switch (move) {
    case Move::Up:
    case Move::Down: {
        const int target = line + (move == Move::Down ? 1 : -1);
        if (target < 0 || target >= lines_.lineCount()) return caret_;
        return positionInLine(target, cursorX());
    }
    // Selecting up from the first line or down from the last, the box selects to the end.
    case Move::SelectUp:
    case Move::SelectDown: {
        const bool down = move == Move::SelectDown;
        if (line == (down ? lines_.lineCount() - 1 : 0)) return down ? lines_.size() : 0;
        return movedPosition(down ? Move::Down : Move::Up);
    }
    case Move::PageUp:
    case Move::PageDown: return pagedPosition(move == Move::PageDown);
    case Move::LineStart: return lines_.lineStart(line);
    case Move::LineEnd: return lines_.lineEnd(line);
    case Move::DocumentStart: return 0;
    case Move::DocumentEnd: return lines_.size();
    }
    return caret_;
}

// Characters and words as Qt's text cursor finds them around the cursor.
int LightView::movedPosition(QTextCursor::MoveOperation move, bool select)
{
    LineWindow window(lines_, caret_);
    QTextCursor cursor = window.cursorAt(caret_, anchor_);
    cursor.movePosition(move, select ? QTextCursor::KeepAnchor : QTextCursor::MoveAnchor);
    return window.inList(cursor.position());
}

qreal LightView::cursorX()
{
    if (preferredX_ < 0) {
        const int line = lines_.lineOf(caret_);
        QTextLayout layout(lines_.line(line));
        layOut(layout);
        preferredX_ = layout.lineAt(0).cursorToX(caret_ - lines_.lineStart(line));
    }
    return preferredX_;
}

int LightView::positionInLine(int line, qreal x) const
{
    QTextLayout layout(lines_.line(line));
    layOut(layout);
    return lines_.lineStart(line) + layout.lineAt(0).xToCursor(x);
}

// The cursor moves the text box takes from the keyboard: characters and
// words by Qt's text cursor, lines and pages by the view.
const LightView::KeyMove* LightView::moveOf(const QKeyEvent& event)
{
    static const KeyMove moves[] = {
        {QKeySequence::MoveToNextChar, QTextCursor::Right, false},
        {QKeySequence::MoveToPreviousChar, QTextCursor::Left, false},
        {QKeySequence::SelectNextChar, QTextCursor::Right, true},
        {QKeySequence::SelectPreviousChar, QTextCursor::Left, true},
        {QKeySequence::MoveToNextWord, QTextCursor::WordRight, false},
        {QKeySequence::MoveToPreviousWord, QTextCursor::WordLeft, false},
        {QKeySequence::SelectNextWord, QTextCursor::WordRight, true},
        {QKeySequence::SelectPreviousWord, QTextCursor::WordLeft, true},
        {QKeySequence::MoveToNextLine, Move::Down, false},
        {QKeySequence::MoveToPreviousLine, Move::Up, false},
        {QKeySequence::SelectNextLine, Move::SelectDown, true},
        {QKeySequence::SelectPreviousLine, Move::SelectUp, true},
        {QKeySequence::MoveToNextPage, Move::PageDown, false},
        {QKeySequence::MoveToPreviousPage, Move::PageUp, false},
        {QKeySequence::SelectNextPage, Move::PageDown, true},
        {QKeySequence::SelectPreviousPage, Move::PageUp, true},
        {QKeySequence::MoveToStartOfLine, Move::LineStart, false},
        {QKeySequence::MoveToEndOfLine, Move::LineEnd, false},
        {QKeySequence::SelectStartOfLine, Move::LineStart, true},
        {QKeySequence::SelectEndOfLine, Move::LineEnd, true},
        {QKeySequence::MoveToStartOfBlock, Move::LineStart, false},
        {QKeySequence::MoveToEndOfBlock, Move::LineEnd, false},
        {QKeySequence::SelectStartOfBlock, Move::LineStart, true},
        {QKeySequence::SelectEndOfBlock, Move::LineEnd, true},
        {QKeySequence::MoveToStartOfDocument, Move::DocumentStart, false},
        {QKeySequence::MoveToEndOfDocument, Move::DocumentEnd, false},
        {QKeySequence::SelectStartOfDocument, Move::DocumentStart, true},
        {QKeySequence::SelectEndOfDocument, Move::DocumentEnd, true},
    };
    const auto found =
        std::find_if(std::begin(moves), std::end(moves), [&event](const KeyMove& move) { return event.matches(move.key); });
    return found == std::end(moves) ? nullptr : found;
}

bool LightView::moveByKey(QKeyEvent* event)
{
    const KeyMove* found = moveOf(*event);
    if (!found) return false;
    const auto* move = std::get_if<Move>(&found->step);
    const bool vertical = move && *move <= Move::PageDown;
    const bool paging = move && (*move == Move::PageUp || *move == Move::PageDown);
    if (!vertical) preferredX_ = -1;
    const qreal keptX = preferredX_;
    const int position = move ? movedPosition(*move)
                              : movedPosition(std::get<QTextCursor::MoveOperation>(found->step), found->select);
    const bool rowKept = pageRowValid_;
    moveCursorTo(position, found->select);
    pageRowValid_ = paging && rowKept;
    if (vertical) preferredX_ = keptX;
    ensureCursorVisible();
    return true;
}

// Without keyboard selection the box's keys only move its bar: space a page,
// Home and End to the ends, the arrows and page keys as a scroll area's.
bool LightView::scrollByKey(QKeyEvent* event)
{
    QScrollBar& bar = *verticalScrollBar();
    if (event->key() == Qt::Key_Space)
        bar.triggerAction(event->modifiers() & Qt::ShiftModifier ? QAbstractSlider::SliderPageStepSub
                                                                 : QAbstractSlider::SliderPageStepAdd);
    else if (event->modifiers() == Qt::NoModifier && event->key() == Qt::Key_Home)
        bar.triggerAction(QAbstractSlider::SliderToMinimum);
    else if (event->modifiers() == Qt::NoModifier && event->key() == Qt::Key_End)
        bar.triggerAction(QAbstractSlider::SliderToMaximum);
    else
        return false;
    return true;
}

// The keys the view takes come to it before any shortcut of the window, as
// they come to the box.
bool LightView::event(QEvent* event)
{
    if (event->type() != QEvent::ShortcutOverride) return QAbstractScrollArea::event(event);
    auto& key = static_cast<QKeyEvent&>(*event);
    const bool taken = key.matches(QKeySequence::Copy) || key.matches(QKeySequence::SelectAll) ||
                       ((flags() & Qt::TextEditable) && isEdit(key)) ||
                       ((flags() & Qt::TextSelectableByKeyboard) && moveOf(key));
    key.setAccepted(taken);
    return true;
}

bool LightView::focusNextPrevChild(bool next)
{
    // Tab is typed into a list the user may type into, as into the box.
    if (!box_.tabChangesFocus() && (flags() & Qt::TextEditable)) return false;
    return QAbstractScrollArea::focusNextPrevChild(next);
}

void LightView::keyPressEvent(QKeyEvent* event)
{
    if (event == QKeySequence::SelectAll) {
        selectAll();
        offerSelection();
        return event->accept();
    }
    if (event == QKeySequence::Copy) {
        copy();
        return event->accept();
    }
    if ((flags() & Qt::TextEditable) && isEdit(*event)) return handOver(box_, *event);
    if ((flags() & Qt::TextSelectableByKeyboard) && moveByKey(event)) return event->accept();
    if (flags() & Qt::TextEditable) return event->ignore();
    if (scrollByKey(event)) return event->accept();
    QAbstractScrollArea::keyPressEvent(event);
}

void LightView::inputMethodEvent(QInputMethodEvent* event)
{
    const bool edits = !event->commitString().isEmpty() || !event->preeditString().isEmpty();
    if ((flags() & Qt::TextEditable) && edits) return handOver(box_, *event);
    event->ignore();
}

// --- the mouse

int LightView::positionAt(QPointF point) const { return positionInLine(lineAtY(point.y()), point.x()); }

QRect LightView::characterRect(int position) const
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

void LightView::selectUnit(int position, QTextCursor::SelectionType unit)
{
    LineWindow window(lines_, position);
    QTextCursor cursor = window.cursorAt(position, position);
    cursor.select(unit);
    placeCursor(window.inList(cursor.anchor()), window.inList(cursor.position()));
}

void LightView::offerSelection()
{
    QClipboard& clipboard = *QGuiApplication::clipboard();
    if (clipboard.supportsSelection() && caret_ != anchor_) clipboard.setText(selectedText(), QClipboard::Selection);
}

void LightView::mousePressEvent(QMouseEvent* event)
{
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

void LightView::mouseMoveEvent(QMouseEvent* event)
{
    if (!selecting_ || !(event->buttons() & Qt::LeftButton)) return event->ignore();
    lastDrag_ = event->position().toPoint();
    const bool outside = lastDrag_.y() < 0 || lastDrag_.y() > viewport()->height();
    if (outside && !autoScroll_.isActive()) autoScroll_.start(100, this);
    if (!outside) autoScroll_.stop();
    moveCursorTo(positionAt(lastDrag_), true);
    event->accept();
}

void LightView::mouseReleaseEvent(QMouseEvent* event)
{
    const bool middlePaste = event->button() == Qt::MiddleButton && (flags() & Qt::TextEditable) &&
                             QGuiApplication::clipboard()->supportsSelection();
    if (middlePaste) return handOver(*box_.viewport(), *event);
    if (event->button() != Qt::LeftButton) return event->ignore();
    autoScroll_.stop();
    selecting_ = false;
    offerSelection();
    event->accept();
}

void LightView::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) return event->ignore();
    doubleClickAt_ = event->position().toPoint();
    selectUnit(positionAt(doubleClickAt_), QTextCursor::WordUnderCursor);
    tripleClick_.start(QApplication::doubleClickInterval(), this);
    selecting_ = true;
    event->accept();
}

// In a list the user may not type into, the wheel with Control zooms: the box
// takes the new size, and the view its font.
void LightView::wheelEvent(QWheelEvent* event)
{
    if ((flags() & Qt::TextEditable) || !(event->modifiers() & Qt::ControlModifier))
        return QAbstractScrollArea::wheelEvent(event);
    QCoreApplication::sendEvent(box_.viewport(), event);
    setFont(box_.font());
}

void LightView::timerEvent(QTimerEvent* event)
{
    if (event->timerId() == caretBlink_.timerId()) {
        caretOn_ = !caretOn_;
        viewport()->update(caretRect());
    } else if (event->timerId() == autoScroll_.timerId()) {
        verticalScrollBar()->triggerAction(lastDrag_.y() < 0 ? QAbstractSlider::SliderSingleStepSub
                                                             : QAbstractSlider::SliderSingleStepAdd);
        moveCursorTo(positionAt(lastDrag_), true);
    } else if (event->timerId() == tripleClick_.timerId()) {
        tripleClick_.stop();
    } else {
        QAbstractScrollArea::timerEvent(event);
    }
}

void LightView::focusInEvent(QFocusEvent* event)
{
    QAbstractScrollArea::focusInEvent(event);
    restartCaretBlink();
    viewport()->update();
}

void LightView::focusOutEvent(QFocusEvent* event)
{
    QAbstractScrollArea::focusOutEvent(event);
    caretBlink_.stop();
    viewport()->update();
}

// --- the menu and drops

// The box's own menu, made by a box in the view's state (text or none, a
// selection or none), so that its entries read and are offered as the box's.
// Copy and select all act on the lines; every other entry hands the lines
// over and is chosen again from the box's menu, where it acts on them.
void LightView::contextMenuEvent(QContextMenuEvent* event)
{
    QTextDocument text;
    text.setDocumentLayout(new QPlainTextDocumentLayout(&text));
    text.setUndoRedoEnabled(false); // nothing done to undo
    if (lines_.size() > 0) QTextCursor(&text).insertText(QStringLiteral("x"));
    QPlainTextEdit standIn;
    standIn.setTextInteractionFlags(flags());
    standIn.setDocument(&text);
    if (caret_ != anchor_) standIn.selectAll();
    QMenu* menu = standIn.createStandardContextMenu();
    menu->setParent(this, menu->windowFlags()); // the stand-in made it its own
    menu->setAttribute(Qt::WA_DeleteOnClose);
    for (QAction* entry : menu->actions()) {
        if (entry->isSeparator()) continue;
        disconnect(entry, &QAction::triggered, nullptr, nullptr);
        if (entryOf(*entry, QKeySequence::Copy)) {
            connect(entry, &QAction::triggered, this, &LightView::copy);
        } else if (entryOf(*entry, QKeySequence::SelectAll)) {
            connect(entry, &QAction::triggered, this, &LightView::selectAll);
        } else {
            connect(entry, &QAction::triggered, this, [this, chosen = entry->text()] {
                emit handOverAsked();
                const std::unique_ptr<QMenu> boxMenu(box_.createStandardContextMenu());
                for (QAction* same : boxMenu->actions())
                    if (same->text() == chosen) return same->trigger();
            });
        }
    }
    menu->popup(event->globalPos());
}

// Text may be dropped where it may be typed, as the box weighs it; the drop
// hands the lines over.
void LightView::dragEnterEvent(QDragEnterEvent* event)
{
    if (!(flags() & Qt::TextEditable)) return event->ignore();
    QCoreApplication::sendEvent(box_.viewport(), event);
}

void LightView::dragMoveEvent(QDragMoveEvent* event)
{
    if (!(flags() & Qt::TextEditable)) return event->ignore();
    QCoreApplication::sendEvent(box_.viewport(), event);
}

void LightView::dragLeaveEvent(QDragLeaveEvent* event) { QCoreApplication::sendEvent(box_.viewport(), event); }

void LightView::dropEvent(QDropEvent* event)
{
    if (!(flags() & Qt::TextEditable)) return event->ignore();
    handOver(*box_.viewport(), *event);
}

} // namespace qtdisplay
