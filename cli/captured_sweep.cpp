#include "cli/captured_sweep.hpp"

#include "common/decimal_separator.hpp"

#include <algorithm>
#include <span>

namespace waveguide_sweep {

namespace {

// The calculations show numbers with the separator the entries read; a
// script's output must not depend on the regional settings. The number
// display writes no other character that could be taken for it.
void useFullStop(std::span<char> shown)
{
    const char separator = common::decimalSeparator();
    if (separator != '.') std::replace(shown.begin(), shown.end(), separator, '.');
}

} // namespace

// Large enough that a sweep of many points takes few blocks, small enough
// that a short one wastes little.
constexpr std::size_t blockSize = 1 << 16;

void ListText::clear()
{
    blocks_.clear();
    lines_ = 0;
}

void ListText::append(std::string_view line)
{
    if (blocks_.empty() || blocks_.back().size() + line.size() + 1 > blockSize) blocks_.emplace_back().reserve(blockSize);
    std::string& block = blocks_.back();
    const std::size_t start = block.size();
    block += line;
    useFullStop(std::span(block).subspan(start));
    block += '\n';
    ++lines_;
}

std::size_t ListText::characters() const
{
    std::size_t characters = 0;
    for (const std::string& block : blocks_) characters += block.size();
    return characters;
}

std::string_view LineReader::next()
{
    if (block_ < blocks_.size() && offset_ == blocks_[block_].size()) {
        ++block_;
        offset_ = 0;
    }
    if (block_ == blocks_.size()) return {};
    const std::string_view block = blocks_[block_];
    const std::size_t end = block.find('\n', offset_);
    const std::string_view line = block.substr(offset_, end - offset_);
    offset_ = end + 1;
    return line;
}

void KeptCaption::setCaption(const std::string& text)
{
    text_ = text;
    useFullStop(text_);
}

} // namespace waveguide_sweep
