// The manual pages read whole where the terminal cannot show Russian: under
// the C locale man drops every Cyrillic letter, so each Russian text is
// followed by its English.

#include "doc/manual_glosses.hpp"

#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>
#include <string>

namespace doc_tests {
namespace {

const std::string sourceFolder = PROJECT_SOURCE_DIR;
const char* const pages[] = {"circguide", "coaxrect", "linecalc", "waveguide-sweep"};

// The page as man renders it in the locale, each paragraph on one line.
std::string rendered(const std::string& page, const std::string& locale)
{
    const std::string command = "env -u LANGUAGE LC_ALL=" + locale + " MANWIDTH=3000 man -l '" + sourceFolder +
                                "/man/" + page + ".1' 2>/dev/null";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return {};
    std::string text;
    char buffer[4096];
    for (std::size_t got; (got = fread(buffer, 1, sizeof buffer, pipe)) > 0;) text.append(buffer, got);
    return pclose(pipe) == 0 ? text : "";
}

TEST(ManualPages, FollowEachRussianTextWithItsEnglish)
{
    for (const char* page : pages) {
        const std::string text = rendered(page, "C.UTF-8");
        ASSERT_FALSE(text.empty()) << page << ": man cannot render it";
        std::istringstream lines(text);
        for (std::string line; std::getline(lines, line);)
            for (const std::string& russian : unglossedTexts(line)) ADD_FAILURE() << page << ": " << russian << " in: " << line;
    }
}

// The text without the quotes that English follows on their line: those may be left empty.
std::string withoutGlossedQuotes(std::string text)
{
    for (std::size_t open = text.find('"'); open != std::string::npos; open = text.find('"', open)) {
        const std::size_t close = text.find_first_of("\"\n", open + 1);
        if (close == std::string::npos) break;
        if (text[close] == '"' && text.compare(close + 1, 2, " (") == 0)
            text.erase(open, close + 1 - open);
        else
            open = close + (text[close] == '"');
    }
    return text;
}

// What a reader without Russian met: the captions gone, their commas and parentheses left.
TEST(ManualPages, LeaveNoHolesInTheCLocale)
{
    for (const char* page : pages) {
        const std::string text = withoutGlossedQuotes(rendered(page, "C"));
        ASSERT_FALSE(text.empty()) << page << ": man cannot render it";
        for (const char* hole : {"\"\"", "()", "(, ", ", ,", ", )"})
            EXPECT_EQ(text.find(hole), std::string::npos) << page << ": " << hole << " at " << text.find(hole);
    }
}

TEST(UnglossedTexts, AreRussianTextsWithoutEnglishAfterThem)
{
    EXPECT_EQ(unglossedTexts("press Расчет (Calculate) or \"АЧХ\" (amplitude response)"), std::vector<std::string>{});
    EXPECT_EQ(unglossedTexts("a unit box (мм (mm), мкм, mil)"), std::vector<std::string>{"мкм"});
    EXPECT_EQ(unglossedTexts("\"Частота (Гц),K\" and Высшие типы волн: on"),
              (std::vector<std::string>{"\"Частота (Гц),K\"", "Высшие типы волн"}));
    EXPECT_EQ(unglossedTexts("Сохранить рисунок… (Save picture)"), std::vector<std::string>{});
    EXPECT_EQ(unglossedTexts("РГР №2 ЖЕЛВИ (a title)"), std::vector<std::string>{});
}

} // namespace
} // namespace doc_tests
