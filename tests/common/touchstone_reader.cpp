/*
 * Turns Touchstone text into a TouchstoneFile in one pass. The text is cut into lines, each line
 * loses its comment, and what remains is split into words that go either to the options or to a
 * row of numbers. Options must come before data, because a row's frequency is scaled to hertz by
 * the unit already stored in the file. A breach throws at once, so no partly read file is
 * returned.
 */
#include "touchstone_reader.hpp"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <map>
#include <sstream>
#include <stdexcept>

namespace export_tests {

namespace {

std::vector<std::string> words(std::string_view line)
{
    std::istringstream in{std::string(line)};
    std::vector<std::string> result;
    for (std::string word; in >> word;) result.push_back(word);
    return result;
}

std::string upper(std::string word)
{
    // toupper is undefined for negative values, which a plain char may hold for non-ASCII bytes.
    std::transform(word.begin(), word.end(), word.begin(), [](unsigned char c) { return std::toupper(c); });
    return word;
}

// A CR ends a line as an LF does, the way universal-newline readers split.
std::vector<std::string> lines(std::string_view text)
{
    std::vector<std::string> result;
    // With <=, the piece after the last break counts too, even if empty: "g\n" gives "g" and "". A
    // CRLF likewise leaves an empty line between its neighbours.
    for (std::size_t start = 0; start <= text.size();) {
        const std::size_t end = std::min(text.find_first_of("\r\n", start), text.size());
        result.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
    return result;
}

double number(const std::string& word)
{
    double value = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    // The whole word must be consumed, so "1.5x" is refused rather than read as 1.5.
    if (error != std::errc{} || end != word.data() + word.size()) throw std::runtime_error("not a number: " + word);
    return value;
}

void readOptions(const std::vector<std::string>& fields, TouchstoneFile& file)
{
    for (std::size_t i = 1; i < fields.size(); ++i) {
        const std::string field = upper(fields[i]);
        if (field == "HZ" || field == "KHZ" || field == "MHZ" || field == "GHZ") file.unit = field;
        else if (field == "S" || field == "Y" || field == "Z" || field == "H" || field == "G") file.parameter = field;
        else if (field == "DB" || field == "MA" || field == "RI") file.format = field;
        else if (field == "R" && i + 1 < fields.size()) file.reference = number(fields[++i]);
        else throw std::runtime_error("unknown option: " + field);
    }
}

double hertzPer(const std::string& unit)
{
    const std::map<std::string, double> scale = {{"HZ", 1}, {"KHZ", 1e3}, {"MHZ", 1e6}, {"GHZ", 1e9}};
    return scale.at(unit);
}

void readRow(const std::vector<std::string>& fields, TouchstoneFile& file)
{
    if (fields.size() != 9) throw std::runtime_error("a two-port line holds 9 numbers");
    std::array<double, 9> row;
    std::transform(fields.begin(), fields.end(), row.begin(), number);
    row[0] *= hertzPer(file.unit);
    // The negated comparison refuses a repeated frequency and also a NaN.
    if (!file.rows.empty() && !(row[0] > file.rows.back()[0])) throw std::runtime_error("frequencies not ascending");
    file.rows.push_back(row);
}

} // namespace

TouchstoneFile readTouchstone(std::string_view text)
{
    TouchstoneFile file;
    bool optionsRead = false;
    for (std::string line : lines(text)) {
        const std::size_t bang = line.find('!');
        if (bang != std::string::npos) {
            file.comments.push_back(line.substr(bang + 1));
            line.erase(bang);
        }
        const std::vector<std::string> fields = words(line);
        if (fields.empty()) continue;
        if (fields[0].front() == '#') {
            if (fields[0] != "#") throw std::runtime_error("option line: '#' then a blank");
            if (!optionsRead) readOptions(fields, file);
            optionsRead = true;
        } else {
            if (!optionsRead) throw std::runtime_error("data before the option line");
            readRow(fields, file);
        }
    }
    return file;
}

} // namespace export_tests
