#include "qtdisplay/line_list.hpp"

#include "qtdisplay/light_view.hpp"

#include <QAccessible>
#include <QPlainTextDocumentLayout>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocumentFragment>

#include <algorithm>
#include <type_traits>

namespace qtdisplay {
namespace {

void announce(QAccessibleEvent&& event)
{
    if (QAccessible::isActive()) QAccessible::updateAccessibility(&event);
}

// A document the box can show, without undo history for the text it starts with.
QTextDocument* plainDocument(const QString& text, const QFont& font, QObject* owner)
{
    auto* document = new QTextDocument(owner);
    document->setDocumentLayout(new QPlainTextDocumentLayout(document));
    document->setDefaultFont(font);
    document->setUndoRedoEnabled(false);
    if (!text.isEmpty()) QTextCursor(document).insertText(text);
    document->setUndoRedoEnabled(true);
    return document;
}

// Keys and focus go on as if to the view itself; a key it ignores goes no
// further than the list's own parents.
void pass(QAbstractScrollArea& view, QEvent& event) { static_cast<QObject&>(view).event(&event); }

} // namespace

LineList::LineList(QWidget* parent) : QWidget(parent), box_(new QPlainTextEdit(this))
{
    installListAccessibility();
    light_ = new LightView(*box_, this);
    box_->hide();
    for (QWidget* view : {static_cast<QWidget*>(light_), static_cast<QWidget*>(box_)}) view->setFocusProxy(this);
    setFocusPolicy(box_->focusPolicy());
    setAttribute(Qt::WA_InputMethodEnabled, box_->testAttribute(Qt::WA_InputMethodEnabled));

    connect(light_, &LightView::handOverAsked, this, [this] { turnIntoTextBox(); });
    // The cursor and the selection of the view holding the lines are the list's.
    const auto follow = [this](auto* view, bool light) {
        using View = std::remove_pointer_t<decltype(view)>;
        const auto holding = [this, light] { return holdsItsLines_ == light; };
        connect(view, &View::cursorPositionChanged, this, [this, holding] {
            if (holding()) announceCursor();
        });
        connect(view, &View::selectionChanged, this, [this, holding] {
            if (holding()) announceSelection();
        });
        connect(view, &View::copyAvailable, this, [this, holding](bool available) {
            if (holding()) emit copyAvailable(available);
        });
    };
    follow(light_, true);
    follow(box_, false);
}

QString LineList::toPlainText() const
{
    // Lines not yet handed to the box are its text all the same.
    if (!holdsItsLines_) return box_->toPlainText() + pendingForBox_;
    return light_->textRange(0, light_->lines().size()).replace(QChar::Nbsp, u' ');
}

// New text leaves nothing typed: the light view takes it if it can.
void LineList::setPlainText(const QString& text)
{
    pendingForBox_.clear();
    if (!light_->setText(text)) {
        turnIntoTextBox();
        return box_->setPlainText(text);
    }
    turnLight();
    announcedUpTo_ = light_->lines().size();
    flush();
}

bool LineList::isReadOnly() const { return box_->isReadOnly(); }

void LineList::setReadOnly(bool readOnly)
{
    box_->setReadOnly(readOnly);
    setAttribute(Qt::WA_InputMethodEnabled, box_->testAttribute(Qt::WA_InputMethodEnabled));
    light_->viewport()->setCursor(box_->viewport()->cursor());
    light_->viewport()->update();
}

Qt::ScrollBarPolicy LineList::verticalScrollBarPolicy() const { return box_->verticalScrollBarPolicy(); }

void LineList::setVerticalScrollBarPolicy(Qt::ScrollBarPolicy policy)
{
    light_->setVerticalScrollBarPolicy(policy);
    box_->setVerticalScrollBarPolicy(policy);
}

QFrame::Shape LineList::frameShape() const { return box_->frameShape(); }

void LineList::setFrameShape(QFrame::Shape shape)
{
    light_->setFrameShape(shape);
    box_->setFrameShape(shape);
}

int LineList::lineCount() const
{
    if (holdsItsLines_) return light_->lines().lineCount();
    // Each pending line ends with a line break that starts the next.
    return box_->blockCount() + int(pendingForBox_.count(u'\n'));
}

void LineList::appendLine(std::string_view utf8Line)
{
    if (!holdsItsLines_ && pendingForBox_.isEmpty()) takeLinesBack();
    if (holdsItsLines_) {
        if (light_->append(utf8Line)) return scheduleViewUpdate();
        turnIntoTextBox();
    }
    if (pendingForBox_.isEmpty() && endsInUnbrokenLine()) pendingForBox_ += u'\n';
    pendingForBox_ += QString::fromUtf8(utf8Line.data(), qsizetype(utf8Line.size()));
    pendingForBox_ += u'\n';
    scheduleViewUpdate();
}

// Cleared, nothing typed is left: the list is light again.
void LineList::clearLines()
{
    const QString removed = QAccessible::isActive() ? toPlainText() : QString();
    pendingForBox_.clear();
    light_->clear();
    turnLight();
    announcedUpTo_ = 0;
    if (!removed.isEmpty()) announce(QAccessibleTextRemoveEvent(this, 0, removed));
    scheduleViewUpdate();
}

// The user may have typed a last line without a line break; only the last
// block tells.
bool LineList::endsInUnbrokenLine() const
{
    const QString last = box_->document()->lastBlock().text();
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
    if (!holdsItsLines_) return flushToBox();
    light_->showLines();
    if (!holdsItsLines_) return;
    const int size = light_->lines().size();
    if (QAccessible::isActive() && announcedUpTo_ < size)
        announce(QAccessibleTextInsertEvent(this, announcedUpTo_, light_->textRange(announcedUpTo_, size)));
    announcedUpTo_ = size;
}

// A command's lines go into the box in one edit at the end, without undo
// history, as the lists were filled before they held their lines themselves.
void LineList::flushToBox()
{
    if (pendingForBox_.isEmpty()) return;
    QTextDocument& document = *box_->document();
    document.setUndoRedoEnabled(false);
    QTextCursor edit(&document);
    edit.movePosition(QTextCursor::End);
    edit.insertText(pendingForBox_);
    document.setUndoRedoEnabled(true);
    pendingForBox_.clear();
}

// The box takes the lines in a document of its own, made before it is shown,
// so that a screen reader hears of no text going in: the text is the same.
QPlainTextEdit& LineList::turnIntoTextBox()
{
    if (!holdsItsLines_) return *box_;
    LightView& light = *light_;
    QTextDocument* document = plainDocument(light.textRange(0, light.lines().size()), box_->font(), box_);
    const int top = light.topLine();
    showInstead(light, *box_);
    giveBoxTheDocument(document);
    box_->verticalScrollBar()->setValue(top);
    QTextCursor cursor(document);
    cursor.setPosition(light.anchorPosition());
    cursor.setPosition(light.cursorPosition(), QTextCursor::KeepAnchor);
    box_->setTextCursor(cursor);
    holdsItsLines_ = false;
    light.clear();
    return *box_;
}

// A command's first line after an edit takes the text back from the box when
// the light view can show it (its characters Latin-1, no line wrapping):
// the typed text stays, and so do the cursor and the first line in view; the
// box's undo history goes.
void LineList::takeLinesBack()
{
    const QTextCursor cursor = box_->textCursor();
    const int top = box_->verticalScrollBar()->value();
    LightView& light = *light_;
    if (!light.setText(box_->document()->toRawText()) || light.someLineWraps(0)) return light.clear();
    light.setSelection(cursor.anchor(), cursor.position());
    turnLight();
    announcedUpTo_ = light.lines().size();
    light.showLines();
    light.setTopLine(top);
}

void LineList::turnLight()
{
    if (holdsItsLines_) return;
    holdsItsLines_ = true;
    giveBoxTheDocument(plainDocument(QString(), box_->font(), box_));
    showInstead(*box_, *light_);
}

void LineList::showInstead(QAbstractScrollArea& shown, QAbstractScrollArea& view)
{
    view.setGeometry(rect());
    view.show();
    if (hasFocus()) {
        QFocusEvent out(QEvent::FocusOut, Qt::OtherFocusReason);
        pass(shown, out);
        QFocusEvent in(QEvent::FocusIn, Qt::OtherFocusReason);
        pass(view, in);
    }
    shown.hide();
}

void LineList::giveBoxTheDocument(QTextDocument* document)
{
    QTextDocument* old = box_->document();
    const bool madeHere = old->parent() == box_; // the box deletes its own
    disconnect(old, nullptr, this, nullptr);
    box_->setDocument(document);
    if (madeHere) delete old;
    connect(document, &QTextDocument::contentsChange, this, &LineList::announceChange);
}

const PackedLines& LineList::lines() const { return light_->lines(); }

QAbstractScrollArea& LineList::view() const
{
    if (holdsItsLines_) return *light_;
    return *box_;
}

QWidget* LineList::viewport() const { return view().viewport(); }

QScrollBar* LineList::verticalScrollBar() const { return view().verticalScrollBar(); }

int LineList::cursorPosition() const
{
    return holdsItsLines_ ? light_->cursorPosition() : box_->textCursor().position();
}

int LineList::anchorPosition() const { return holdsItsLines_ ? light_->anchorPosition() : box_->textCursor().anchor(); }

void LineList::setSelection(int anchor, int cursor)
{
    if (holdsItsLines_) return light_->setSelection(anchor, cursor);
    QTextCursor selection(box_->document());
    selection.setPosition(anchor);
    selection.setPosition(cursor, QTextCursor::KeepAnchor);
    box_->setTextCursor(selection);
}

void LineList::moveCursor(QTextCursor::MoveOperation operation, QTextCursor::MoveMode mode)
{
    if (holdsItsLines_) return light_->moveCursor(operation, mode);
    box_->moveCursor(operation, mode);
}

QString LineList::selectedText() const
{
    if (holdsItsLines_) return light_->selectedText();
    return box_->textCursor().selection().toPlainText();
}

void LineList::copy()
{
    if (holdsItsLines_) return light_->copy();
    box_->copy();
}

void LineList::selectAll()
{
    if (holdsItsLines_) return light_->selectAll();
    box_->selectAll();
}

QSize LineList::sizeHint() const { return box_->sizeHint(); }

QSize LineList::minimumSizeHint() const { return box_->minimumSizeHint(); }

QVariant LineList::inputMethodQuery(Qt::InputMethodQuery query) const { return view().inputMethodQuery(query); }

bool LineList::event(QEvent* event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::InputMethod:
        pass(view(), *event);
        return true;
    case QEvent::FocusIn:
    case QEvent::FocusOut:
        pass(view(), *event);
        return QWidget::event(event);
    default: return QWidget::event(event);
    }
}

void LineList::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    light_->setGeometry(rect());
    box_->setGeometry(rect());
}

// --- what the screen reader hears, of whichever view holds the lines

void LineList::announceCursor()
{
    emit cursorPositionChanged();
    announce(QAccessibleTextCursorEvent(this, cursorPosition()));
}

void LineList::announceSelection()
{
    emit selectionChanged();
    announce(QAccessibleTextSelectionEvent(this, anchorPosition(), cursorPosition()));
}

void LineList::announceChange(int position, int removed, int added)
{
    if (!QAccessible::isActive()) return;
    QTextCursor changed(box_->document());
    changed.setPosition(position);
    changed.setPosition(std::min(position + added, box_->document()->characterCount() - 1), QTextCursor::KeepAnchor);
    const QString text = changed.selection().toPlainText();
    if (removed == 0)
        announce(QAccessibleTextInsertEvent(this, position, text));
    else if (added == 0)
        announce(QAccessibleTextRemoveEvent(this, position, QString(removed, u' ')));
    else
        announce(QAccessibleTextUpdateEvent(this, position, QString(removed, u' '), text));
}

} // namespace qtdisplay
