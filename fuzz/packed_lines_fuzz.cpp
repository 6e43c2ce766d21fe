#include "qtdisplay/packed_lines.hpp"

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

using qtdisplay::PackedLines;

void require(bool condition)
{
    if (!condition) __builtin_trap();
}

QString fromLatin1(std::string_view bytes) { return QString::fromLatin1(bytes.data(), qsizetype(bytes.size())); }

// The Latin-1 text of UTF-8 bytes, decoded here by the encoding's rules, or
// nothing if they are not UTF-8 or hold a character beyond Latin-1: below
// 0x80 a byte is its character, up to 0xff a character is 0xc2 or 0xc3 and
// one continuation byte.
std::optional<std::string> latin1OfUtf8(std::string_view bytes)
{
    std::string text;
    for (std::size_t at = 0; at < bytes.size(); ++at) {
        const auto lead = static_cast<unsigned char>(bytes[at]);
        if (lead < 0x80) {
            text += char(lead);
            continue;
        }
        if ((lead != 0xc2 && lead != 0xc3) || at + 1 == bytes.size()) return std::nullopt;
        const auto next = static_cast<unsigned char>(bytes[++at]);
        if ((next & 0xc0) != 0x80) return std::nullopt;
        text += char(((lead & 0x1f) << 6) | (next & 0x3f));
    }
    return text;
}

// The lines a text box shows for a text: split at every line break, with an
// empty line after a final one.
std::vector<std::string> splitLines(std::string_view text)
{
    std::vector<std::string> lines(1);
    for (const char c : text) {
        if (c == '\n')
            lines.emplace_back();
        else
            lines.back() += c;
    }
    return lines;
}

// The packed lines hold the model's text, its lines where a naive split puts
// them, and every position on the line the line breaks before it give.
void checkHolds(const PackedLines& packed, const std::string& model)
{
    require(packed.size() == int(model.size()));
    require(packed.text() == fromLatin1(model));
    const std::vector<std::string> lines = splitLines(model);
    require(packed.lineCount() == int(lines.size()));
    int start = 0;
    for (int line = 0; line < packed.lineCount(); ++line) {
        const std::string& expected = lines[std::size_t(line)];
        require(packed.lineStart(line) == start);
        require(packed.lineEnd(line) == start + int(expected.size()));
        require(packed.bytesOf(line) == expected);
        require(packed.line(line) == fromLatin1(expected));
        start += int(expected.size()) + 1;
    }
    int line = 0;
    for (int position = 0; position <= packed.size(); ++position) {
        require(packed.lineOf(position) == line);
        if (position < packed.size() && model[std::size_t(position)] == '\n') ++line;
    }
}

// What a text box gives between two positions: nothing before the start of
// the text or past its end, and nothing when the end comes before the start.
void checkRange(const PackedLines& packed, const std::string& model, int start, int end)
{
    const int size = int(model.size());
    const int from = std::clamp(start, 0, size);
    const int to = std::clamp(end, from, size);
    const std::string_view between = std::string_view(model).substr(std::size_t(from), std::size_t(to - from));
    require(packed.text(start, end) == fromLatin1(between));
}

// Printable ASCII, as the light view hands to appendPrintable: the bytes
// from 0x20 to 0x7f of the input.
std::string printableOf(std::string bytes)
{
    std::erase_if(bytes, [](char c) { return c < 0x20; });
    return bytes;
}

enum class Operation {
    SetText,
    SetWideText,
    SetTextWithParagraphSeparators,
    Append,
    AppendPrintable,
    Clear,
    Range,
    kMaxValue = Range
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzedDataProvider input(data, size);
    PackedLines packed;
    std::string model;
    while (input.remaining_bytes() > 0) {
        switch (input.ConsumeEnum<Operation>()) {
        case Operation::SetText: {
            const std::string text = input.ConsumeRandomLengthString();
            require(packed.setText(fromLatin1(text)));
            model = text;
            break;
        }
        case Operation::SetWideText: {
            // A character beyond Latin-1 anywhere is refused, and the text held stays.
            QString text = fromLatin1(input.ConsumeRandomLengthString());
            const auto at = input.ConsumeIntegralInRange<qsizetype>(0, text.size());
            char16_t wide = input.ConsumeIntegralInRange<char16_t>(0x100, 0xfffe);
            if (wide >= QChar::ParagraphSeparator) ++wide; // a line break, not refused
            text.insert(at, QChar(wide));
            require(!packed.setText(text));
            break;
        }
        case Operation::SetTextWithParagraphSeparators: {
            // A paragraph separator, as a document's raw text has between lines, is a line break.
            std::string text = input.ConsumeRandomLengthString();
            QString withSeparators = fromLatin1(text);
            for (qsizetype k = 0; k < withSeparators.size(); ++k)
                if (input.ConsumeBool()) {
                    withSeparators[k] = QChar(QChar::ParagraphSeparator);
                    text[std::size_t(k)] = '\n';
                }
            require(packed.setText(withSeparators));
            model = text;
            break;
        }
        case Operation::Append: {
            const std::string line = input.ConsumeRandomLengthString();
            const std::optional<std::string> latin1 = latin1OfUtf8(line);
            require(packed.append(line) == latin1.has_value());
            if (!latin1) break;
            if (!model.empty() && model.back() != '\n') model += '\n';
            model += *latin1 + '\n';
            break;
        }
        case Operation::AppendPrintable: {
            const std::string line = printableOf(input.ConsumeRandomLengthString());
            packed.appendPrintable(line);
            if (!model.empty() && model.back() != '\n') model += '\n';
            model += line + '\n';
            break;
        }
        case Operation::Clear:
            packed.clear();
            model.clear();
            break;
        case Operation::Range: {
            const int reach = int(model.size()) + 4;
            const int start = input.ConsumeIntegralInRange(-4, reach);
            checkRange(packed, model, start, input.ConsumeIntegralInRange(-4, reach));
            break;
        }
        }
        checkHolds(packed, model);
    }
    return 0;
}
