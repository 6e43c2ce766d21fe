/*
 * Answers a screen reader's questions about a list of lines and carries out its edits. The
 * factory, installed once, makes one accessible object for a widget that is also a SpokenList.
 * Each text question goes through source(), which picks the answerer anew on each call: LightText
 * while the list holds its lines, or the text box's own interface after that. Reading never moves
 * the lines to the box; the editing calls do so first, unless the list is read-only. All offsets
 * are positions in the list's plain text, so they mean the same before and after that handover.
 */
#include "qtdisplay/line_list_accessible.hpp"

#include "qtdisplay/light_view.hpp"
#include "qtdisplay/line_window.hpp"

#include <QAccessibleWidget>
#include <QPlainTextEdit>

#include <algorithm>
#include <utility>

namespace qtdisplay {
namespace {

using Boundaries = std::pair<int, int>;

// The light view's lines as the box's accessibility text interface gives them.
class LightText : public QAccessibleTextInterface {
public:
    explicit LightText(LightView& view) : view_(view) {}

    void selection(int index, int* startOffset, int* endOffset) const override
    {
        *startOffset = *endOffset = 0;
        // Both offsets are already 0 here, so a caller gets an empty range for a wrong index or
        // when nothing is selected.
        if (index != 0 || selectionCount() == 0) return;
        *startOffset = std::min(view_.cursorPosition(), view_.anchorPosition());
        *endOffset = std::max(view_.cursorPosition(), view_.anchorPosition());
    }

    // There is at most one selection, which exists when cursor and anchor differ; index 0 is
    // therefore the only valid index in the methods below.
    int selectionCount() const override { return view_.cursorPosition() != view_.anchorPosition() ? 1 : 0; }
    // With room for one selection only, adding one replaces the one there.
    void addSelection(int startOffset, int endOffset) override { setSelection(0, startOffset, endOffset); }

    void removeSelection(int index) override
    {
        // Moving the anchor to the cursor drops the selection and leaves the cursor where it was.
        if (index == 0) view_.setSelection(view_.cursorPosition(), view_.cursorPosition());
    }

    void setSelection(int index, int startOffset, int endOffset) override
    {
        // The start becomes the anchor and the end the cursor, so the cursor lands at the end of
        // the range.
        if (index == 0) view_.setSelection(startOffset, endOffset);
    }

    int cursorPosition() const override { return view_.cursorPosition(); }
    void setCursorPosition(int position) override { view_.setSelection(position, position); }
    QString text(int startOffset, int endOffset) const override { return view_.textRange(startOffset, endOffset); }
    int characterCount() const override { return view_.lines().size(); }

    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType type, int* startOffset,
                             int* endOffset) const override
    {
        const Boundaries at = around(offset, type);
        // The position just before the unit at the offset lies in the previous unit: if the unit
        // starts at 10, the one around 9 is the answer. The first unit has none before it and is
        // returned itself, which also keeps -1 from being looked up.
        return answer(at.first > 0 ? around(at.first - 1, type) : at, startOffset, endOffset);
    }

    QString textAfterOffset(int offset, QAccessible::TextBoundaryType type, int* startOffset,
                            int* endOffset) const override
    {
        // The end of a range is exclusive, so it is also the first position of the unit that
        // follows.
        return answer(around(around(offset, type).second, type), startOffset, endOffset);
    }

    QString textAtOffset(int offset, QAccessible::TextBoundaryType type, int* startOffset,
                         int* endOffset) const override
    {
        return answer(around(offset, type), startOffset, endOffset);
    }

    QRect characterRect(int offset) const override
    {
        const QRect inView = view_.characterRect(offset);
        // The view gives the rectangle in viewport coordinates, while accessibility clients work
        // in screen coordinates; offsetAtPoint() converts the other way.
        return QRect(view_.viewport()->mapToGlobal(inView.topLeft()), inView.size());
    }

    int offsetAtPoint(const QPoint& point) const override
    {
        const QPoint inView = view_.viewport()->mapFromGlobal(point);
        // A point on the frame, on a scroll bar or outside the view has no character, which -1
        // reports.
        if (!view_.viewport()->rect().contains(inView)) return -1;
        return view_.positionAt(inView);
    }

    void scrollToSubstring(int, int) override {}

    QString attributes(int offset, int* startOffset, int* endOffset) const override
    {
        // The lines carry no formats: every line reads in the list's font.
        const int count = characterCount();
        // Two negative offsets are special: -2 stands for the cursor and -1 for the end. The
        // cursor is resolved first because it may itself stand at the end, which the next line
        // then moves back to the last character.
        if (offset == -2) offset = cursorPosition();
        if (offset == -1 || offset == count) offset = count - 1;
        // An empty list ends up here as well: its count is 0, so the offset has just become -1.
        if (offset < 0 || offset > count) {
            *startOffset = *endOffset = -1;
            return QString();
        }
        // A line's text is one run; each line break is one of its own.
        const PackedLines& lines = view_.lines();
        const int line = lines.lineOf(offset);
        // For "ab\ncd\n", offset 1 gives the run 0 to 2, offset 2 is the line break and gives 2 to
        // 3, and offset 6, the end, has become 5 and gives the last break, 5 to 6.
        const bool inText = offset < lines.lineEnd(line);
        *startOffset = inText ? lines.lineStart(line) : offset;
        *endOffset = inText ? lines.lineEnd(line) : offset + 1;
        return fontAttributes();
    }

private:
    Boundaries around(int position, QAccessible::TextBoundaryType type) const
    {
        // The whole text needs no search, so no window is made for it.
        if (type == QAccessible::NoBoundary) return {0, characterCount()};
        LineWindow window(view_.lines(), position);
        // Qt's helper finds boundaries through a QTextCursor, which the window supplies for this
        // position. What it finds is in the window's positions and has to be turned back into the
        // list's before anyone else uses it.
        const auto found = QAccessible::qAccessibleTextBoundaryHelper(window.cursorAt(position, position), type);
        return {window.inList(found.first), window.inList(found.second)};
    }

    QString answer(Boundaries found, int* startOffset, int* endOffset) const
    {
        *startOffset = found.first;
        *endOffset = found.second;
        return text(found.first, found.second);
    }

    static QString fontAttributes()
    {
        // This is the font of a character format with nothing set; the family is left out below if
        // it names none.
        const QFont font = QTextCharFormat().font();
        QString attributes;
        if (const QString family = font.families().value(0); !family.isEmpty())
            attributes += "font-family:\"" + family + "\";";
        if (const int size = int(font.pointSize())) attributes += QString("font-size:%1pt;").arg(size);
        attributes += "font-weight:normal;font-style:normal;text-position:baseline;text-align:left;";
        return attributes;
    }

    LightView& view_;
};

// The list: its own role, states and name, with no children of its own; its
// text from the view that holds the lines.
class ListAccessible : public QAccessibleWidget,
                       public QAccessibleTextInterface,
                       public QAccessibleEditableTextInterface {
public:
    // The light view is bound here by reference, so the list must have made it before its
    // accessible object is created, and it must outlive that object.
    ListAccessible(QWidget& widget, SpokenList& list)
        : QAccessibleWidget(&widget, QAccessible::EditableText), list_(list), lightText_(list.lightView())
    {
    }

    QString text(QAccessible::Text kind) const override
    {
        return kind == QAccessible::Value ? list_.toPlainText() : QAccessibleWidget::text(kind);
    }

    void setText(QAccessible::Text kind, const QString& text) override
    {
        if (kind != QAccessible::Value) return QAccessibleWidget::setText(kind, text);
        // Setting the value replaces the whole text, and goes through the list rather than the box
        // so that the list can become light again.
        if (!list_.isReadOnly()) list_.setPlainText(text);
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.selectableText = true;
        state.multiLine = true;
        if (list_.isReadOnly())
            state.readOnly = true;
        else
            state.editable = true;
        return state;
    }

    // The light view and the box are child widgets of the list. Hiding them here, in all four
    // child queries, keeps the reader from meeting the same text a second time.
    int childCount() const override { return 0; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        // The result is a bare void pointer, so each cast must first select the right base: with
        // several bases, their addresses within the object differ.
        if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
        if (type == QAccessible::EditableTextInterface) return static_cast<QAccessibleEditableTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    // --- the text interface, of the view holding the lines

    void selection(int index, int* startOffset, int* endOffset) const override
    {
        source().selection(index, startOffset, endOffset);
    }
    int selectionCount() const override { return source().selectionCount(); }
    void addSelection(int startOffset, int endOffset) override { source().addSelection(startOffset, endOffset); }
    void removeSelection(int index) override { source().removeSelection(index); }
    void setSelection(int index, int startOffset, int endOffset) override
    {
        source().setSelection(index, startOffset, endOffset);
    }
    int cursorPosition() const override { return source().cursorPosition(); }
    void setCursorPosition(int position) override { source().setCursorPosition(position); }
    QString text(int startOffset, int endOffset) const override { return source().text(startOffset, endOffset); }
    int characterCount() const override { return source().characterCount(); }
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType type, int* startOffset,
                             int* endOffset) const override
    {
        return source().textBeforeOffset(offset, type, startOffset, endOffset);
    }
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType type, int* startOffset,
                            int* endOffset) const override
    {
        return source().textAfterOffset(offset, type, startOffset, endOffset);
    }
    QString textAtOffset(int offset, QAccessible::TextBoundaryType type, int* startOffset,
                         int* endOffset) const override
    {
        return source().textAtOffset(offset, type, startOffset, endOffset);
    }
    QRect characterRect(int offset) const override { return source().characterRect(offset); }
    int offsetAtPoint(const QPoint& point) const override { return source().offsetAtPoint(point); }
    void scrollToSubstring(int startIndex, int endIndex) override { source().scrollToSubstring(startIndex, endIndex); }
    QString attributes(int offset, int* startOffset, int* endOffset) const override
    {
        return source().attributes(offset, startOffset, endOffset);
    }

    // --- the editable text interface: the box takes the lines first

    void deleteText(int startOffset, int endOffset) override { edit(startOffset, endOffset, QString()); }
    void insertText(int offset, const QString& text) override { edit(offset, offset, text); }
    void replaceText(int startOffset, int endOffset, const QString& text) override
    {
        edit(startOffset, endOffset, text);
    }

private:
    // The choice must not be kept between calls, as an edit or a clear can change which view holds
    // the lines. The box's interface comes from Qt, which owns it.
    QAccessibleTextInterface& source() const
    {
        if (list_.holdsItsLines()) return lightText_;
        return *QAccessible::queryAccessibleInterface(&list_.textBox())->textInterface();
    }

    // Deleting passes an empty text and inserting passes an empty range, so all three editing
    // calls come down to replacing a range.
    void edit(int startOffset, int endOffset, const QString& text)
    {
        if (list_.isReadOnly()) return;
        // The handover must come before the offsets are used, since only the box has a document to
        // edit. textCursor() returns a copy, so selecting the range does not disturb the selection
        // the user sees.
        QTextCursor cursor = list_.turnIntoTextBox().textCursor();
        cursor.setPosition(startOffset);
        cursor.setPosition(endOffset, QTextCursor::KeepAnchor);
        cursor.insertText(text);
    }

    SpokenList& list_;
    // Mutable because source() is const, as the const queries need it, yet hands out an interface
    // that can also change the selection.
    mutable LightText lightText_;
};

// The cast to SpokenList goes across from QObject to an unrelated base, which only dynamic_cast
// can do. For any other object the result is null, which lets Qt ask its other factories.
QAccessibleInterface* listFactory(const QString&, QObject* object)
{
    auto* widget = qobject_cast<QWidget*>(object);
    auto* list = dynamic_cast<SpokenList*>(object);
    return widget && list ? new ListAccessible(*widget, *list) : nullptr;
}

} // namespace

// Each list calls this when it is constructed; the static's initializer runs on the first call
// only. Qt asks the factory installed last first, so this one sees a list before those installed
// earlier.
void installListAccessibility()
{
    static const bool installed = [] {
        QAccessible::installFactory(listFactory);
        return true;
    }();
    (void)installed;
}

} // namespace qtdisplay
