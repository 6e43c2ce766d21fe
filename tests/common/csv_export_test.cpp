#include "common/csv_export.hpp"

#include "common/decimal_separator.hpp"
#include "common/number_entry.hpp"
#include "worked_sweep.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

namespace {

using common::ChartPoint;
using common::csvText;

const common::CsvColumns frequencyAndK{.x = "Частота, Гц", .y = "K"};

struct SeparatorCase {
    const char* name;
    char decimalSeparator;
    std::string text;
};

std::ostream& operator<<(std::ostream& out, const SeparatorCase& c) { return out << c.name; }

class CsvSeparatorTest : public testing::TestWithParam<SeparatorCase> {};

// The column name holds a comma: quoted where the comma separates fields,
// left bare where the semicolon does.
TEST_P(CsvSeparatorTest, SplitsFieldsApartFromTheDecimals)
{
    const std::vector<ChartPoint> points = {{1e10, 0.5}, {1.25e10, -2.5e-7}};
    EXPECT_EQ(csvText(frequencyAndK, points, GetParam().decimalSeparator), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Separators, CsvSeparatorTest, testing::Values(
    SeparatorCase{"FullStop", '.',
                  "\"Частота, Гц\",K\r\n"
                  "10000000000,0.5\r\n"
                  "12500000000,-2.5E-7\r\n"},
    SeparatorCase{"Comma", ',',
                  "Частота, Гц;K\r\n"
                  "10000000000;0,5\r\n"
                  "12500000000;-2,5E-7\r\n"}),
    [](const auto& info) { return std::string(info.param.name); });

struct QuotingCase {
    const char* name;
    std::string title;
    char decimalSeparator;
    std::string headerField; // as it stands in the header line
};

std::ostream& operator<<(std::ostream& out, const QuotingCase& c) { return out << c.name; }

class CsvQuotingTest : public testing::TestWithParam<QuotingCase> {};

TEST_P(CsvQuotingTest, QuotesOnlyWhatWouldSplitTheField)
{
    const QuotingCase& c = GetParam();
    const char fieldSeparator = c.decimalSeparator == ',' ? ';' : ',';
    const std::string expected = c.headerField + fieldSeparator + "K\r\n";
    EXPECT_EQ(csvText({.x = c.title, .y = "K"}, {}, c.decimalSeparator), expected);
}

INSTANTIATE_TEST_SUITE_P(Titles, CsvQuotingTest, testing::Values(
    QuotingCase{"Plain", "Гц", '.', "Гц"},
    QuotingCase{"BlanksStayBare", " f Гц ", '.', " f Гц "},
    QuotingCase{"SemicolonUnderFullStop", "f; Гц", '.', "f; Гц"},
    QuotingCase{"SemicolonUnderComma", "f; Гц", ',', "\"f; Гц\""},
    QuotingCase{"CommaUnderComma", "f, Гц", ',', "f, Гц"},
    QuotingCase{"QuoteDoubled", "\"f\" Гц", ',', "\"\"\"f\"\" Гц\""},
    QuotingCase{"LineFeed", "f\nГц", '.', "\"f\nГц\""},
    QuotingCase{"CarriageReturn", "f\rГц", ',', "\"f\rГц\""},
    QuotingCase{"Empty", "", '.', ""}),
    [](const auto& info) { return std::string(info.param.name); });

// A chart that holds two presses keeps both, in its own order.
TEST(CsvText, WritesEveryPointInTheGivenOrder)
{
    const std::vector<ChartPoint> points = {{2, 0.25}, {1, 0.5}, {2, 0.25}};
    EXPECT_EQ(csvText({.x = "f", .y = "K"}, points, '.'), "f,K\r\n2,0.25\r\n1,0.5\r\n2,0.25\r\n");
}

// Rows of any width, their fields as given, after what the text held.
TEST(CsvWriter, AppendsEachRowsFieldsSideBySide)
{
    const std::string_view rows[][3] = {{"Частота (Гц)", "K", "Фаза, рад"}, {"1E10", "0.5", "1,5"}, {"1.25E10", "0.25", "-2"}};
    std::string fullStop = "before\r\n", comma;
    for (const auto& row : rows) {
        common::CsvWriter('.').appendRow(fullStop, row);
        common::CsvWriter(',').appendRow(comma, row);
    }
    EXPECT_EQ(fullStop, "before\r\n"
                        "Частота (Гц),K,\"Фаза, рад\"\r\n"
                        "1E10,0.5,\"1,5\"\r\n"
                        "1.25E10,0.25,-2\r\n");
    EXPECT_EQ(comma, "Частота (Гц);K;Фаза, рад\r\n"
                     "1E10;0.5;1,5\r\n"
                     "1.25E10;0.25;-2\r\n");
}

// What the number display shows for the special values, not a spreadsheet's
// own spelling.
TEST(CsvText, WritesSpecialValuesAsTheDisplayShowsThem)
{
    const std::vector<ChartPoint> points = {{0, INFINITY}, {-0.0, -INFINITY}, {1e300, NAN}};
    EXPECT_EQ(csvText({.x = "f", .y = "K"}, points, ','), "f;K\r\n0;INF\r\n0;-INF\r\n1E300;NAN\r\n");
}

std::vector<std::string> linesOf(const std::string& text)
{
    std::vector<std::string> lines;
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = text.find("\r\n", start);
        lines.push_back(text.substr(start, end - start));
        start = end + 2;
    }
    return lines;
}

// Runs the sweep with the process-wide separator set, so that its lists show
// the numbers the way the user reads them; puts the separator back after.
class WorkedExampleCsvTest : public testing::TestWithParam<char> {
protected:
    void SetUp() override { common::setDecimalSeparator(GetParam()); }
    void TearDown() override { common::setDecimalSeparator(saved_); }

private:
    char saved_ = common::decimalSeparator();
};

// The worked example: 21 points from 1E10 to 1.5E10 Hz with K from about
// 0.983 to 0.992, each line the frequency and K of the lists.
TEST_P(WorkedExampleCsvTest, GivesTheListsNumbersLineByLine)
{
    const char separator = GetParam();
    const char fieldSeparator = separator == ',' ? ';' : ',';
    const export_tests::WorkedSweep sweep = export_tests::workedSweep();
    const std::vector<std::string> lines = linesOf(csvText(frequencyAndK, sweep.amplitude, separator));

    ASSERT_EQ(lines.size(), 22u);
    ASSERT_EQ(sweep.freqLines.size(), 21u);
    for (std::size_t i = 0; i < 21; ++i)
        EXPECT_EQ(lines[i + 1], sweep.freqLines[i] + fieldSeparator + sweep.ampLines[i]) << "point " << i;

    const auto field = [&](std::size_t line, int column) {
        const std::string& text = lines[line];
        const std::size_t split = text.find(fieldSeparator);
        const std::string part = column == 0 ? text.substr(0, split) : text.substr(split + 1);
        return static_cast<double>(common::readCircNumber(part, separator).value());
    };
    EXPECT_EQ(field(1, 0), 1e10);
    EXPECT_EQ(field(21, 0), 1.5e10);
    EXPECT_NEAR(field(1, 1), 0.983, 0.0005);
    EXPECT_NEAR(field(21, 1), 0.992, 0.0005);
}

INSTANTIATE_TEST_SUITE_P(Separators, WorkedExampleCsvTest, testing::Values('.', ','),
                         [](const auto& info) { return info.param == ',' ? "Comma" : "FullStop"; });

} // namespace
