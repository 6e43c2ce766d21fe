#include "qtdisplay/line_list_accessible.hpp"

#include "qtdisplay/line_list.hpp"
#include "qtdisplay/line_window.hpp"

#include <QAccessibleWidget>
#include <QTextBlock>

#include <algorithm>
#include <utility>

namespace qtdisplay {
namespace {

using Boundaries = std::pair<int, int>;

class LineListAccessible : public QAccessibleWidget,
                           public QAccessibleTextInterface,
                           public QAccessibleEditableTextInterface {
public:
    explicit LineListAccessible(LineList& list) : QAccessibleWidget(&list, QAccessible::EditableText) {}

    LineList& list() const { return static_cast<LineList&>(*widget()); }

    QString text(QAccessible::Text kind) const override
    {
        return kind == QAccessible::Value ? list().toPlainText() : QAccessibleWidget::text(kind);
    }

    void setText(QAccessible::Text kind, const QString& text) override
    {
        if (kind != QAccessible::Value) return QAccessibleWidget::setText(kind, text);
        if (!list().isReadOnly()) list().setPlainText(text);
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.selectableText = true;
        state.multiLine = true;
        if (list().isReadOnly())
            state.readOnly = true;
        else
            state.editable = true;
        return state;
    }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
        if (type == QAccessible::EditableTextInterface) return static_cast<QAccessibleEditableTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    // --- the text interface

    void selection(int index, int* startOffset, int* endOffset) const override
    {
        *startOffset = *endOffset = 0;
        if (index != 0 || selectionCount() == 0) return;
        *startOffset = std::min(list().cursorPosition(), list().anchorPosition());
        *endOffset = std::max(list().cursorPosition(), list().anchorPosition());
    }

    int selectionCount() const override { return list().cursorPosition() != list().anchorPosition() ? 1 : 0; }
    void addSelection(int startOffset, int endOffset) override { setSelection(0, startOffset, endOffset); }

    void removeSelection(int index) override
    {
        if (index == 0) list().setSelection(list().cursorPosition(), list().cursorPosition());
    }

    void setSelection(int index, int startOffset, int endOffset) override
    {
        if (index == 0) list().setSelection(startOffset, endOffset);
    }

    int cursorPosition() const override { return list().cursorPosition(); }
    void setCursorPosition(int position) override { list().setSelection(position, position); }
    QString text(int startOffset, int endOffset) const override { return list().textRange(startOffset, endOffset); }
    int characterCount() const override { return list().lines().size(); }

    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType type, int* startOffset,
                             int* endOffset) const override
    {
        const Boundaries at = around(offset, type);
        return answer(at.first > 0 ? around(at.first - 1, type) : at, startOffset, endOffset);
    }

    QString textAfterOffset(int offset, QAccessible::TextBoundaryType type, int* startOffset,
                            int* endOffset) const override
    {
        return answer(around(around(offset, type).second, type), startOffset, endOffset);
    }

    QString textAtOffset(int offset, QAccessible::TextBoundaryType type, int* startOffset,
                         int* endOffset) const override
    {
        return answer(around(offset, type), startOffset, endOffset);
    }

    QRect characterRect(int offset) const override
    {
        const QRect inView = list().characterRect(offset);
        return QRect(list().viewport()->mapToGlobal(inView.topLeft()), inView.size());
    }

    int offsetAtPoint(const QPoint& point) const override
    {
        const QPoint inView = list().viewport()->mapFromGlobal(point);
        if (!list().viewport()->rect().contains(inView)) return -1;
        return list().positionAt(inView);
    }

    void scrollToSubstring(int, int) override {}

    QString attributes(int offset, int* startOffset, int* endOffset) const override
    {
        // The lines carry no formats: every line reads in the list's font.
        const int count = characterCount();
        if (offset == -2) offset = cursorPosition();
        if (offset == -1 || offset == count) offset = count - 1;
        if (offset < 0 || offset > count) {
            *startOffset = *endOffset = -1;
            return QString();
        }
        // A line's text is one run; each line break is one of its own.
        const PackedLines& lines = list().lines();
        const int line = lines.lineOf(offset);
        const bool inText = offset < lines.lineEnd(line);
        *startOffset = inText ? lines.lineStart(line) : offset;
        *endOffset = inText ? lines.lineEnd(line) : offset + 1;
        return fontAttributes();
    }

    // --- the editable text interface: the box takes the lines first

    void deleteText(int startOffset, int endOffset) override { edit(startOffset, endOffset, QString()); }
    void insertText(int offset, const QString& text) override { edit(offset, offset, text); }
    void replaceText(int startOffset, int endOffset, const QString& text) override
    {
        edit(startOffset, endOffset, text);
    }

private:
    Boundaries around(int position, QAccessible::TextBoundaryType type) const
    {
        if (type == QAccessible::NoBoundary) return {0, characterCount()};
        LineWindow window(list().lines(), position);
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
        const QFont font = QTextCharFormat().font();
        QString attributes;
        if (const QString family = font.families().value(0); !family.isEmpty())
            attributes += "font-family:\"" + family + "\";";
        if (const int size = int(font.pointSize())) attributes += QString("font-size:%1pt;").arg(size);
        attributes += "font-weight:normal;font-style:normal;text-position:baseline;text-align:left;";
        return attributes;
    }

    // This interface dies when the box takes the lines: only the list is used after.
    void edit(int startOffset, int endOffset, const QString& text)
    {
        LineList& list = this->list();
        if (list.isReadOnly()) return;
        list.turnIntoTextBox();
        QTextCursor cursor = list.textCursor();
        cursor.setPosition(startOffset);
        cursor.setPosition(endOffset, QTextCursor::KeepAnchor);
        cursor.insertText(text);
    }
};

QAccessibleInterface* lineListFactory(const QString& className, QObject* object)
{
    if (className != QLatin1StringView(LineList::staticMetaObject.className())) return nullptr;
    auto* list = static_cast<LineList*>(object);
    return list->holdsItsLines() ? new LineListAccessible(*list) : nullptr;
}

} // namespace

void installLineListAccessibility()
{
    static const bool installed = [] {
        QAccessible::installFactory(lineListFactory);
        return true;
    }();
    (void)installed;
}

void forgetLineListAccessibility(LineList& list)
{
    QAccessibleInterface* known = QAccessible::queryAccessibleInterface(&list);
    if (dynamic_cast<LineListAccessible*>(known)) QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(known));
}

} // namespace qtdisplay
