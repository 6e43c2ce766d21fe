#include "common/errors.hpp"
#include "common/error_report.hpp"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

// Whether the text is made of whole UTF-8 sequences: a lead byte and as many
// continuation bytes as it announces (overlong forms are no concern here).
bool wholeCharacters(std::string_view text)
{
    for (std::size_t at = 0; at < text.size();) {
        const auto lead = static_cast<unsigned char>(text[at]);
        const std::size_t length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 0;
        if (length == 0 || at + length > text.size()) return false;
        for (std::size_t i = 1; i < length; ++i)
            if ((static_cast<unsigned char>(text[at + i]) & 0xC0) != 0x80) return false;
        at += length;
    }
    return true;
}

} // namespace

// The first byte says how many characters are kept; the rest is an entry as
// the user typed it, in the message that quotes it.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0) return 0;
    const std::size_t kept = data[0];
    const std::string entry(reinterpret_cast<const char*>(data + 1), size - 1);
    // The message reaches the box as what() gives it, which a NUL would end.
    if (entry.find('\0') != std::string::npos) return 0;
    const std::string message = common::ConversionError(entry).what();
    const std::string shortened = common::withQuoteShortened(message, kept);
    const bool cut = kept < common::quoteLength(message);
    // Cut, the message loses characters and gains "…" (3 bytes); else it stays as it is.
    if (cut ? shortened.size() > message.size() + 2 : shortened != message) std::abort();
    // No character of a whole entry is cut in two.
    if (wholeCharacters(entry) && !wholeCharacters(shortened)) std::abort();
    if (shortened.rfind("'", 0) != 0 || !shortened.ends_with("' is not a valid floating point value")) std::abort();
    return 0;
}
