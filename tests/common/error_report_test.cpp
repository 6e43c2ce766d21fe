#include "common/error_report.hpp"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

struct Conversion {
    std::string input;
    std::string expected;
};

TEST(ErrorReportTitle, IsTheCapitalisedFileNameWithoutFolderAndExtension)
{
    const std::vector<Conversion> cases = {
        {"/usr/bin/circguide", "Circguide"},
        {"C:\\x\\COAXRECT.EXE", "Coaxrect"},
        {"circguide", "Circguide"},
        {"C:\\Program Files/tools\\CoaxRect.exe", "Coaxrect"}, // mixed separators
        {"/opt/v1.2/circguide", "Circguide"},                 // a dot in a folder is no extension
        {"/opt/circguide.app.bin", "Circguide.app"},          // only the last extension goes
        {"/home/user/.circguide", ".circguide"},              // a leading dot is part of the name
        {"./COAXRECT", "Coaxrect"},
        {"x", "X"},
        {"2CIRC.exe", "2circ"},
        {"/usr/bin/", ""},
        {"", ""},
        // Bytes of UTF-8 letters keep their values; only ASCII letters change case.
        {"/usr/bin/\xC3\x89TUDE.EXE", "\xC3\x89tude"},
        {"C:\\ПРОГРАММА.exe", "ПРОГРАММА"},
    };
    for (const Conversion& c : cases) {
        SCOPED_TRACE(c.input);
        EXPECT_EQ(common::errorReportTitle(c.input), c.expected);
    }
}

TEST(ErrorReportText, AppendsAFullStopAfterACharacterAboveIt)
{
    const std::vector<Conversion> cases = {
        {"'' is not a valid floating point value", "'' is not a valid floating point value."},
        {"Floating point division by zero", "Floating point division by zero."},
        {"Слишком много точек расчета (больше 100000): проверьте рабочий диапазон",
         "Слишком много точек расчета (больше 100000): проверьте рабочий диапазон."},
        {"Value 5", "Value 5."},
        {"Bad path a/", "Bad path a/."}, // '/' (0x2F) is just above '.'
        {"Done.", "Done."},
        {"Trailing blank ", "Trailing blank "},
        {"'abc'", "'abc'"},
        {"(see above)", "(see above)"},
        {"Dash -", "Dash -"}, // '-' (0x2D) is just below '.'
        {"", ""},
    };
    for (const Conversion& c : cases) {
        SCOPED_TRACE(c.input);
        EXPECT_EQ(common::errorReportText(c.input), c.expected);
    }
}

// A message, how many characters of its quoted part are kept, and the message
// as shortened, worked out by hand.
struct Shortening {
    std::string message;
    std::size_t kept;
    std::string expected;
};

void PrintTo(const Shortening& c, std::ostream* out) { *out << c.message << " to " << c.kept; }

class QuoteShortening : public ::testing::TestWithParam<Shortening> {};

TEST_P(QuoteShortening, KeepsTheQuotedPartsFirstAndLastCharactersAndAllAroundIt)
{
    EXPECT_EQ(common::withQuoteShortened(GetParam().message, GetParam().kept), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Messages, QuoteShortening,
    ::testing::Values(
        Shortening{"'12345678' is not a valid floating point value", 4, "'12…78' is not a valid floating point value"},
        Shortening{"'12345678' is not a valid floating point value", 3, "'12…8' is not a valid floating point value"},
        Shortening{"'12345678' is not a valid floating point value", 0, "'…' is not a valid floating point value"},
        Shortening{"'12345678' is not a valid floating point value", 7, "'1234…678' is not a valid floating point value"},
        Shortening{"'12345678' is not a valid floating point value", 8, "'12345678' is not a valid floating point value"},
        Shortening{"'' is not a valid floating point value", 0, "'' is not a valid floating point value"},
        // Lines are characters like any other; a Cyrillic letter is one, not its two bytes.
        Shortening{"'1\n2\n3\n4' is not a valid floating point value", 2, "'1…4' is not a valid floating point value"},
        Shortening{"'абвгде' is not a valid floating point value", 2, "'а…е' is not a valid floating point value"},
        // The quotes end at the last mark: an entry may hold the mark itself.
        Shortening{"'a'b'c' is not a valid floating point value", 2, "'a…c' is not a valid floating point value"},
        Shortening{"Не удалось записать файл «/tmp/график.png»: Нет места", 4,
                   "Не удалось записать файл «/t…ng»: Нет места"},
        // An apostrophe with no other after it quotes nothing.
        Shortening{"Can't write «abcdef»", 2, "Can't write «a…f»"},
        Shortening{"abcdef", 2, "a…f"}));

TEST(QuoteLength, CountsTheCharactersOfTheQuotedPart)
{
    EXPECT_EQ(common::quoteLength("'1\n2' is not a valid floating point value"), 3u);
    EXPECT_EQ(common::quoteLength("Не удалось записать файл «/tmp/я»: Нет места"), 6u);
    EXPECT_EQ(common::quoteLength("Флаг"), 4u);
}

} // namespace
