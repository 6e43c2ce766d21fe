// The light list against the text box it stands in for: the same lines put
// into a QPlainTextEdit as the lists were filled before, then both looked at,
// scrolled, selected, copied and read by a screen reader the same way.

#include "qtdisplay/line_list.hpp"

#include <QAccessible>
#include <QAccessibleTextInterface>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QMenu>
#include <QPicture>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace {

using qtdisplay::LineList;

std::vector<std::string> numbered(int count)
{
    std::vector<std::string> lines;
    for (int i = 0; i < count; ++i) lines.push_back(QString::number(1e9 + i * 1234.5, 'g', 12).toStdString());
    return lines;
}

// The box as the lists were filled before: its first text, then each
// command's lines in one edit at the end, without undo history.
void fillBox(QPlainTextEdit& box, const std::vector<std::string>& lines)
{
    QString text;
    for (const std::string& line : lines) text += QString::fromStdString(line) + u'\n';
    QTextDocument& document = *box.document();
    document.setUndoRedoEnabled(false);
    QTextCursor edit(&document);
    edit.movePosition(QTextCursor::End);
    if (!document.lastBlock().text().isEmpty() && !text.isEmpty()) text.prepend(u'\n');
    edit.insertText(text);
    document.setUndoRedoEnabled(true);
}

struct Setting {
    QString initial;
    std::vector<std::string> lines;
    QSize size{150, 200};
    bool readOnly = false;
};

// A light list and a text box with the same lines, shown side by side.
struct Pair {
    LineList list;
    QPlainTextEdit box;

    explicit Pair(const Setting& setting)
    {
        for (QPlainTextEdit* each : {static_cast<QPlainTextEdit*>(&list), &box}) {
            each->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
            each->setReadOnly(setting.readOnly);
            each->resize(setting.size);
        }
        list.setPlainText(setting.initial);
        box.setPlainText(setting.initial);
        for (const std::string& line : setting.lines) list.appendLine(line);
        fillBox(box, setting.lines);
        list.show();
        box.show();
        QApplication::processEvents();
    }

    void scrollTo(int value)
    {
        box.verticalScrollBar()->setValue(value);
        list.verticalScrollBar()->setValue(value);
        QApplication::processEvents();
    }

    void select(int anchor, int position)
    {
        QTextCursor cursor(box.document());
        cursor.setPosition(anchor);
        cursor.setPosition(position, QTextCursor::KeepAnchor);
        box.setTextCursor(cursor);
        list.setSelection(anchor, position);
    }

    ::testing::AssertionResult sameCursor()
    {
        const QTextCursor cursor = box.textCursor();
        if (cursor.position() == list.cursorPosition() && cursor.anchor() == list.anchorPosition())
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "box " << cursor.anchor() << "-" << cursor.position() << ", list "
                                             << list.anchorPosition() << "-" << list.cursorPosition();
    }

    ::testing::AssertionResult sameBar()
    {
        const QScrollBar& b = *box.verticalScrollBar();
        const QScrollBar& l = *list.verticalScrollBar();
        if (b.value() == l.value() && b.maximum() == l.maximum() && b.pageStep() == l.pageStep())
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "box value " << b.value() << " of " << b.maximum() << " page "
                                             << b.pageStep() << ", list value " << l.value() << " of "
                                             << l.maximum() << " page " << l.pageStep();
    }
};

QImage picture(QWidget& widget) { return widget.grab().toImage(); }

// --- how it looks

struct LookCase {
    const char* name;
    Setting setting;
    int scroll;           // -1: to the end
    int anchor, position; // the selection
};

void PrintTo(const LookCase& c, std::ostream* out) { *out << c.name; }

class LooksLikeTheBox : public ::testing::TestWithParam<LookCase> {};

TEST_P(LooksLikeTheBox, PaintsTheSamePixelsAndSetsTheSameBar)
{
    const LookCase& c = GetParam();
    Pair pair(c.setting);
    pair.select(c.anchor, c.position);
    pair.scrollTo(c.scroll < 0 ? pair.box.verticalScrollBar()->maximum() : c.scroll);
    ASSERT_TRUE(pair.list.holdsItsLines());
    EXPECT_TRUE(pair.sameBar());
    EXPECT_EQ(picture(pair.list), picture(pair.box));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LooksLikeTheBox,
    ::testing::Values(LookCase{"Empty", {"", {}}, 0, 0, 0},
                      LookCase{"FirstEmptyLine", {"\n", {}}, 0, 0, 0},
                      LookCase{"CaptionOfTheForm", {"Memo1", {}}, 0, 0, 0},
                      LookCase{"FewLinesAfterTheEmptyOne", {"\n", numbered(5)}, 0, 0, 0},
                      LookCase{"ManyLinesAtTheTop", {"\n", numbered(300)}, 0, 0, 0},
                      LookCase{"ManyLinesScrolledOneLine", {"\n", numbered(300)}, 1, 0, 0},
                      LookCase{"ManyLinesInTheMiddle", {"\n", numbered(300)}, 140, 0, 0},
                      LookCase{"ManyLinesAtTheEnd", {"\n", numbered(300)}, -1, 0, 0},
                      LookCase{"SelectionOverLineBreaks", {"Memo1", numbered(10)}, 0, 3, 40},
                      LookCase{"SelectionOfWholeLines", {"", numbered(10)}, 0, 17, 51},
                      LookCase{"SelectionAtTheEnd", {"\n", numbered(300)}, -1, 3000, 3300},
                      LookCase{"ReadOnlySelection", {"\n", numbered(30), {150, 200}, true}, 2, 10, 60},
                      LookCase{"ShortList", {"\n", numbered(30), {150, 61}}, 3, 0, 0},
                      LookCase{"WideList", {"\n", numbered(30), {400, 300}}, 0, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

QImage focused(QPlainTextEdit& box)
{
    QApplication::setActiveWindow(&box);
    box.setFocus();
    QApplication::processEvents();
    return picture(box);
}

TEST(LineList, ShowsTheCursorAndTheSelectionAsTheBoxDoesWithTheFocus)
{
    for (const bool readOnly : {false, true}) {
        Pair pair({"\n", numbered(20), {150, 200}, readOnly});
        pair.select(30, 27);
        EXPECT_EQ(focused(pair.list), focused(pair.box)) << "read-only: " << readOnly;
        EXPECT_TRUE(pair.list.hasFocus());
    }
}

// A paint records only the lines in view: as much for a list of a million
// lines as for one of a hundred.
TEST(LineList, PaintsOnlyTheLinesInView)
{
    const auto recorded = [](int lines, int scroll) {
        LineList list;
        list.resize(250, 200);
        list.setPlainText(QString());
        for (int i = 0; i < lines; ++i) list.appendLine("0.123456789012345");
        list.show();
        QApplication::processEvents();
        list.verticalScrollBar()->setValue(scroll);
        QPicture picture;
        list.viewport()->render(&picture);
        return picture.size();
    };
    const uint few = recorded(100, 50);
    EXPECT_EQ(recorded(1'000'000, 500'000), few);
    EXPECT_LT(recorded(1, 0), few);
}

// --- the bar

struct BarCase {
    const char* name;
    int lines;
    int height;
};

void PrintTo(const BarCase& c, std::ostream* out) { *out << c.name; }

class TurnsPagesLikeTheBox : public ::testing::TestWithParam<BarCase> {};

TEST_P(TurnsPagesLikeTheBox, ThroughTheBarKeysAndWheel)
{
    const BarCase& c = GetParam();
    Pair pair({"\n", numbered(c.lines), {150, c.height}, true});
    ASSERT_TRUE(pair.list.holdsItsLines());
    ASSERT_TRUE(pair.sameBar());
    const auto both = [&](auto act) {
        act(pair.box);
        act(static_cast<QPlainTextEdit&>(pair.list));
        QApplication::processEvents();
    };
    for (int page = 0; page < 4; ++page) {
        both([](QPlainTextEdit& w) { w.verticalScrollBar()->triggerAction(QAbstractSlider::SliderPageStepAdd); });
        EXPECT_TRUE(pair.sameBar()) << "page down " << page;
    }
    both([](QPlainTextEdit& w) { QTest::keyClick(&w, Qt::Key_Space); });
    EXPECT_TRUE(pair.sameBar()) << "space";
    both([](QPlainTextEdit& w) { QTest::keyClick(&w, Qt::Key_Down); });
    EXPECT_TRUE(pair.sameBar()) << "down";
    both([](QPlainTextEdit& w) {
        QWheelEvent wheel(QPointF(20, 20), w.mapToGlobal(QPointF(20, 20)), QPoint(), QPoint(0, -120), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(w.viewport(), &wheel);
    });
    EXPECT_TRUE(pair.sameBar()) << "wheel";
    for (int page = 0; page < 5; ++page) {
        both([](QPlainTextEdit& w) { QTest::keyClick(&w, Qt::Key_PageUp); });
        EXPECT_TRUE(pair.sameBar()) << "page up " << page;
    }
    both([](QPlainTextEdit& w) { QTest::keyClick(&w, Qt::Key_End); });
    EXPECT_TRUE(pair.sameBar()) << "end";
    both([](QPlainTextEdit& w) { w.verticalScrollBar()->triggerAction(QAbstractSlider::SliderPageStepSub); });
    EXPECT_TRUE(pair.sameBar()) << "page up from the end";
}

INSTANTIATE_TEST_SUITE_P(Cases, TurnsPagesLikeTheBox,
                         ::testing::Values(BarCase{"FewLines", 3, 200}, BarCase{"JustOverAPage", 16, 200},
                                           BarCase{"ManyLines", 500, 200}, BarCase{"TallList", 500, 401},
                                           BarCase{"LowList", 500, 57}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
