#include "fuzz_checks.hpp"
#include "common/bessel_zeros.hpp"
#include "common/line_modes.hpp"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

// Any three doubles, a line (circular, rectangular or coaxial) and a limit:
// the list of modes ends, within a bounded number of Bessel evaluations and
// integration steps, with at most `limit` finite cutoffs, ascending, inside
// the band asked.
namespace {

using fuzz_checks::check;

// Evaluations a listed mode may cost at most, and a list besides: the
// steepest lines seen cost some 300 a mode.
constexpr std::uint64_t evaluationsPerMode = 2000;
constexpr std::uint64_t evaluationsBesides = 20000;

common::ModeCutoffs modesOf(std::uint8_t line, const double (&x)[3], std::size_t limit)
{
    switch (line % 3) {
    case 0: return common::circularModes(x[0], x[2], limit);
    case 1: return common::rectangularModes(x[0], x[1], x[2], limit);
    default: return common::coaxialModes(x[0], x[1], x[2], limit);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    double x[3];
    if (size < sizeof x + 3) return 0;
    std::memcpy(x, data, sizeof x);
    const std::uint8_t line = data[sizeof x];
    const std::size_t limit = data[sizeof x + 1];

    const std::uint64_t before = common::besselEvaluations();
    const common::ModeCutoffs modes = modesOf(line, x, limit);
    const std::uint64_t cost = common::besselEvaluations() - before;

    check(cost <= evaluationsPerMode * limit + evaluationsBesides);
    check(modes.size() <= limit);
    for (std::size_t i = 0; i < modes.size(); ++i) {
        check(std::isfinite(modes[i].frequency) && modes[i].frequency > 0 && modes[i].frequency <= x[2]);
        check(i == 0 || modes[i - 1].frequency < modes[i].frequency);
    }

    // One coaxial mode alone, by its indices: finite and positive or missing,
    // and no costlier than a short list.
    const int n = data[sizeof x + 2] % 8;
    const common::ModeKind kind = data[sizeof x + 2] & 8 ? common::ModeKind::TM : common::ModeKind::TE;
    const std::uint64_t beforeOne = common::besselEvaluations();
    const double one = common::coaxialCutoff(x[0], x[1], kind, n, 1);
    check(common::besselEvaluations() - beforeOne <= evaluationsPerMode * 8 + evaluationsBesides);
    check(std::isinf(one) || (std::isfinite(one) && one > 0));
    return 0;
}
