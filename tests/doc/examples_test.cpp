// Each command the README and the manual page of waveguide-sweep show runs as
// written, in an empty folder, and prints what they show.

#include "doc/examples.hpp"
#include "support/file_system.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <ostream>
#include <string>
#include <vector>

namespace doc_tests {

// A failing example named by where the document shows it.
void PrintTo(const Example& e, std::ostream* out) { *out << e.document << ':' << e.line; }

namespace {

using testsupport::fileBytes;
using testsupport::TemporaryFolder;

const std::string sourceFolder = PROJECT_SOURCE_DIR;

std::vector<Example> documentedExamples()
{
    std::vector<Example> examples;
    for (const char* document : {"README.md", "doc/reference.md"}) {
        const std::vector<Example> found = markdownExamples(document, fileBytes(sourceFolder + '/' + document).value_or(""));
        examples.insert(examples.end(), found.begin(), found.end());
    }
    const std::vector<Example> manual =
        manualExamples("man/waveguide-sweep.1", fileBytes(sourceFolder + "/man/waveguide-sweep.1").value_or(""));
    examples.insert(examples.end(), manual.begin(), manual.end());
    return examples;
}

// Standard output and error together, as a terminal shows them: the command run by sh in the
// folder, the programs built here first on the PATH, in English regional settings.
std::string terminalShows(const std::string& command, const TemporaryFolder& folder)
{
    const TemporaryFolder scriptFolder;
    testsupport::writeBytes(scriptFolder.file("example.sh"), command + '\n');
    const std::string run = "cd '" + folder.path() + "' && env -u LANGUAGE LC_ALL=C.UTF-8 PATH='" + PROGRAMS_FOLDER +
                            "':\"$PATH\" sh '" + scriptFolder.file("example.sh") + "' 2>&1";
    FILE* pipe = popen(run.c_str(), "r");
    if (!pipe) return "(sh did not start)";
    std::string shown;
    char buffer[4096];
    for (std::size_t got; (got = fread(buffer, 1, sizeof buffer, pipe)) > 0;) shown.append(buffer, got);
    pclose(pipe);
    return expandTabs(shown);
}

class DocumentedExample : public testing::TestWithParam<Example> {};

TEST_P(DocumentedExample, PrintsWhatTheDocumentShows)
{
    const Example& example = GetParam();
    const TemporaryFolder folder;
    EXPECT_EQ(terminalShows(example.command, folder), example.output) << "$ " << example.command;
}

INSTANTIATE_TEST_SUITE_P(Documents, DocumentedExample, testing::ValuesIn(documentedExamples()),
                         [](const testing::TestParamInfo<Example>& info) {
                             std::string name = info.param.document + "_line_" + std::to_string(info.param.line);
                             for (char& c : name)
                                 if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                             return name;
                         });

// Each document keeps at least the examples it had when this test was written: one that loses
// its "$ " loses its check.
TEST(DocumentedExamples, EveryDocumentHasSome)
{
    std::vector<std::string> documents;
    for (const Example& example : documentedExamples()) documents.push_back(example.document);
    for (auto [document, least] : {std::pair{"README.md", 2}, {"doc/reference.md", 4}, {"man/waveguide-sweep.1", 4}})
        EXPECT_GE(std::count(documents.begin(), documents.end(), document), least) << document;
}

// The figures of twelve digits or more that a document states, past its
// quotes of the windows (which the window tests check).
std::vector<std::string> statedFigures(const std::string& text)
{
    std::vector<std::string> figures;
    const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    for (std::size_t at = 0; at < text.size();) {
        if (text.compare(at, 2, "«") == 0) {
            at = text.find("»", at);
            continue;
        }
        if (!isDigit(text[at])) {
            ++at;
            continue;
        }
        std::size_t end = at;
        while (end < text.size() && (isDigit(text[end]) || text[end] == '.')) ++end;
        while (text[end - 1] == '.') --end;
        const std::string figure = text.substr(at, end - at);
        std::string digits;
        for (const char c : figure)
            if (isDigit(c) && (c != '0' || !digits.empty())) digits += c;
        if (digits.size() >= 12) figures.push_back(figure);
        at = end;
    }
    return figures;
}

TEST(DocumentedFigures, AreWhatTheExamplesPrint)
{
    std::string printed;
    for (const Example& example : documentedExamples()) printed += terminalShows(example.command, TemporaryFolder());
    for (const char* document : {"README.md", "doc/reference.md", "man/circguide.1", "man/coaxrect.1", "man/linecalc.1",
                                 "man/waveguide-sweep.1"}) {
        for (const std::string& figure : statedFigures(fileBytes(sourceFolder + '/' + document).value_or("")))
            EXPECT_NE(printed.find(figure), std::string::npos) << document << ": " << figure;
    }
}

TEST(ManualExamples, TakeTheEscapesTheirTextNeeds)
{
    const std::vector<Example> found = manualExamples("page", ".nf\n.RS\n$ a \\-\\-b \\e\nc\\(em\\&.d\n.RE\n.fi\n");
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].command, "a --b \\\nc—.d");
    EXPECT_THROW(manualExamples("page", ".nf\n$ \\fBbold\\fR\n.fi\n"), std::runtime_error);
}

TEST(MarkdownExamples, AreTheCodeBlocksLinesAfterADollar)
{
    const std::string text = "A synopsis:\n\n    tool [--x]\n\nRun it:\n\n    $ tool \\\n        --x 1\n    one\n    "
                             "two\n    $ tool --y\n    three\n\n- a list item\n    that goes on\n";
    const std::vector<Example> found = markdownExamples("README", text);
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0].line, 7);
    EXPECT_EQ(found[0].command, "tool \\\n    --x 1");
    EXPECT_EQ(found[0].output, "one\ntwo\n");
    EXPECT_EQ(found[1].command, "tool --y");
    EXPECT_EQ(found[1].output, "three\n");
}

TEST(ExpandTabs, TakesEachTabToTheNextEighthColumn)
{
    EXPECT_EQ(expandTabs("1e10\t0.98\nабв\tx\t\n"), "1e10    0.98\nабв     x       \n");
}

} // namespace
} // namespace doc_tests
