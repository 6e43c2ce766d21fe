/*
 * Checks a packed store of text lines against the text and line list expected after a first text
 * and some appends. Each case runs through one parameterized test, which compares the whole text,
 * then walks the lines and maps their bounds back to line numbers. Two further tests cover refused
 * characters and clearing.
 */
#include "qtdisplay/packed_lines.hpp"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

using qtdisplay::PackedLines;

struct PackCase {
    // Becomes the last part of the test's name, so it must be unique among the cases and hold only
    // letters and digits.
    const char* name;
    QString initial;
    std::vector<std::string> appended;
    QString expectedText;
    std::vector<QString> expectedLines;
};

void PrintTo(const PackCase& c, std::ostream* out) { *out << c.name; }

class PackedLinesTest : public ::testing::TestWithParam<PackCase> {};

// The text and lines a text box would hold after the same first text and appends.
TEST_P(PackedLinesTest, HoldsTheTextAndLinesOfTheBox)
{
    const PackCase& c = GetParam();
    PackedLines lines;
    ASSERT_TRUE(lines.setText(c.initial));
    // An unfinished last line is ended first, and each appended line gets its own break: "Memo1"
    // and then "0.5" give "Memo1\n0.5\n", which counts as three lines, the last one empty.
    for (const std::string& line : c.appended) ASSERT_TRUE(lines.append(line));
    EXPECT_EQ(lines.text(), c.expectedText);
    // Must stop the test on a mismatch, because the loop below indexes expectedLines by the
    // store's own count.
    ASSERT_EQ(lines.lineCount(), int(c.expectedLines.size()));
    for (int i = 0; i < lines.lineCount(); ++i) {
        EXPECT_EQ(lines.line(i), c.expectedLines[std::size_t(i)]) << i;
        EXPECT_EQ(lines.lineOf(lines.lineStart(i)), i);
        EXPECT_EQ(lines.lineOf(lines.lineEnd(i)), i) << "its line break, or the end, is on it";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PackedLinesTest,
    ::testing::Values(PackCase{"Empty", "", {}, "", {""}},
                      PackCase{"EmptyStartsWithTheLine", "", {"1", "2"}, "1\n2\n", {"1", "2", ""}},
                      PackCase{"FirstEmptyLineStays", "\n", {"0.5"}, "\n0.5\n", {"", "0.5", ""}},
                      PackCase{"UnbrokenLineGetsItsBreak", "Memo1", {"0.5"}, "Memo1\n0.5\n", {"Memo1", "0.5", ""}},
                      PackCase{"EmptyLinesAppended", "", {"", ""}, "\n\n", {"", "", ""}},
                      PackCase{"LineBreaksWithinAppendedLines", "Memo1", {"a\nb", "\n"}, "Memo1\na\nb\n\n\n",
                               {"Memo1", "a", "b", "", "", ""}},
                      PackCase{"Latin1Characters", "Größe", {"µ"}, "Größe\nµ\n", {"Größe", "µ", ""}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PackedLines, RefusesCharactersBeyondLatin1AndKeepsWhatItHolds)
{
    PackedLines lines;
    ASSERT_TRUE(lines.setText(u"Memo1"));
    EXPECT_FALSE(lines.append("Частота"));
    EXPECT_FALSE(lines.setText(QString("Частота")));
    EXPECT_EQ(lines.text(), "Memo1");
}

TEST(PackedLines, ClearLeavesOneEmptyLine)
{
    PackedLines lines;
    ASSERT_TRUE(lines.append("1"));
    lines.clear();
    EXPECT_EQ(lines.text(), "");
    EXPECT_EQ(lines.lineCount(), 1);
    // Bounds before and past the empty text must be tolerated.
    EXPECT_EQ(lines.text(-3, 100), "");
}

} // namespace
