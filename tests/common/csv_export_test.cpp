#include "common/csv_export.hpp"

#include "drawn_sweep.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <string>
#include <vector>

namespace {

using common::ChartPoint;
using common::csvText;

const common::CsvColumns frequencyAndK{.x = "Частота, Гц", .y = "K"};

// One decimal separator and the whole file expected under it; the field separator follows from it
// and so is not a member.
struct SeparatorCase {
    const char* name;
    char decimalSeparator;
    std::string text;
};

// GoogleTest prints a parameter through this operator, so a failure shows the case's name instead
// of the object's raw bytes.
std::ostream& operator<<(std::ostream& out, const SeparatorCase& c) { return out << c.name; }

class CsvSeparatorTest : public testing::TestWithParam<SeparatorCase> {};

// The column name holds a comma: quoted where the comma separates fields,
// left bare where the semicolon does.
TEST_P(CsvSeparatorTest, SplitsFieldsApartFromTheDecimals)
{
    // The values cover both spellings of a number: 1.25e10 is written out as 12500000000, while
    // -2.5e-7 keeps an exponent, with a capital E and no padding zero.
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
    // Worked out here from the decimal separator, so a case states only the title and how it
    // should stand in the header.
    const char fieldSeparator = c.decimalSeparator == ',' ? ';' : ',';
    const std::string expected = c.headerField + fieldSeparator + "K\r\n";
    // With no points the text is the header line alone, still ended by CR LF.
    EXPECT_EQ(csvText({.x = c.title, .y = "K"}, {}, c.decimalSeparator), expected);
}

// A title is quoted for the field separator in use, a quote mark, a line feed or a carriage
// return; blanks at its ends and the other separator leave it bare. In QuoteDoubled, "f" Гц first
// has each mark doubled, ""f"" Гц, and is then wrapped in one more pair, which gives three marks
// at the start.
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
    // x falls and then repeats a whole point, so sorting by x or dropping duplicates would change
    // the text.
    const std::vector<ChartPoint> points = {{2, 0.25}, {1, 0.5}, {2, 0.25}};
    EXPECT_EQ(csvText({.x = "f", .y = "K"}, points, '.'), "f,K\r\n2,0.25\r\n1,0.5\r\n2,0.25\r\n");
}

// Rows of any width, their fields as given, after what the text held.
TEST(CsvWriter, AppendsEachRowsFieldsSideBySide)
{
    const std::string_view rows[][3] = {{"Частота (Гц)", "K", "Фаза, рад"}, {"1E10", "0.5", "1,5"}, {"1.25E10", "0.25", "-2"}};
    // One text starts filled and the other empty: a row is added at the end and never replaces
    // what is there.
    std::string fullStop = "before\r\n", comma;
    for (const auto& row : rows) {
        // A new writer for each row shows that nothing has to be carried from one row to the next.
        // Fields are text already: 0.5 keeps its full stop under the comma too, and only the
        // quoting of "1,5" differs.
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
    // Negative zero loses its sign in the text, while negative infinity keeps it.
    const std::vector<ChartPoint> points = {{0, INFINITY}, {-0.0, -INFINITY}, {1e300, NAN}};
    EXPECT_EQ(csvText({.x = "f", .y = "K"}, points, ','), "f;K\r\n0;INF\r\n0;-INF\r\n1E300;NAN\r\n");
}

// Splits text in which every line ends with CR LF, the last included. For "a\r\nb\r\n" start goes
// 0, 3, 6 and stops at the size, so no empty line follows "b".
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

class DrawnSweepCsvTest : public testing::TestWithParam<char> {};

// Each line the frequency and K of the lists, with the decimal separator given.
TEST_P(DrawnSweepCsvTest, GivesTheListsNumbersLineByLine)
{
    const char separator = GetParam();
    const char fieldSeparator = separator == ',' ? ';' : ',';
    const export_tests::DrawnSweep& sweep = export_tests::metreSection;
    const std::vector<std::string> lines = linesOf(csvText(frequencyAndK, sweep.amplitude, separator));
    // Stops the test on a wrong count, since the loop below indexes lines by point; the extra one
    // is the header.
    ASSERT_EQ(lines.size(), 1 + sweep.amplitude.size());
    for (std::size_t i = 0; i < sweep.amplitude.size(); ++i) {
        // A copy, as the shared sweep is const and its texts use the full stop. The frequency
        // texts are whole numbers and need no such change.
        std::string k = sweep.ampTexts[i];
        std::replace(k.begin(), k.end(), '.', separator);
        EXPECT_EQ(lines[i + 1], sweep.freqTexts[i] + fieldSeparator + k) << "point " << i;
    }
}

// Test names may hold only letters, digits and underscores, so the separators are spelt out as
// words.
INSTANTIATE_TEST_SUITE_P(Separators, DrawnSweepCsvTest, testing::Values('.', ','),
                         [](const auto& info) { return info.param == ',' ? "Comma" : "FullStop"; });

// Three waves' losses on the band's frequencies, the lower two starting in
// it: below its cutoff a wave has no value.
const std::vector<ChartPoint> te10 = {{8e9, 0.12}, {9e9, 0.11}, {1e10, 0.1}};
// The points below cutoff stay in the list as NAN, which keeps the x values equal to those of te10
// and lets the curves share one column.
const std::vector<ChartPoint> te20 = {{8e9, NAN}, {9e9, 0.5}, {1e10, 0.25}};
const std::vector<ChartPoint> te01 = {{8e9, NAN}, {9e9, NAN}, {1e10, 2}};
const common::CsvColumns frequencyAndLoss{.x = "f, ГГц", .y = "дБ/м"};

struct CurvesCase {
    const char* name;
    std::vector<common::CsvCurve> curves;
    char decimalSeparator;
    std::string text;
};

std::ostream& operator<<(std::ostream& out, const CurvesCase& c) { return out << c.name; }

class CsvCurvesTest : public testing::TestWithParam<CurvesCase> {};

TEST_P(CsvCurvesTest, PutsTheCurvesSideBySide)
{
    EXPECT_EQ(common::curvesCsvText(frequencyAndLoss, GetParam().curves, GetParam().decimalSeparator), GetParam().text);
}

// Differs from te10 both in its x values and in its length, two points against three.
const std::vector<ChartPoint> shorterAndOff = {{8.5e9, 1.5}, {9.5e9, 2.5}};

// A single curve gets plain titles; with more, each title takes the curve's name in front, and
// quoting looks at the joined title. Without a common x, rows pair points by position: 8 GHz
// stands beside 8.5 GHz. The longest curve sets the number of rows, and a curve that has ended
// leaves both its fields empty, so the last row ends in ",," or starts with ";;".
INSTANTIATE_TEST_SUITE_P(Curves, CsvCurvesTest, testing::Values(
    CurvesCase{"OneIsTheOneCurveFile", {{"TE10", te10}}, '.',
               csvText(frequencyAndLoss, te10, '.')},
    CurvesCase{"NoneIsTheHeaderAlone", {}, '.', "\"f, ГГц\",дБ/м\r\n"},
    CurvesCase{"OnTheSameXShareIt", {{"TE10", te10}, {"TE20", te20}, {"TE01", te01}}, '.',
               "\"f, ГГц\",TE10: дБ/м,TE20: дБ/м,TE01: дБ/м\r\n"
               "8000000000,0.12,NAN,NAN\r\n"
               "9000000000,0.11,0.5,NAN\r\n"
               "10000000000,0.1,0.25,2\r\n"},
    CurvesCase{"OnTheSameXWithTheComma", {{"TE10", te10}, {"TE20", te20}}, ',',
               "f, ГГц;TE10: дБ/м;TE20: дБ/м\r\n"
               "8000000000;0,12;NAN\r\n"
               "9000000000;0,11;0,5\r\n"
               "10000000000;0,1;0,25\r\n"},
    CurvesCase{"OnOtherXEachHaveTheirOwn", {{"TE10", te10}, {"TE20", shorterAndOff}}, '.',
               "\"TE10: f, ГГц\",TE10: дБ/м,\"TE20: f, ГГц\",TE20: дБ/м\r\n"
               "8000000000,0.12,8500000000,1.5\r\n"
               "9000000000,0.11,9500000000,2.5\r\n"
               "10000000000,0.1,,\r\n"},
    CurvesCase{"ShorterFirstLeavesItsFieldsEmpty", {{"a", shorterAndOff}, {"b", te10}}, ',',
               "a: f, ГГц;a: дБ/м;b: f, ГГц;b: дБ/м\r\n"
               "8500000000;1,5;8000000000;0,12\r\n"
               "9500000000;2,5;9000000000;0,11\r\n"
               ";;10000000000;0,1\r\n"}),
    [](const auto& info) { return std::string(info.param.name); });

// Asked to, a point without a value is an empty field, which spreadsheets and
// pandas read as a missing number: one curve or several.
TEST(CsvNoValue, EmptyFieldsWhereACurveHasNoValue)
{
    const std::vector<common::CsvCurve> curves = {{"TE10", te10}, {"TE20", te20}};
    EXPECT_EQ(common::curvesCsvText(frequencyAndLoss, curves, '.', common::NoValue::empty),
              "\"f, ГГц\",TE10: дБ/м,TE20: дБ/м\r\n"
              "8000000000,0.12,\r\n"
              "9000000000,0.11,0.5\r\n"
              "10000000000,0.1,0.25\r\n");
    const std::vector<common::CsvCurve> one = {{"TE01", te01}};
    EXPECT_EQ(common::curvesCsvText(frequencyAndLoss, one, ',', common::NoValue::empty),
              "f, ГГц;дБ/м\r\n8000000000;\r\n9000000000;\r\n10000000000;2\r\n");
}

} // namespace
