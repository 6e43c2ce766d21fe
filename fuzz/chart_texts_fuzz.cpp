#include "fuzz_checks.hpp"
#include "linecalc/calc/chart_texts.hpp"
#include "linecalc/calc/typed_entry.hpp"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

// Any two doubles as a chart's point: the read-out is short, and where it is
// written in fixed notation it reads back within its four digits.
namespace {

using fuzz_checks::check;

void readOut(double value)
{
    const std::string text = linecalc::readoutNumber(value);
    check(!text.empty() && text.size() <= 40);
    const double size = std::fabs(value);
    if (!std::isfinite(value) || size < 1e-4 || size >= 1e7) return;
    const std::optional<double> read = linecalc::typedNumber(text);
    check(read.has_value());
    check(std::fabs(*read - value) <= size * 5e-4 + 5e-8);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 2 * sizeof(double)) return 0;
    double x = 0;
    double y = 0;
    std::memcpy(&x, data, sizeof x);
    std::memcpy(&y, data + sizeof x, sizeof y);
    readOut(x);
    readOut(y);
    check(!linecalc::pointReadout("TE10", x, "ГГц", y, "дБ/м").empty());
    return 0;
}
