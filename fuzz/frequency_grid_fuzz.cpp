// Any doubles and counts: a sweep of at most the cap, ascending, inside its band.
#include "common/lines/frequency_grid.hpp"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {

void checkSweep(const std::vector<double>& frequencies, double from, double to)
{
    if (frequencies.size() > common::lines::sweepPointsAtMost) std::abort();
    for (std::size_t i = 0; i < frequencies.size(); ++i) {
        if (!(frequencies[i] >= from) || !(frequencies[i] <= to)) std::abort();
        if (i > 0 && !(frequencies[i] > frequencies[i - 1])) std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    double values[3] = {};
    std::uint32_t points = 0;
    if (size < sizeof values + sizeof points) return 0;
    std::memcpy(values, data, sizeof values);
    std::memcpy(&points, data + sizeof values, sizeof points);
    const auto [from, to, step] = values;
    checkSweep(common::lines::sweepPoints(from, to, points % (2 * common::lines::sweepPointsAtMost)), from, to);
    checkSweep(common::lines::sweepSteps(from, to, step), from, to);
    return 0;
}
