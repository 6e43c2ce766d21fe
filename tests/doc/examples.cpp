#include "doc/examples.hpp"

#include <sstream>
#include <stdexcept>
#include <utility>

namespace doc_tests {

namespace {

struct NumberedLine {
    int number;
    std::string text;
};
using Block = std::vector<NumberedLine>;

std::vector<std::string> linesOf(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

bool startsWith(const std::string& text, const std::string& start) { return text.rfind(start, 0) == 0; }

std::vector<Example> examplesIn(const std::string& document, const std::vector<Block>& blocks)
{
    std::vector<Example> examples;
    for (const Block& block : blocks) {
        for (std::size_t at = 0; at < block.size();) {
            if (!startsWith(block[at].text, "$ ")) {
                ++at;
                continue;
            }
            Example example{document, block[at].number, block[at].text.substr(2), {}};
            while (example.command.ends_with('\\') && ++at < block.size()) example.command += '\n' + block[at].text;
            for (++at; at < block.size() && !startsWith(block[at].text, "$ "); ++at)
                example.output += block[at].text + '\n';
            examples.push_back(std::move(example));
        }
    }
    return examples;
}

// The escapes of roff the manual pages' examples use, as the characters they stand for.
std::string unescaped(const std::string& line, int number)
{
    static const std::pair<const char*, const char*> escapes[] = {
        {"\\-", "-"}, {"\\e", "\\"}, {"\\(rs", "\\"}, {"\\(em", "—"}, {"\\(aq", "'"}, {"\\&", ""}, {"\\(mu", "×"}};
    std::string plain;
    for (std::size_t at = 0; at < line.size();) {
        if (line[at] != '\\') {
            plain += line[at++];
            continue;
        }
        bool known = false;
        for (auto [escape, character] : escapes) {
            if (line.compare(at, std::char_traits<char>::length(escape), escape) != 0) continue;
            plain += character;
            at += std::char_traits<char>::length(escape);
            known = true;
            break;
        }
        if (!known) throw std::runtime_error("line " + std::to_string(number) + ": an escape the examples do not use");
    }
    return plain;
}

} // namespace

std::vector<Example> markdownExamples(const std::string& document, const std::string& text)
{
    std::vector<Block> blocks;
    bool afterBlank = true;
    bool inBlock = false;
    int number = 0;
    for (const std::string& line : linesOf(text)) {
        ++number;
        if (line.empty()) {
            inBlock = false;
            afterBlank = true;
            continue;
        }
        if (startsWith(line, "    ") && (inBlock || afterBlank)) {
            if (!inBlock) blocks.emplace_back();
            inBlock = true;
            blocks.back().push_back({number, line.substr(4)});
        }
        afterBlank = false;
    }
    return examplesIn(document, blocks);
}

std::vector<Example> manualExamples(const std::string& document, const std::string& text)
{
    std::vector<Block> blocks;
    bool inBlock = false;
    int number = 0;
    for (const std::string& line : linesOf(text)) {
        ++number;
        if (line == ".nf") {
            inBlock = true;
            blocks.emplace_back();
        } else if (line == ".fi") {
            inBlock = false;
        } else if (inBlock && !startsWith(line, ".")) {
            blocks.back().push_back({number, unescaped(line, number)});
        }
    }
    return examplesIn(document, blocks);
}

std::string expandTabs(const std::string& text)
{
    std::string shown;
    std::size_t column = 0;
    for (const char c : text) {
        if (c == '\t') {
            do shown += ' ';
            while (++column % 8 != 0);
        } else {
            shown += c;
            // A UTF-8 character takes one column, counted at its first byte.
            if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++column;
            if (c == '\n') column = 0;
        }
    }
    return shown;
}

} // namespace doc_tests
