// The light list against the text box it stands in for: the same lines put
// into a QPlainTextEdit as the lists were filled before, then both looked at,
// scrolled, selected, copied and read by a screen reader the same way.

#include "qtdisplay/line_list.hpp"

#include <QAccessible>
#include <QAccessibleTextInterface>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QMenu>
#include <QPicture>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTextBlock>

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace {

using qtdisplay::LineList;

// Lines of two lengths in turn: an even index gives 10 characters ("1000000000"), an odd one 12
// ("1000001234.5"). With its line break each pair of lines takes 24 characters, so the offsets
// used in the cases below can be worked out by hand.
std::vector<std::string> numbered(int count)
{
    std::vector<std::string> lines;
    // Twelve significant digits keep the ".5" of the odd lines, which need eleven; the six that
    // are the default would turn the numbers into "1e+09".
    for (int i = 0; i < count; ++i) lines.push_back(QString::number(1e9 + i * 1234.5, 'g', 12).toStdString());
    return lines;
}

// The box as the lists were filled before: its first text, then each
// command's lines in one edit at the end, without undo history.
void fillBox(QPlainTextEdit& box, const std::vector<std::string>& lines)
{
    // The lines are gathered into one string first, so that the document gets a single insertion
    // however many lines there are.
    QString text;
    for (const std::string& line : lines) text += QString::fromStdString(line) + u'\n';
    QTextDocument& document = *box.document();
    // Turning undo off also drops the history there was, so after the fill there is nothing to
    // undo.
    document.setUndoRedoEnabled(false);
    // A cursor apart from the box's own. The box's cursor is moved by the insertion only if it
    // stands at the end, where the text goes in.
    QTextCursor edit(&document);
    edit.movePosition(QTextCursor::End);
    // A last line with text in it is ended first: "Memo1" and then "0.5" give "Memo1\n0.5\n".
    // After that the last line is empty, so a second call adds no break of its own. Without lines
    // nothing changes at all.
    if (!document.lastBlock().text().isEmpty() && !text.isEmpty()) text.prepend(u'\n');
    edit.insertText(text);
    document.setUndoRedoEnabled(true);
}

// The view a list shows now, or the box itself.
QAbstractScrollArea& viewOf(QWidget& widget)
{
    // Only a LineList or a widget that is a QAbstractScrollArea may be passed, since the cast
    // below is not checked. Mouse, wheel and menu events are sent to this view's viewport, as the
    // window system would deliver them.
    if (auto* list = qobject_cast<LineList*>(&widget)) return list->view();
    return static_cast<QAbstractScrollArea&>(widget);
}

// What a Pair is built from, in the order the cases list it: the first text, the lines appended to
// it, the size in pixels and whether the user may type.
struct Setting {
    QString initial;
    std::vector<std::string> lines;
    QSize size{150, 200};
    bool readOnly = false;
};

// A light list and a text box with the same lines, shown side by side.
struct Pair {
    // The box is the reference: the tests do the same to both and expect the list to end up as the
    // box did, so few of them state an expected value of their own.
    LineList list;
    QPlainTextEdit box;

    explicit Pair(const Setting& setting)
    {
        // Generic, because the two classes offer these setters under the same names. The bar is
        // kept on so that the width left for text does not depend on whether there is anything to
        // scroll.
        const auto setUp = [&](auto& each) {
            each.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
            each.setReadOnly(setting.readOnly);
            each.resize(setting.size);
        };
        setUp(list);
        setUp(box);
        list.setPlainText(setting.initial);
        box.setPlainText(setting.initial);
        for (const std::string& line : setting.lines) list.appendLine(line);
        fillBox(box, setting.lines);
        list.show();
        box.show();
        // Lets the show, layout and paint events run, so that bars and pictures are compared in
        // their settled state.
        QApplication::processEvents();
    }

    // The box comes first. Tests that collect results in an array rely on it: index 0 is the
    // box's, index 1 the list's.
    std::array<QWidget*, 2> both() { return {&box, &list}; }

    void scrollTo(int value)
    {
        // Each bar holds the value to its own range, so a list with a smaller maximum than the box
        // stops short and sameBar() tells.
        box.verticalScrollBar()->setValue(value);
        list.verticalScrollBar()->setValue(value);
        QApplication::processEvents();
    }

    // The anchor may lie after the position, which puts the cursor at the front of the selection.
    // Placing a text cursor can scroll it into view, so a test that wants a certain scroll
    // position calls scrollTo() afterwards.
    void select(int anchor, int position)
    {
        QTextCursor cursor(box.document());
        // The first call moves anchor and position together, the second leaves the anchor behind.
        // In the other order nothing would be selected.
        cursor.setPosition(anchor);
        cursor.setPosition(position, QTextCursor::KeepAnchor);
        box.setTextCursor(cursor);
        list.setSelection(anchor, position);
    }

    ::testing::AssertionResult sameCursor()
    {
        const QTextCursor cursor = box.textCursor();
        // Both ends are compared, not only the selected range: 30-27 and 27-30 select the same
        // text but go on differently with the next key held with Shift.
        if (cursor.position() == list.cursorPosition() && cursor.anchor() == list.anchorPosition())
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "box " << cursor.anchor() << "-" << cursor.position() << ", list "
                                             << list.anchorPosition() << "-" << list.cursorPosition();
    }

    ::testing::AssertionResult sameBar()
    {
        const QScrollBar& b = *box.verticalScrollBar();
        const QScrollBar& l = *list.verticalScrollBar();
        // The maximum shows how many lines are counted, the page step how many fit into the view,
        // and the value where the view stands. A wrong line height or line count shows here even
        // where the value agrees.
        if (b.value() == l.value() && b.maximum() == l.maximum() && b.pageStep() == l.pageStep())
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "box value " << b.value() << " of " << b.maximum() << " page "
                                             << b.pageStep() << ", list value " << l.value() << " of "
                                             << l.maximum() << " page " << l.pageStep();
    }
};

// Draws the whole widget into an image, frame and scroll bar included, so a comparison covers more
// than the text.
QImage picture(QWidget& widget) { return widget.grab().toImage(); }

// --- how it looks

struct LookCase {
    const char* name;
    // Offsets in anchor and position count from the start of the whole text, first text included,
    // with one character for each line break.
    Setting setting;
    int scroll;           // -1: to the end
    int anchor, position; // the selection
};

// GoogleTest finds this by its argument's type and names the case in a failure instead of printing
// its bytes. The other PrintTo functions here do the same.
void PrintTo(const LookCase& c, std::ostream* out) { *out << c.name; }

class LooksLikeTheBox : public ::testing::TestWithParam<LookCase> {};

TEST_P(LooksLikeTheBox, PaintsTheSamePixelsAndSetsTheSameBar)
{
    const LookCase& c = GetParam();
    Pair pair(c.setting);
    // Selected before scrolling, because placing the cursor may itself scroll; the case's scroll
    // value has the last word.
    pair.select(c.anchor, c.position);
    // For -1 the box's maximum is used for both, so the list must have the same end to arrive
    // there.
    pair.scrollTo(c.scroll < 0 ? pair.box.verticalScrollBar()->maximum() : c.scroll);
    // Without this the comparison could prove nothing: a list that had handed its lines to a text
    // box would look like one anyway.
    ASSERT_TRUE(pair.list.holdsItsLines());
    EXPECT_TRUE(pair.sameBar());
    EXPECT_EQ(picture(pair.list), picture(pair.box));
}

// In SelectionOverLineBreaks "Memo1" and its break take offsets 0 to 5, the first number starts at
// 6, the second at 17 and the third at 30. The selection from 3 to 40 thus begins inside "Memo1"
// and stops at the end of "1000002469", just before its break, after crossing three line breaks.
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

// Only one widget has the focus at a time, so this takes it from the one pictured before. Anything
// to be checked about that one's focus must be checked first.
QImage focused(QWidget& box)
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
        // Selected backwards inside the third number, which starts at offset 25: the cursor stands
        // at 27, the left end, so a caret drawn at the wrong end of the selection shows in the
        // picture.
        pair.select(30, 27);
        // Taken before either widget is given the focus, as the picture to tell the caret by.
        const QImage unfocused = picture(pair.list);
        const QImage list = focused(pair.list);
        EXPECT_TRUE(pair.list.hasFocus());
        EXPECT_EQ(list, focused(pair.box)) << "read-only: " << readOnly;
        // Only a list that can be typed into has to look different with the focus; for a read-only
        // one the comparison with the box above is enough.
        if (!readOnly) {
            EXPECT_NE(list, unfocused) << "the cursor shown";
        }
    }
}

// In a list the user may not type into, the wheel with Control zooms.
TEST(LineList, ZoomsWithTheWheelAsTheBoxDoes)
{
    Pair pair({"\n", numbered(100), {150, 200}, true});
    for (QWidget* each : pair.both()) {
        // An angle of 240 is two notches of an ordinary wheel, at 120 each, turned away from the
        // user. The event goes to the viewport, where a scroll area takes its wheel events.
        QWheelEvent wheel(QPointF(20, 20), each->mapToGlobal(QPointF(20, 20)), QPoint(), QPoint(0, 240), Qt::NoButton,
                          Qt::ControlModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(viewOf(*each).viewport(), &wheel);
    }
    QApplication::processEvents();
    // The larger letters must still leave the list holding its own lines, or the two comparisons
    // below would set a box against a box.
    EXPECT_TRUE(pair.list.holdsItsLines());
    EXPECT_TRUE(pair.sameBar());
    EXPECT_EQ(picture(pair.list), picture(pair.box));
}

// A paint records only the lines in view: as much for a list of a million
// lines as for one of a hundred.
TEST(LineList, PaintsOnlyTheLinesInView)
{
    // Measures a paint by the bytes of drawing commands a QPicture records. The same text in each
    // line makes the size depend on how many lines are drawn and not on which ones.
    const auto recorded = [](int lines, int scroll) {
        LineList list;
        list.resize(250, 200);
        list.setPlainText(QString());
        for (int i = 0; i < lines; ++i) list.appendLine("0.123456789012345");
        list.show();
        QApplication::processEvents();
        // Scrolled to the middle, so that there are lines beyond both edges of the view which a
        // paint could wrongly include.
        list.verticalScrollBar()->setValue(scroll);
        QPicture picture;
        list.viewport()->render(&picture);
        return picture.size();
    };
    const uint few = recorded(100, 50);
    EXPECT_EQ(recorded(1'000'000, 500'000), few);
    // Shows that the measure works: one line records less than a full view, so the equal sizes
    // above are not just a constant.
    EXPECT_LT(recorded(1, 0), few);
}

// --- the bar

struct BarCase {
    const char* name;
    // The numbers appended, not the lines shown: the empty line before them and the one after the
    // last break come on top, so 3 gives 5.
    int lines;
    int height;
};

void PrintTo(const BarCase& c, std::ostream* out) { *out << c.name; }

class TurnsPagesLikeTheBox : public ::testing::TestWithParam<BarCase> {};

TEST_P(TurnsPagesLikeTheBox, ThroughTheBarKeysAndWheel)
{
    const BarCase& c = GetParam();
    // Read-only, because there the space bar and the page keys scroll instead of typing or moving
    // a cursor.
    Pair pair({"\n", numbered(c.lines), {150, c.height}, true});
    ASSERT_TRUE(pair.list.holdsItsLines());
    // Starting from equal bars, a later difference belongs to the step named in its message.
    ASSERT_TRUE(pair.sameBar());
    // Does one thing to the box and then to the list, and lets the events run before the bars are
    // compared. The action gets a plain QWidget, so it cannot treat the two differently.
    const auto both = [&](auto act) {
        act(pair.box);
        act(pair.list);
        QApplication::processEvents();
    };
    // Steps beyond the end are wanted too: in a short list the bar soon stops at its maximum, and
    // the list must stop at the same value.
    for (int page = 0; page < 4; ++page) {
        both([](QWidget& w) { viewOf(w).verticalScrollBar()->triggerAction(QAbstractSlider::SliderPageStepAdd); });
        EXPECT_TRUE(pair.sameBar()) << "page down " << page;
    }
    both([](QWidget& w) { QTest::keyClick(&w, Qt::Key_Space); });
    EXPECT_TRUE(pair.sameBar()) << "space";
    both([](QWidget& w) { QTest::keyClick(&w, Qt::Key_Down); });
    EXPECT_TRUE(pair.sameBar()) << "down";
    both([](QWidget& w) {
        // One notch towards the user, which scrolls down.
        QWheelEvent wheel(QPointF(20, 20), w.mapToGlobal(QPointF(20, 20)), QPoint(), QPoint(0, -120), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(viewOf(w).viewport(), &wheel);
    });
    EXPECT_TRUE(pair.sameBar()) << "wheel";
    for (int page = 0; page < 5; ++page) {
        both([](QWidget& w) { QTest::keyClick(&w, Qt::Key_PageUp); });
        EXPECT_TRUE(pair.sameBar()) << "page up " << page;
    }
    both([](QWidget& w) { QTest::keyClick(&w, Qt::Key_End); });
    EXPECT_TRUE(pair.sameBar()) << "end";
    // From the end the step back starts at the maximum, wherever the pages counted from the top
    // would have fallen.
    both([](QWidget& w) { viewOf(w).verticalScrollBar()->triggerAction(QAbstractSlider::SliderPageStepSub); });
    EXPECT_TRUE(pair.sameBar()) << "page up from the end";
}

// The heights change how many lines fit into a page, the line counts whether there is a page to
// turn at all.
INSTANTIATE_TEST_SUITE_P(Cases, TurnsPagesLikeTheBox,
                         ::testing::Values(BarCase{"FewLines", 3, 200}, BarCase{"JustOverAPage", 16, 200},
                                           BarCase{"ManyLines", 500, 200}, BarCase{"TallList", 500, 401},
                                           BarCase{"LowList", 500, 57}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace

namespace {

// --- the cursor and the selection

struct Key {
    // The modifiers may be left out, so a plain key is written {Qt::Key_Down} in the cases.
    Qt::Key key;
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
};

struct KeysCase {
    const char* name;
    // The offset at which the cursor stands, with nothing selected, before the first key.
    int start;
    std::vector<Key> keys;
};

void PrintTo(const KeysCase& c, std::ostream* out) { *out << c.name; }

class MovesTheCursorLikeTheBox : public ::testing::TestWithParam<KeysCase> {};

TEST_P(MovesTheCursorLikeTheBox, KeyByKey)
{
    const KeysCase& c = GetParam();
    Pair pair({"Memo1", numbered(60)});
    pair.select(c.start, c.start);
    // By reference on purpose: the messages work out the key's index from its address within the
    // vector, which a copy would not have.
    for (const Key& key : c.keys) {
        QTest::keyClick(&pair.box, key.key, key.modifiers);
        QTest::keyClick(&pair.list, key.key, key.modifiers);
        QApplication::processEvents();
        // Stops at the first key that differs, as each later one would start from different places
        // and fail for that reason alone.
        ASSERT_TRUE(pair.sameCursor()) << "after key " << &key - c.keys.data();
        // A cursor that leaves the view must bring the view along, by as many lines as the box
        // scrolls.
        ASSERT_TRUE(pair.sameBar()) << "after key " << &key - c.keys.data();
    }
    // Moving and selecting are not edits, so after all the keys the list must still hold its lines
    // itself.
    EXPECT_TRUE(pair.list.holdsItsLines());
}

const Qt::KeyboardModifiers shift = Qt::ShiftModifier;
const Qt::KeyboardModifiers control = Qt::ControlModifier;

// CharactersAcrossLineBreaks goes from 3 to 4, to 5 at the end of "Memo1", over the break to 6 and
// back to 5. UpAboveTheView starts at 300, six characters into the 25th number, which begins at
// 294; its 25 steps up end in the "Memo1" line.
INSTANTIATE_TEST_SUITE_P(
    Cases, MovesTheCursorLikeTheBox,
    ::testing::Values(
        KeysCase{"CharactersAcrossLineBreaks", 3, {{Qt::Key_Right}, {Qt::Key_Right}, {Qt::Key_Right}, {Qt::Key_Left}}},
        KeysCase{"SelectingCharacters", 8, {{Qt::Key_Right, shift}, {Qt::Key_Right, shift}, {Qt::Key_Left}}},
        KeysCase{"DownKeepsTheColumn", 4, {{Qt::Key_Down}, {Qt::Key_Down}, {Qt::Key_Down}, {Qt::Key_Up}}},
        KeysCase{"SelectingLinesDown", 9, {{Qt::Key_Down, shift}, {Qt::Key_Down, shift}, {Qt::Key_Up, shift}}},
        KeysCase{"DownPastTheView", 20, std::vector<Key>(20, {Qt::Key_Down})},
        KeysCase{"UpAboveTheView", 300, std::vector<Key>(25, {Qt::Key_Up})},
        KeysCase{"UpFromTheFirstLine", 2, {{Qt::Key_Up}, {Qt::Key_Up, shift}}},
        KeysCase{"HomeAndEnd", 20, {{Qt::Key_End}, {Qt::Key_Home, shift}, {Qt::Key_End}}},
        KeysCase{"WordsAcrossLines", 10, {{Qt::Key_Right, control}, {Qt::Key_Right, control}, {Qt::Key_Left, control}}},
        KeysCase{"SelectingWords", 10, {{Qt::Key_Right, control | shift}, {Qt::Key_Right, control | shift}}},
        KeysCase{"DocumentEndAndStart", 10, {{Qt::Key_End, control}, {Qt::Key_Home, control | shift}}},
        KeysCase{"SelectingToTheEnd", 10, {{Qt::Key_End, control | shift}, {Qt::Key_Up, shift}}},
        KeysCase{"PagesDownAndUp", 10, {{Qt::Key_PageDown}, {Qt::Key_PageDown}, {Qt::Key_PageUp}}},
        KeysCase{"SelectingAPage", 40, {{Qt::Key_PageDown, shift}, {Qt::Key_PageUp, shift}}}),
    [](const auto& info) { return std::string(info.param.name); });

// The lists the user may not type into only scroll: their keys move the bar.
TEST(LineList, ReadOnlyKeysScrollWithoutACursor)
{
    Pair pair({"\n", numbered(100), {150, 200}, true});
    // The keys follow one another on the same pair, so each starts from where the one before left
    // the bar. Some are held with Shift, which in an editable box would select; here the cursor
    // has to stay as the box's does.
    for (const Key key : {Key{Qt::Key_Down, shift}, Key{Qt::Key_PageDown}, Key{Qt::Key_Right, shift},
                          Key{Qt::Key_End}, Key{Qt::Key_Up}, Key{Qt::Key_Space, shift}, Key{Qt::Key_Home}}) {
        QTest::keyClick(&pair.box, key.key, key.modifiers);
        QTest::keyClick(&pair.list, key.key, key.modifiers);
        QApplication::processEvents();
        EXPECT_TRUE(pair.sameBar()) << key.key;
        EXPECT_TRUE(pair.sameCursor()) << key.key;
    }
}

struct DragCase {
    const char* name;
    // Points in the viewport, in pixels: the button goes down at the first and up at the second.
    QPoint from, to;
    bool shiftClickAfter;
};

void PrintTo(const DragCase& c, std::ostream* out) { *out << c.name; }

class SelectsWithTheMouseLikeTheBox : public ::testing::TestWithParam<DragCase> {};

TEST_P(SelectsWithTheMouseLikeTheBox, AndCopiesTheSameText)
{
    const DragCase& c = GetParam();
    for (const bool readOnly : {false, true}) {
        Pair pair({"Memo1", numbered(60), {150, 200}, readOnly});
        QString copied[2];
        int i = 0;
        // Box first, then list, so copied[0] is what the box gave and copied[1] what the list
        // gave.
        for (QWidget* each : pair.both()) {
            QWidget* view = viewOf(*each).viewport();
            QTest::mousePress(view, Qt::LeftButton, Qt::NoModifier, c.from);
            QTest::mouseMove(view, c.to);
            QTest::mouseRelease(view, Qt::LeftButton, Qt::NoModifier, c.to);
            // Clicks 30 pixels below the start of the drag, to move the cursor's end of the
            // selection while its anchor stays.
            if (c.shiftClickAfter) QTest::mouseClick(view, Qt::LeftButton, Qt::ShiftModifier, c.from + QPoint(0, 30));
            // The clipboard is shared by the two and by earlier tests. Emptied first, it cannot
            // pass off older text as the copy of a widget that copied nothing.
            QApplication::clipboard()->clear();
            QTest::keyClick(each, Qt::Key_C, control);
            copied[i++] = QApplication::clipboard()->text();
        }
        EXPECT_TRUE(pair.sameCursor()) << "read-only: " << readOnly;
        EXPECT_EQ(copied[1].toStdString(), copied[0].toStdString()) << "read-only: " << readOnly;
        // The list's own answer must part its lines as the clipboard does, with plain line breaks.
        EXPECT_EQ(pair.list.selectedText(), copied[0]);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, SelectsWithTheMouseLikeTheBox,
                         ::testing::Values(DragCase{"WithinALine", {10, 20}, {40, 20}, false},
                                           DragCase{"OverSeveralLines", {30, 8}, {20, 100}, false},
                                           DragCase{"UpwardsPastLineEnds", {100, 150}, {5, 40}, false},
                                           DragCase{"BelowTheLastLine", {10, 20}, {60, 190}, false},
                                           DragCase{"ExtendedWithShift", {30, 30}, {60, 50}, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(LineList, DoubleAndTripleClicksSelectAWordAndALine)
{
    Pair pair({"Memo1", numbered(20)});
    const QPoint at(30, 40);
    // A press that follows a double click at the same point in good time counts as the third
    // click. Hence the two loops use one point and nothing waits between them.
    for (QWidget* each : pair.both())
        QTest::mouseDClick(viewOf(*each).viewport(), Qt::LeftButton, Qt::NoModifier, at);
    EXPECT_TRUE(pair.sameCursor()) << "double click";
    for (QWidget* each : pair.both())
        QTest::mousePress(viewOf(*each).viewport(), Qt::LeftButton, Qt::NoModifier, at);
    EXPECT_TRUE(pair.sameCursor()) << "triple click";
}

TEST(LineList, SelectAllAndCopyTakeEveryLine)
{
    for (const bool readOnly : {false, true}) {
        Pair pair({"\n", numbered(500), {150, 200}, readOnly});
        // Most of the 500 lines are out of view here, so the copy has to come from the lines held
        // and not from what is painted.
        QTest::keyClick(&pair.list, Qt::Key_A, control);
        QTest::keyClick(&pair.list, Qt::Key_C, control);
        EXPECT_EQ(QApplication::clipboard()->text(), pair.box.toPlainText());
        // The box selects only now; its text, compared above, did not need it. This checks that
        // anchor and position end up at the same ends.
        QTest::keyClick(&pair.box, Qt::Key_A, control);
        EXPECT_TRUE(pair.sameCursor());
    }
}

} // namespace

namespace {

// The keys the list takes reach it before a shortcut of its window.
TEST(LineList, TakesItsKeysBeforeTheWindowsShortcuts)
{
    for (const bool readOnly : {false, true}) {
        QWidget window;
        int triggered = 0;
        // An action with the same key as the list's own select-all. Qt asks the focused widget
        // first whether it wants a key that is also a shortcut; if the list did not claim it, the
        // action would fire and nothing would be selected.
        QAction selectEverything(&window);
        selectEverything.setShortcut(QKeySequence::SelectAll);
        QObject::connect(&selectEverything, &QAction::triggered, [&] { ++triggered; });
        window.addAction(&selectEverything);
        // The window owns the list and deletes it at the end of each round.
        auto* list = new LineList(&window);
        list->setReadOnly(readOnly);
        list->setPlainText("Memo1\n0.5\n");
        window.show();
        // A window shortcut works only in the active window, so without this the action might stay
        // silent for the wrong reason.
        QApplication::setActiveWindow(&window);
        list->setFocus();
        QTest::keyClick(list, Qt::Key_A, Qt::ControlModifier);
        EXPECT_EQ(triggered, 0) << "read-only: " << readOnly;
        EXPECT_EQ(list->selectedText(), "Memo1\n0.5\n") << "read-only: " << readOnly;
    }
}

} // namespace

namespace {

// --- the first edit

struct EditCase {
    const char* name;
    // Takes a QWidget, so that one description of the edit serves for the box and the list alike.
    std::function<void(QWidget&)> edit;
};

void PrintTo(const EditCase& c, std::ostream* out) { *out << c.name; }

void type(QWidget& box, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QTest::keyClick(&box, key, modifiers);
}

// An entry of the box's menu is known by the shortcut it shows; Delete,
// the one entry without a shortcut, by UnknownKey.
bool isEntry(const QAction& item, QKeySequence::StandardKey key)
{
    if (item.isSeparator()) return false;
    // A menu shows the shortcut after a tab: "&Copy\tCtrl+C" gives "Ctrl+C". Text without a tab
    // gives an empty string, which is how Delete is told. Separators have neither and are ruled
    // out above.
    const QString shortcut = item.text().section(u'\t', 1);
    return key == QKeySequence::UnknownKey ? shortcut.isEmpty()
                                           : shortcut == QKeySequence(key).toString(QKeySequence::NativeText);
}

// Opens the context menu, triggers the first entry that fits the key and closes the menu. When no
// entry fits, it only closes it, so the same cases can run on a read-only list.
void chooseFromMenu(QWidget& box, QKeySequence::StandardKey key)
{
    QWidget* view = viewOf(box).viewport();
    QContextMenuEvent menuAsked(QContextMenuEvent::Mouse, QPoint(20, 20), view->mapToGlobal(QPoint(20, 20)));
    QApplication::sendEvent(view, &menuAsked);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    // This ends only the function and not the test that called it; the failure is still recorded.
    ASSERT_NE(menu, nullptr);
    // A read-only list offers no entry that changes the text.
    for (QAction* item : menu->actions())
        if (isEntry(*item, key)) {
            item->trigger();
            break;
        }
    // Triggering an entry from code does not close the menu, and one left open would be found as
    // the active popup by the next call.
    menu->close();
}

// FirstEdit runs these with text selected, so the typing, deleting, cutting and pasting cases have
// a selection to replace or remove.
const EditCase editCases[] = {
    {"TypedCharacter", [](QWidget& box) { type(box, Qt::Key_X); }},
    {"LineBreak", [](QWidget& box) { type(box, Qt::Key_Return); }},
    {"Backspace", [](QWidget& box) { type(box, Qt::Key_Backspace); }},
    {"Delete", [](QWidget& box) { type(box, Qt::Key_Delete); }},
    {"Tab", [](QWidget& box) { type(box, Qt::Key_Tab); }},
    {"DeleteWord", [](QWidget& box) { type(box, Qt::Key_Backspace, Qt::ControlModifier); }},
    {"Paste",
     [](QWidget& box) {
         // Set as part of the edit, since it runs once for the box and once for the list, and
         // other cases put their own text on the clipboard.
         QApplication::clipboard()->setText("pasted\nlines");
         type(box, Qt::Key_V, Qt::ControlModifier);
     }},
    {"Cut", [](QWidget& box) { type(box, Qt::Key_X, Qt::ControlModifier); }},
    {"CutFromTheMenu", [](QWidget& box) { chooseFromMenu(box, QKeySequence::Cut); }},
    {"DeleteFromTheMenu", [](QWidget& box) { chooseFromMenu(box, QKeySequence::UnknownKey); }},
    {"PasteFromTheMenu",
     [](QWidget& box) {
         QApplication::clipboard()->setText("menu");
         chooseFromMenu(box, QKeySequence::Paste);
     }},
    {"ScreenReaderInsertsText",
     [](QWidget& box) {
         // Offset 12 is the start of the second number, after the empty first line and
         // "1000000000" with its break. It has nothing to do with the cursor or the selection, so
         // a list that inserted at its cursor would differ from the box.
         QAccessible::queryAccessibleInterface(&box)->editableTextInterface()->insertText(12, "spoken");
     }},
};

class FirstEdit : public ::testing::TestWithParam<EditCase> {};

// Every line, the cursor and the scroll position pass to the box, which then
// takes the edit as it always did, and the lines of later commands.
TEST_P(FirstEdit, TurnsTheListIntoTheTextBoxItWas)
{
    Pair pair({"\n", numbered(200)});
    // From four characters into the 34th number to the start of the 36th. An edit that replaces
    // the selection therefore also joins lines, and the line count changes with it.
    pair.select(400, 420);
    pair.scrollTo(25);
    GetParam().edit(pair.box);
    GetParam().edit(pair.list);
    QApplication::processEvents();
    // The opposite of the look tests: here the lines must have passed to the box.
    EXPECT_FALSE(pair.list.holdsItsLines());
    EXPECT_EQ(pair.list.toPlainText().toStdString(), pair.box.toPlainText().toStdString());
    EXPECT_TRUE(pair.sameCursor());
    EXPECT_TRUE(pair.sameBar());
    EXPECT_EQ(picture(pair.list), picture(pair.box));

    // Read back without a flush() in between: toPlainText() has to include a line appended just
    // before it.
    pair.list.appendLine("0.5");
    fillBox(pair.box, {"0.5"});
    EXPECT_EQ(pair.list.toPlainText().toStdString(), pair.box.toPlainText().toStdString());
}

// The lists the user may not type into take no edit and stay light.
TEST_P(FirstEdit, LeavesAReadOnlyListAsItIs)
{
    Pair pair({"\n", numbered(200), {150, 200}, true});
    pair.select(400, 420);
    // The list is compared with itself, as the edit is not made in the box here.
    const QString before = pair.list.toPlainText();
    GetParam().edit(pair.list);
    QApplication::processEvents();
    EXPECT_TRUE(pair.list.holdsItsLines());
    EXPECT_EQ(pair.list.toPlainText(), before);
}

INSTANTIATE_TEST_SUITE_P(Edits, FirstEdit, ::testing::ValuesIn(editCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(LineList, MovingTheCursorCopyingAndTheMenuLeaveItLight)
{
    Pair pair({"\n", numbered(50)});
    pair.select(40, 40);
    type(pair.list, Qt::Key_Down, Qt::ShiftModifier);
    type(pair.list, Qt::Key_C, Qt::ControlModifier);
    type(pair.list, Qt::Key_Escape);
    // Undo is an editing key, but with no edit made there is nothing to take back, so it must not
    // turn the list.
    type(pair.list, Qt::Key_Z, Qt::ControlModifier);
    chooseFromMenu(pair.list, QKeySequence::Copy);
    chooseFromMenu(pair.list, QKeySequence::SelectAll);
    EXPECT_TRUE(pair.list.holdsItsLines());
    // The last entry chosen was Select All, so this also shows that the menu's entries act on the
    // light list.
    EXPECT_EQ(pair.list.selectedText(), pair.list.toPlainText());
}

// The menu is the box's own, each entry offered as the box offers it.
TEST(LineList, OffersTheMenuOfTheBox)
{
    for (const bool readOnly : {false, true}) {
        Pair pair({"\n", numbered(50), {150, 200}, readOnly});
        pair.select(40, 60);
        QStringList offered[2];
        int i = 0;
        for (QWidget* each : pair.both()) {
            QWidget* view = viewOf(*each).viewport();
            QContextMenuEvent asked(QContextMenuEvent::Mouse, QPoint(20, 20), view->mapToGlobal(QPoint(20, 20)));
            QApplication::sendEvent(view, &asked);
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            ASSERT_NE(menu, nullptr);
            // Text and state go into one string, so a wrong order, a wrong label and a wrongly
            // enabled entry each show as a difference.
            for (const QAction* item : menu->actions())
                offered[i] << item->text() + (item->isEnabled() ? " on" : " off");
            // The next round asks for the active popup again and must not find this menu.
            menu->close();
            ++i;
        }
        EXPECT_EQ(offered[1], offered[0]) << "read-only: " << readOnly;
    }
}

// Appended lines go after everything, the cursor at the end with them, as
// text going in where a text cursor stands takes it along.
TEST(LineList, AppendedLinesTakeACursorAtTheEndAlong)
{
    // With -1 for the end. The text is 41 characters long, so the cursor at 41 goes along to 46
    // when "0.25" and its break go in. At 0 and at 5, the end of "Memo1", it stays, since the new
    // text goes in further on.
    for (const int at : {0, 5, -1}) {
        Pair pair({"Memo1", numbered(3)});
        // The document counts one closing separator that is no character of the text, hence one
        // less for the last place a cursor can stand.
        const int position = at < 0 ? pair.box.document()->characterCount() - 1 : at;
        pair.select(position, position);
        pair.list.appendLine("0.25");
        fillBox(pair.box, {"0.25"});
        EXPECT_TRUE(pair.sameCursor()) << "from " << at;
        EXPECT_EQ(pair.list.toPlainText(), pair.box.toPlainText());
    }
}

TEST(LineList, ClearedListHoldsNothingAndTakesLinesAgain)
{
    LineList list;
    list.setPlainText("Memo1");
    list.appendLine("1");
    list.clearLines();
    EXPECT_EQ(list.toPlainText(), "");
    // No break goes before the "2", as the text is empty by then. Had "Memo1" still been there,
    // its line would have been ended first.
    list.appendLine("2");
    EXPECT_EQ(list.toPlainText(), "2\n");
}

// A list out of sight takes its lines at once: they cost nothing to hold.
TEST(LineList, HiddenListTakesItsLinesAtOnce)
{
    LineList list;
    list.setPlainText("\n");
    for (const std::string& line : numbered(3)) list.appendLine(line);
    // Written out in full and not taken from a box, so this also fixes the format: the first text
    // as it was given, then each line with a break after it.
    EXPECT_EQ(list.toPlainText(), "\n1000000000\n1000001234.5\n1000002469\n");
    EXPECT_TRUE(list.holdsItsLines());
}

// Lines the box would wrap, or text beyond Latin-1, are left to the box.
TEST(LineList, LeavesLinesItCannotHoldAsTheBoxWouldShowThemToTheBox)
{
    // Sixty digits do not fit into a list 150 pixels wide.
    const std::string wide(60, '8');
    for (const std::string& line : {wide, std::string("Частота")}) {
        // The plain "0.5" goes along to show that the list gives up all its lines together once
        // one of them is beyond it.
        Pair pair({"\n", {line, "0.5"}, {150, 200}, true});
        EXPECT_FALSE(pair.list.holdsItsLines());
        EXPECT_EQ(pair.list.toPlainText(), pair.box.toPlainText());
        EXPECT_TRUE(pair.sameBar());
        EXPECT_EQ(picture(pair.list), picture(pair.box));
    }
}

} // namespace

namespace {

// --- the screen reader

QAccessibleInterface& accessible(QWidget& widget) { return *QAccessible::queryAccessibleInterface(&widget); }
// Widgets without a text interface must not be passed, as the pointer is followed unchecked.
QAccessibleTextInterface& textOf(QWidget& widget) { return *accessible(widget).textInterface(); }

TEST(LineListAccessibility, HasTheRoleStatesAndNameOfTheBox)
{
    for (const bool readOnly : {false, true}) {
        QWidget window;
        auto* label = new QLabel("Частота", &window);
        // Declared after the window so that it is destroyed first and its list leaves the parent
        // in time. The other way round, the window would delete a list that is a member of the
        // pair.
        Pair pair({"\n", numbered(5), {150, 200}, readOnly});
        pair.list.setParent(&window);
        // Makes the label the list's name for a screen reader, but only once the list has no
        // accessible name of its own, which is why that name is emptied further down.
        label->setBuddy(&pair.list);
        pair.box.setAccessibleName("named");
        pair.list.setAccessibleName("named");
        window.show();
        QAccessibleInterface& list = accessible(pair.list);
        QAccessibleInterface& box = accessible(pair.box);
        EXPECT_EQ(list.role(), box.role());
        EXPECT_EQ(list.role(), QAccessible::EditableText);
        const QAccessible::State l = list.state();
        const QAccessible::State b = box.state();
        EXPECT_EQ(l.multiLine, b.multiLine);
        EXPECT_EQ(l.readOnly, b.readOnly);
        EXPECT_EQ(l.editable, b.editable);
        EXPECT_EQ(l.selectableText, b.selectableText);
        EXPECT_EQ(l.focusable, b.focusable);
        // The comparisons above would also pass if both were wrong; this ties the state to the
        // setting.
        EXPECT_EQ(bool(l.readOnly), readOnly);
        EXPECT_EQ(list.text(QAccessible::Name), "named");
        pair.list.setAccessibleName(QString());
        EXPECT_EQ(list.text(QAccessible::Name), "Частота") << "named by its label";
        EXPECT_EQ(list.text(QAccessible::Value), box.text(QAccessible::Value));
        EXPECT_NE(list.editableTextInterface(), nullptr);
    }
}

// Every offset, every kind of boundary: the text, its start and its end as
// the box gives them, over empty lines, words and the end of the text.
TEST(LineListAccessibility, ReadsCharactersWordsLinesAndSentencesAsTheBoxDoes)
{
    // The box warns of each step before the start of its text.
    const QtMessageHandler previous = qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    // Empty lines at the start, in the middle and before the numbers, two sentences in one line,
    // and numbers with a point, an exponent and a sign, where word boundaries are least obvious.
    Pair pair({"\nMemo1 two words. Next one\n\n", {"0.5", "1E-5", "", "-3.25"}});
    QAccessibleTextInterface& list = textOf(pair.list);
    QAccessibleTextInterface& box = textOf(pair.box);
    // The offsets below run up to this count for both, so a difference here would make the rest
    // meaningless.
    ASSERT_EQ(list.characterCount(), box.characterCount());
    const int count = box.characterCount();
    // Steps of 3 and 5 take samples of the ranges, the empty one at each start among them; single
    // offsets are all tried further down.
    for (int start = 0; start <= count; start += 3)
        for (int end = start; end <= count; end += 5) EXPECT_EQ(list.text(start, end), box.text(start, end));
    for (const auto boundary : {QAccessible::CharBoundary, QAccessible::WordBoundary, QAccessible::SentenceBoundary,
                                QAccessible::ParagraphBoundary, QAccessible::LineBoundary, QAccessible::NoBoundary}) {
        // Up to and including the count, the place after the last character, where a cursor can
        // stand but no character is.
        for (int offset = 0; offset <= count; ++offset) {
            using Reader = QString (QAccessibleTextInterface::*)(int, QAccessible::TextBoundaryType, int*, int*) const;
            // The three readers have the same signature, so pointers to them let one loop body ask
            // for the text at, before and after an offset.
            for (const Reader read : {&QAccessibleTextInterface::textAtOffset, &QAccessibleTextInterface::textBeforeOffset,
                                      &QAccessibleTextInterface::textAfterOffset}) {
                int listStart, listEnd, boxStart, boxEnd;
                const QString fromList = (list.*read)(offset, boundary, &listStart, &listEnd);
                const QString fromBox = (box.*read)(offset, boundary, &boxStart, &boxEnd);
                EXPECT_EQ(fromList, fromBox) << "boundary " << boundary << " offset " << offset;
                EXPECT_EQ(listStart, boxStart) << "boundary " << boundary << " offset " << offset;
                EXPECT_EQ(listEnd, boxEnd) << "boundary " << boundary << " offset " << offset;
            }
        }
    }
    // The handler is for the whole process; left in place, it would swallow the messages of the
    // tests that follow.
    qInstallMessageHandler(previous);
}

TEST(LineListAccessibility, GivesTheTextAttributesOfTheBox)
{
    Pair pair({"\n", numbered(5)});
    QAccessibleTextInterface& list = textOf(pair.list);
    QAccessibleTextInterface& box = textOf(pair.box);
    // Offsets before the text, at line breaks, within it, at its end and beyond: outside the text
    // too, the list must answer as the box does.
    for (const int offset : {-2, -1, 0, 1, 7, 12, list.characterCount(), list.characterCount() + 1}) {
        int listStart, listEnd, boxStart, boxEnd;
        EXPECT_EQ(list.attributes(offset, &listStart, &listEnd), box.attributes(offset, &boxStart, &boxEnd)) << offset;
        EXPECT_EQ(std::pair(listStart, listEnd), std::pair(boxStart, boxEnd)) << offset;
    }
}

TEST(LineListAccessibility, ReportsAndMovesTheCursorAndTheSelection)
{
    Pair pair({"\n", numbered(40)});
    QAccessibleTextInterface& list = textOf(pair.list);
    QAccessibleTextInterface& box = textOf(pair.box);
    // Selected backwards, so the cursor is at 12 while the selection is a range up to 30. An
    // interface that took the cursor for the end of the selection would differ from the box.
    pair.select(30, 12);
    EXPECT_EQ(list.cursorPosition(), box.cursorPosition());
    ASSERT_EQ(list.selectionCount(), 1);
    int listStart, listEnd, boxStart, boxEnd;
    list.selection(0, &listStart, &listEnd);
    box.selection(0, &boxStart, &boxEnd);
    EXPECT_EQ(std::pair(listStart, listEnd), std::pair(boxStart, boxEnd));

    // The range runs from the 17th to the 21st number, below the first page, so both have to
    // scroll to show it.
    list.setSelection(0, 200, 250);
    box.setSelection(0, 200, 250);
    EXPECT_TRUE(pair.sameCursor());
    EXPECT_TRUE(pair.sameBar()) << "the selection brought into view";
    // Takes away the selection but leaves a cursor, whose place is compared with the box's.
    list.removeSelection(0);
    box.removeSelection(0);
    EXPECT_TRUE(pair.sameCursor());
    EXPECT_EQ(list.selectionCount(), 0);
    list.setCursorPosition(7);
    box.setCursorPosition(7);
    EXPECT_TRUE(pair.sameCursor());
    // Setting the cursor or a selection through the interface is no edit, so the list stays light.
    EXPECT_TRUE(pair.list.holdsItsLines());
}

TEST(LineListAccessibility, FindsTheCharacterAtAPointOnTheScreen)
{
    Pair pair({"\n", numbered(40)});
    QAccessibleTextInterface& list = textOf(pair.list);
    pair.scrollTo(10);
    for (const int offset : {150, 161, 200}) {
        const QRect shown = list.characterRect(offset);
        EXPECT_FALSE(shown.isEmpty());
        // A round trip: the rectangle is in screen coordinates, as offsetAtPoint() expects, and
        // its centre must lead back to the same character.
        EXPECT_EQ(list.offsetAtPoint(shown.center()), offset);
    }
    EXPECT_EQ(list.offsetAtPoint(pair.list.mapToGlobal(QPoint(-5, -5))), -1);
}

// Once the box holds the lines, the box's own interface answers, with the
// typed text among the lines.
TEST(LineListAccessibility, TheBoxAnswersAfterTheFirstEdit)
{
    Pair pair({"\n", numbered(10)});
    pair.select(5, 5);
    QAccessibleInterface* before = &accessible(pair.list);
    EXPECT_EQ(before->textInterface()->characterCount(), pair.box.document()->characterCount() - 1);
    // The first letter turns the list, and the other four must reach the box that has taken over.
    // Typed at offset 5, behind "1000" in the second line, the word leaves the cursor at 5 + 5 =
    // 10.
    QTest::keyClicks(&pair.list, "typed");
    QAccessibleInterface& after = accessible(pair.list);
    // The object behind the interface is still the list and not a box inside it.
    EXPECT_EQ(after.object(), &pair.list);
    EXPECT_EQ(after.role(), QAccessible::EditableText);
    EXPECT_TRUE(after.text(QAccessible::Value).startsWith("\n1000typed000000\n1000001234.5\n"));
    EXPECT_EQ(after.textInterface()->cursorPosition(), 10);
}

// The object a screen reader found before the first typed key is the one it
// finds after: the same role, states, name and focus, and the text with the
// key in it. The box takes the lines in a document that holds them already:
// a box that saw its blocks go in would tell a screen reader the whole list.
TEST(LineListAccessibility, TheFirstEditKeepsTheOneObjectAndReadsNoLineAgain)
{
    Pair pair({"\n", numbered(200)});
    pair.list.setAccessibleName("named");
    // Called for the focus alone; the picture it returns is not needed.
    focused(pair.list);
    pair.select(5, 5);
    // Taken before the edit to be compared with the one found after it, by address and by id,
    // since a screen reader may keep hold of either.
    QAccessibleInterface* before = &accessible(pair.list);
    const QAccessible::Id id = QAccessible::uniqueId(before);
    const QAccessible::State states = before->state();
    const QString text = before->text(QAccessible::Value);
    ASSERT_TRUE(states.focused);
    // The typed letter adds no line, so a change in the block count could only come from the lines
    // going into the box one after another or at once while it was watched.
    QSignalSpy blocksSeen(&pair.list.textBox(), &QPlainTextEdit::blockCountChanged);

    type(pair.list, Qt::Key_X);
    ASSERT_FALSE(pair.list.holdsItsLines());
    EXPECT_EQ(blocksSeen.count(), 0);
    QAccessibleInterface* after = &accessible(pair.list);
    EXPECT_EQ(after, before);
    EXPECT_EQ(QAccessible::uniqueId(after), id);
    EXPECT_EQ(after->role(), QAccessible::EditableText);
    const QAccessible::State turned = after->state();
    for (const auto& [was, is] : {std::pair(states.focused, turned.focused), std::pair(states.editable, turned.editable),
                                  std::pair(states.readOnly, turned.readOnly),
                                  std::pair(states.multiLine, turned.multiLine),
                                  std::pair(states.selectableText, turned.selectableText),
                                  std::pair(states.focusable, turned.focusable)})
        EXPECT_EQ(bool(was), bool(is));
    EXPECT_EQ(QApplication::focusWidget(), &pair.list);
    EXPECT_EQ(after->text(QAccessible::Name), "named");
    // The text from before with just the one letter in it, at offset 5 where the cursor stood; the
    // cursor then stands at 6.
    EXPECT_EQ(after->text(QAccessible::Value), QString(text).insert(5, u'x'));
    EXPECT_EQ(after->textInterface()->cursorPosition(), 6);
    EXPECT_EQ(after->childCount(), 0) << "the views are the list's, not objects of their own";

    pair.list.clearLines();
    EXPECT_TRUE(pair.list.holdsItsLines()) << "light again";
    EXPECT_EQ(&accessible(pair.list), before);
}

// --- the list's public faces tell the truth

class TellsTheTruth : public ::testing::TestWithParam<bool> {};

TEST_P(TellsTheTruth, ThroughItsPropertiesSlotsAndCounts)
{
    Pair pair({"Memo1", numbered(30)});
    // True runs the test on a list turned by a first edit, false on one that still holds its
    // lines. The box gets the same letter, so its text stays the one to compare with.
    if (GetParam()) {
        pair.select(0, 0);
        type(pair.box, Qt::Key_X);
        type(pair.list, Qt::Key_X);
    }
    // Makes sure the run tests the state it is named for.
    ASSERT_EQ(pair.list.holdsItsLines(), !GetParam());
    // Seen as a plain QObject from here on, so that the properties and slots are found by name
    // through the meta-object. A renamed or undeclared one fails here although the C++ calls would
    // still compile.
    QObject& list = pair.list;
    EXPECT_EQ(list.property("plainText").toString(), pair.box.toPlainText());
    EXPECT_EQ(list.property("readOnly").toBool(), false);
    EXPECT_EQ(pair.list.lineCount(), pair.box.blockCount());
    EXPECT_TRUE(QMetaObject::invokeMethod(&list, "selectAll"));
    EXPECT_EQ(pair.list.selectedText(), pair.box.toPlainText());
    QApplication::clipboard()->clear();
    EXPECT_TRUE(QMetaObject::invokeMethod(&list, "copy"));
    EXPECT_EQ(QApplication::clipboard()->text(), pair.box.toPlainText());
    EXPECT_TRUE(list.setProperty("plainText", "set\n"));
    EXPECT_EQ(pair.list.toPlainText(), "set\n");
    // The text after the last break counts as a line even when it is empty, so "set\n" has two.
    EXPECT_EQ(pair.list.lineCount(), 2);
}

INSTANTIATE_TEST_SUITE_P(LightAndTurned, TellsTheTruth, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Turned" : "Light"; });

// --- the caret and the lines of later commands

// Paints a viewport takes, told apart from those a grab asks for.
struct PaintsTaken : QObject {
    QRegion painted;
    bool eventFilter(QObject*, QEvent* event) override
    {
        // Adds up the regions of all paints since the filter was installed, so one that repaints
        // too much is not hidden by a smaller one after it.
        if (event->type() == QEvent::Paint) painted += static_cast<QPaintEvent*>(event)->region();
        // Passes the event on; returning true would keep the viewport from painting.
        return false;
    }
};

TEST(LineList, TheCaretBlinkRepaintsOnlyTheCaret)
{
    Pair pair({"\n", numbered(20)});
    pair.select(30, 30);
    // Gives the list the focus, without which no caret blinks, and lets the paints this causes
    // pass before the filter is installed.
    focused(pair.list);
    const QRect character = textOf(pair.list).characterRect(30);
    // A point on the caret: the left edge of the character at offset 30, half way down, brought
    // from screen to viewport coordinates.
    const QPoint caret = pair.list.viewport()->mapFromGlobal(character.topLeft()) + QPoint(0, character.height() / 2);
    PaintsTaken paints;
    pair.list.viewport()->installEventFilter(&paints);
    // Two whole flash periods leave time for the caret to go on or off more than once, even when
    // the machine is slow.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !paints.painted.isEmpty(); }, QApplication::cursorFlashTime() * 2))
        << "the caret blinks";
    const QRect painted = paints.painted.boundingRect();
    EXPECT_TRUE(painted.contains(caret)) << painted.x() << "," << painted.y() << " " << painted.width() << "x"
                                         << painted.height();
    // A few pixels for the caret and a margin, and no more than one line high: a blink that
    // repainted the line or the view would go beyond this.
    EXPECT_LE(painted.width(), 4);
    EXPECT_LE(painted.height(), character.height());
}

// A press clears the list first: nothing typed is left, and the list is
// light again, looking as the box filled anew would.
TEST(LineList, ClearedAfterAnEditIsLightAgain)
{
    Pair pair({"\n", numbered(20)});
    type(pair.list, Qt::Key_X);
    ASSERT_FALSE(pair.list.holdsItsLines());
    pair.list.clearLines();
    for (const std::string& line : numbered(40)) pair.list.appendLine(line);
    // Hands over the lines still waiting, so that the light state, the bar and the picture are
    // those of the whole new text.
    pair.list.flush();
    pair.box.clear();
    // The cleared box is empty, so the fill adds no break in front, and the text begins with the
    // first number and no longer with an empty line.
    fillBox(pair.box, numbered(40));
    QApplication::processEvents();
    EXPECT_TRUE(pair.list.holdsItsLines());
    EXPECT_EQ(pair.list.toPlainText(), pair.box.toPlainText());
    EXPECT_TRUE(pair.sameBar());
    EXPECT_EQ(picture(pair.list), picture(pair.box));
}

// Text typed as a keyboard gives it: each character with its text, a line
// break as Return.
void typeText(QWidget& widget, const QString& text)
{
    for (const QChar c : text) {
        const bool lineBreak = c == u'\n';
        QKeyEvent key(QEvent::KeyPress, lineBreak ? Qt::Key_Return : Qt::Key_unknown, Qt::NoModifier,
                      lineBreak ? QStringLiteral("\r") : QString(c));
        QApplication::sendEvent(&widget, &key);
    }
}

// Lines appended to a list whose typed text the light view cannot hold go
// into the box in one edit.
TEST(LineList, AppendsACommandsLinesToTheBoxInOneEdit)
{
    Pair pair({"\n", numbered(20)});
    const QString notLatin1 = QString::fromUtf8("ж");
    typeText(pair.list, notLatin1);
    int edits = 0;
    QObject::connect(pair.list.textBox().document(), &QTextDocument::contentsChange, [&] { ++edits; });
    for (const std::string& line : numbered(1000)) pair.list.appendLine(line);
    pair.list.flush();
    typeText(pair.box, notLatin1);
    fillBox(pair.box, numbered(1000));
    EXPECT_FALSE(pair.list.holdsItsLines());
    EXPECT_EQ(edits, 1);
    EXPECT_EQ(pair.list.toPlainText(), pair.box.toPlainText());
}

struct TypedCase {
    const char* name;
    int scroll;           // the first line in view when typing
    int anchor, position; // the selection typed over; -1 for the end
    QString typed;
    bool light;           // whether the light view takes the lines back
};

void PrintTo(const TypedCase& c, std::ostream* out) { *out << c.name; }

class AfterTyping : public ::testing::TestWithParam<TypedCase> {};

// The next command's lines find the typed text, the cursor and the first line
// in view as the box would keep them, in the light view when it can show them.
TEST_P(AfterTyping, TheNextCommandsLinesKeepWhatWasTyped)
{
    const TypedCase& c = GetParam();
    Pair pair({"\n", numbered(300)});
    pair.scrollTo(c.scroll);
    const int end = int(pair.box.toPlainText().size());
    pair.select(c.anchor < 0 ? end : c.anchor, c.position < 0 ? end : c.position);
    for (QWidget* each : pair.both()) typeText(*each, c.typed);
    ASSERT_FALSE(pair.list.holdsItsLines());
    for (const std::string& line : numbered(50)) pair.list.appendLine(line);
    fillBox(pair.box, numbered(50));
    // A key leaves the caret drawn in a box that never had the focus, as
    // neither has here; a focus going out takes it away.
    QFocusEvent out(QEvent::FocusOut);
    for (QWidget* each : pair.both()) QApplication::sendEvent(each, &out);
    QApplication::processEvents();
    EXPECT_EQ(pair.list.holdsItsLines(), c.light);
    EXPECT_EQ(pair.list.toPlainText(), pair.box.toPlainText());
    EXPECT_TRUE(pair.sameCursor());
    EXPECT_TRUE(pair.sameBar());
    EXPECT_EQ(picture(pair.list), picture(pair.box));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AfterTyping,
    ::testing::Values(TypedCase{"AtTheStart", 0, 0, 0, "x", true},
                      TypedCase{"OverASelectionScrolledDown", 120, 1500, 1520, "7", true},
                      TypedCase{"ALineBreakAtTheEnd", 300, -1, -1, "\n", true},
                      TypedCase{"ALineTooWideForTheList", 0, 14, 14, QString(60, u'w'), false},
                      TypedCase{"NotLatin1", 40, 600, 600, QString::fromUtf8("ж"), false}),
    [](const auto& info) { return std::string(info.param.name); });

// --- the cost

TEST(LineList, HoldsALineOfTheNumberDisplayInWellUnderAHundredBytes)
{
    LineList list;
    list.setPlainText("\n");
    constexpr int count = 100'000;
    for (int i = 0; i < count; ++i) list.appendLine(QString::number(0.5 + i * 1.234567e-6, 'g', 15).toStdString());
    // Half of a hundred bytes a line, 5,000,000 in all. The numbers are at most 14 characters
    // long, such as "0.500001234567", so the limit leaves room for some bookkeeping but not for an
    // object with a string of its own and its layout for each line.
    EXPECT_LE(list.lines().bytesHeld(), std::size_t(count) * 100 / 2);
}

} // namespace

namespace {

// The box's own cursor moves, through the list, move the list's cursor.
TEST(LineList, MovesItsCursorAsTheBoxMovesItsOwn)
{
    for (const auto operation : {QTextCursor::End, QTextCursor::Start, QTextCursor::NextBlock, QTextCursor::EndOfWord}) {
        for (const auto mode : {QTextCursor::MoveAnchor, QTextCursor::KeepAnchor}) {
            // A new pair for each combination, so that no move starts from where another ended.
            Pair pair({"Memo1", numbered(30)});
            // Two characters into the first number, which runs from 6 to 16: EndOfWord, NextBlock,
            // Start and End each lead to a different place from here, NextBlock for one to 17.
            pair.select(8, 8);
            pair.box.moveCursor(operation, mode);
            pair.list.moveCursor(operation, mode);
            EXPECT_TRUE(pair.sameCursor()) << operation << " " << mode;
            EXPECT_TRUE(pair.sameBar()) << operation << " " << mode;
        }
    }
}

} // namespace
