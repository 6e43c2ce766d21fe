#pragma once

// The command examples a document shows with their output. In the README's
// code blocks and in a manual page's no-fill blocks, a line "$ command" (with
// lines ending in "\" going on) is an example, and the lines after it, up to
// the next "$ " or the block's end, are what a terminal shows of it, standard
// error included. A block without "$ " (a synopsis) is no example.

#include <string>
#include <vector>

namespace doc_tests {

struct Example {
    std::string document; // the file's name in the tree
    int line;             // where its command begins
    std::string command;  // for sh, the line breaks after "\" kept
    std::string output;   // each line ending in "\n"
};

// The code blocks' lines: each run of lines indented four spaces after a blank line, the
// indentation taken off; a blank line ends the block.
std::vector<Example> markdownExamples(const std::string& document, const std::string& text);

// The lines between ".nf" and ".fi", the requests left out and the escapes the
// pages use turned into their characters; any other escape is an error.
std::vector<Example> manualExamples(const std::string& document, const std::string& text);

// What a terminal shows of the text: each tab taken to the next multiple of eight columns.
std::string expandTabs(const std::string& text);

} // namespace doc_tests
