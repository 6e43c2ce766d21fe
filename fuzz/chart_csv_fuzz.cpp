#include "common/csv_export.hpp"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace {

void require(bool condition)
{
    if (!condition) __builtin_trap();
}

// The bytes as up to four named curves: a byte of the curve's name length and
// point count, the name, then its points as raw doubles, whatever their bits.
struct Curves {
    Curves(const std::uint8_t* data, std::size_t size)
    {
        std::size_t at = 0;
        while (at < size && names.size() < 4) {
            const std::size_t nameLength = data[at] & 0x7, count = data[at] >> 3;
            ++at;
            const std::size_t nameEnd = std::min(size, at + nameLength);
            names.emplace_back(reinterpret_cast<const char*>(data + at), nameEnd - at);
            at = nameEnd;
            std::vector<common::ChartPoint>& curve = points.emplace_back();
            for (; curve.size() < count && at + sizeof(common::ChartPoint) <= size; at += sizeof(common::ChartPoint)) {
                common::ChartPoint point;
                std::memcpy(&point, data + at, sizeof point);
                curve.push_back(point);
            }
        }
        for (std::size_t i = 0; i < names.size(); ++i) named.push_back({names[i], points[i]});
    }

    std::vector<std::string> names;
    std::vector<std::vector<common::ChartPoint>> points;
    std::vector<common::CsvCurve> named;
};

// Line ends outside quotes: a quoted name may hold its own.
std::size_t recordsOf(const std::string& text)
{
    std::size_t records = 0;
    bool quoted = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '"') quoted = !quoted;
        if (!quoted && text.compare(i, 2, "\r\n") == 0) ++records;
    }
    require(!quoted);
    return records;
}

} // namespace

// Whatever the curves, the text has a header and a record for each row of
// the longest curve, and ends a record.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const Curves curves(data, size);
    std::size_t rows = 0;
    for (const auto& curve : curves.points) rows = std::max(rows, curve.size());
    for (const char separator : {'.', ','}) {
        const std::string text = common::curvesCsvText({.x = "f, Гц", .y = "K"}, curves.named, separator);
        require(text.ends_with("\r\n"));
        require(recordsOf(text) == 1 + rows);
    }
    return 0;
}
