/*
 * Runs commands of clears and appends on a list box and compares the text the box then holds. A
 * TextLines object wraps a LineList, takes the work, and flushPendingUpdates ends each command as
 * far as the display goes. The cases cover boxes in view, boxes in a hidden window or on an
 * unchosen tab, text typed between commands, and work done with no flush at all.
 */
#include "qtdisplay/text_lines.hpp"

#include "qtdisplay/line_list.hpp"

#include <QApplication>
#include <QScrollBar>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <ostream>

#include <string>
#include <vector>

namespace {

using qtdisplay::LineList;
using qtdisplay::TextLines;

struct LinesCase {
    const char* name;
    QString initial;
    bool clearFirst;
    std::vector<std::string> appended;
    // Lines as linesOf splits them: a final break adds no empty line, so "1\n2\n" gives two
    // entries and an empty text gives none.
    QStringList expectedLines;
};

void PrintTo(const LinesCase& c, std::ostream* out) { *out << c.name; }

class TextLinesTest : public ::testing::TestWithParam<LinesCase> {};

TEST_P(TextLinesTest, HoldsTheRightLinesAfterTheCommand)
{
    const LinesCase& c = GetParam();
    LineList box;
    box.setPlainText(c.initial);
    // Shown before any work, so the case takes the path of a box in view; HiddenBoxTest covers the
    // other one.
    box.show();
    // Declared after the box it refers to, so it is destroyed first.
    TextLines lines(box);
    if (c.clearFirst) lines.clear();
    for (const std::string& line : c.appended) lines.append(line);
    qtdisplay::flushPendingUpdates();
    EXPECT_EQ(TextLines::linesOf(box.toPlainText()), c.expectedLines);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TextLinesTest,
    ::testing::Values(
        LinesCase{"EmptyBoxStartsWithTheLine", "", false, {"1", "2"}, {"1", "2"}},
        LinesCase{"OneEmptyLineStaysFirst", "\n", false, {"1"}, {"", "1"}},
        LinesCase{"InitialTextStaysBeforeNewLines", "Memo1", false, {"0.5"}, {"Memo1", "0.5"}},
        LinesCase{"TypedLineBreakWithinAParagraphEndsTheLine", QString("Memo1") + QChar::LineSeparator, false,
                  {"0.5"}, {"Memo1", "0.5"}},
        LinesCase{"ClearRemovesInitialText", "Memo1", true, {"0.5", "0.25"}, {"0.5", "0.25"}},
        LinesCase{"ClearAloneEmpties", "Memo1\nx", true, {}, {}},
        LinesCase{"LaterAppendsGoAfterEarlierOnes", "a\nb\n", false, {"c"}, {"a", "b", "c"}},
        LinesCase{"NothingDoneKeepsTheText", "typed", false, {}, {"typed"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TextLines, SecondCommandAppendsAfterTheFirst)
{
    LineList box;
    box.show();
    TextLines lines(box);
    lines.append("1");
    qtdisplay::flushPendingUpdates();
    // The first flush must leave the object ready for more work, with "1" neither lost nor added
    // again.
    lines.append("2");
    qtdisplay::flushPendingUpdates();
    EXPECT_EQ(TextLines::linesOf(box.toPlainText()), QStringList({"1", "2"}));
}

// Several commands, the user typing a line without a break between two of
// them: each command's lines start on a line of their own.
TEST(TextLines, BoxTextAfterSeveralCommands)
{
    LineList box;
    box.setPlainText("typed");
    box.show();
    TextLines lines(box);
    const auto command = [&](std::vector<std::string> appended) {
        for (const std::string& line : appended) lines.append(line);
        qtdisplay::flushPendingUpdates();
    };
    command({"1", "2"});
    command({"3"});
    // Typing goes in at the cursor, so it is moved behind the last break; the "x" then forms an
    // unfinished last line, which the next command has to end before adding "4".
    box.moveCursor(QTextCursor::End);
    QTest::keyClick(&box, Qt::Key_X);
    command({"4", "5"});
    // A command without lines must not add a break or an empty line, so "6" follows "5" directly.
    command({});
    command({"6"});
    EXPECT_EQ(box.toPlainText(), "typed\n1\n2\n3\nx\n4\n5\n6\n");
}

TEST(TextLines, WorkOutsideACommandIsHeldAtOnceAndShownOnTheNextEventLoopPass)
{
    LineList box;
    box.show();
    TextLines lines(box);
    lines.append("1");
    // Read before any flush or event processing: the text has to be there already.
    EXPECT_EQ(TextLines::linesOf(box.toPlainText()), QStringList({"1"}));
    EXPECT_EQ(box.verticalScrollBar()->maximum(), 0);
    // Enough lines to overflow the box, so that its scroll bar needs a range; only the event loop
    // runs before the check, no explicit flush.
    for (int i = 0; i < 100; ++i) lines.append("1");
    QApplication::processEvents();
    EXPECT_GT(box.verticalScrollBar()->maximum(), 0) << "the bar set for the new lines";
}

struct HiddenCase {
    const char* name;
    QString initial;
    std::vector<std::vector<std::string>> commands; // "" alone clears
    QString expectedText;
};

void PrintTo(const HiddenCase& c, std::ostream* out) { *out << c.name; }

class HiddenBoxTest : public ::testing::TestWithParam<HiddenCase> {};

// A list out of sight holds the commands' work at once, in their order, and
// shows it when it comes into view, as a list in view would have it.
TEST_P(HiddenBoxTest, HoldsItsLinesAndShowsThemWhenShown)
{
    const HiddenCase& c = GetParam();
    QWidget window;
    // A child of a window not yet shown, so the box stays out of sight until window.show().
    LineList box(&window);
    box.setPlainText(c.initial);
    TextLines lines(box);
    for (const auto& command : c.commands) {
        // An empty string stands for a clear here, so these cases cannot append an empty line.
        // With "Memo1" and the commands {"1"} and {"", "2"}, the clear drops both earlier lines
        // and leaves "2\n".
        for (const std::string& line : command) line.empty() ? lines.clear() : lines.append(line);
        qtdisplay::flushPendingUpdates();
    }
    // Checked while still hidden: the text must not wait for the box to be shown.
    EXPECT_EQ(box.toPlainText(), c.expectedText);
    window.show();
    EXPECT_EQ(box.toPlainText(), c.expectedText);
    // A second showing would reveal work that was kept after the first one and applied again.
    window.hide();
    window.show();
    EXPECT_EQ(box.toPlainText(), c.expectedText) << "shown again: nothing twice";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HiddenBoxTest,
    ::testing::Values(
        HiddenCase{"OneCommand", "\n", {{"1", "2"}}, "\n1\n2\n"},
        HiddenCase{"SeveralCommandsInOrder", "\n", {{"1"}, {"2", "3"}, {}}, "\n1\n2\n3\n"},
        HiddenCase{"AfterALineWithoutABreak", "Memo1", {{"1"}, {"2"}}, "Memo1\n1\n2\n"},
        HiddenCase{"ClearWhileHidden", "Memo1", {{"1"}, {"", "2"}}, "2\n"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TextLines, ListOnATabShowsItsLinesWhenTheTabIsChosen)
{
    QTabWidget tabs;
    tabs.addTab(new QWidget, "first");
    // The tab widget takes ownership of the box, so nothing deletes it here; lines is declared
    // after tabs and goes before the box does.
    auto* box = new LineList;
    tabs.addTab(box, "second");
    tabs.show();
    TextLines lines(*box);
    for (int i = 0; i < 100; ++i) lines.append("1");
    qtdisplay::flushPendingUpdates();
    // Brings the box into view for the first time, after the flush has passed; the scroll bar must
    // then have a range for the hundred lines.
    tabs.setCurrentIndex(1);
    EXPECT_EQ(TextLines::linesOf(box->toPlainText()).size(), 100);
    EXPECT_GT(box->verticalScrollBar()->maximum(), 0);
}

} // namespace
