#include "qtdisplay/text_lines.hpp"

#include <QApplication>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTextCursor>

#include <gtest/gtest.h>

#include <ostream>

#include <string>
#include <vector>

namespace {

using qtdisplay::TextLines;

struct LinesCase {
    const char* name;
    QString initial;
    bool clearFirst;
    std::vector<std::string> appended;
    QStringList expectedLines;
};

void PrintTo(const LinesCase& c, std::ostream* out) { *out << c.name; }

class TextLinesTest : public ::testing::TestWithParam<LinesCase> {};

TEST_P(TextLinesTest, HoldsTheRightLinesAfterTheCommand)
{
    const LinesCase& c = GetParam();
    QPlainTextEdit box;
    box.setPlainText(c.initial);
    box.show();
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
    QPlainTextEdit box;
    box.show();
    TextLines lines(box);
    lines.append("1");
    qtdisplay::flushPendingUpdates();
    lines.append("2");
    qtdisplay::flushPendingUpdates();
    EXPECT_EQ(TextLines::linesOf(box.toPlainText()), QStringList({"1", "2"}));
}

// Several commands, the user typing a line without a break between two of
// them: each command's lines start on a line of their own.
TEST(TextLines, BoxTextAfterSeveralCommands)
{
    QPlainTextEdit box;
    box.setPlainText("typed");
    box.show();
    TextLines lines(box);
    const auto command = [&](std::vector<std::string> appended) {
        for (const std::string& line : appended) lines.append(line);
        qtdisplay::flushPendingUpdates();
    };
    command({"1", "2"});
    command({"3"});
    box.moveCursor(QTextCursor::End);
    box.insertPlainText("x");
    command({"4", "5"});
    command({});
    command({"6"});
    EXPECT_EQ(box.toPlainText(), "typed\n1\n2\n3\nx\n4\n5\n6\n");
}

TEST(TextLines, WorkOutsideACommandReachesTheBoxOnTheNextEventLoopPass)
{
    QPlainTextEdit box;
    box.show();
    TextLines lines(box);
    lines.append("1");
    EXPECT_EQ(box.toPlainText(), "");
    QApplication::processEvents();
    EXPECT_EQ(TextLines::linesOf(box.toPlainText()), QStringList({"1"}));
}

struct HiddenCase {
    const char* name;
    QString initial;
    std::vector<std::vector<std::string>> commands; // "" alone clears
    QString expectedText;
};

void PrintTo(const HiddenCase& c, std::ostream* out) { *out << c.name; }

class HiddenBoxTest : public ::testing::TestWithParam<HiddenCase> {};

// A box out of sight takes nothing until it comes into view, then all the
// commands' work in their order, as a box in view would have it.
TEST_P(HiddenBoxTest, TakesItsLinesWhenShown)
{
    const HiddenCase& c = GetParam();
    QWidget window;
    QPlainTextEdit box(&window);
    box.setPlainText(c.initial);
    TextLines lines(box);
    for (const auto& command : c.commands) {
        for (const std::string& line : command) line.empty() ? lines.clear() : lines.append(line);
        qtdisplay::flushPendingUpdates();
    }
    EXPECT_EQ(box.toPlainText(), c.initial);
    window.show();
    EXPECT_EQ(box.toPlainText(), c.expectedText);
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

TEST(TextLines, BoxOnATabTakesItsLinesWhenTheTabIsChosen)
{
    QTabWidget tabs;
    tabs.addTab(new QWidget, "first");
    auto* box = new QPlainTextEdit;
    tabs.addTab(box, "second");
    tabs.show();
    TextLines lines(*box);
    lines.append("1");
    qtdisplay::flushPendingUpdates();
    EXPECT_EQ(box->toPlainText(), "");
    tabs.setCurrentIndex(1);
    EXPECT_EQ(box->toPlainText(), "1\n");
}

} // namespace
