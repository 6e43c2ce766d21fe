#include "common/lines/circular_guide.hpp"

#include "common/bessel_zeros.hpp"
#include "common/lines/si_constants.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

namespace common::lines {

namespace {

constexpr double sameCutoff = 1e-9; // relative: the zeros agree to some 1e-13

// c / (2 pi r sqrt(eps_r)): the cutoff of a unit zero, in long double, whose
// range holds it for any double r and eps_r (Pozar, Microwave Engineering,
// 4th ed., sec. 3.4: fc = kc c / (2 pi sqrt(eps_r))).
long double cutoffPerZero(const CircularGuide& guide)
{
    return speedOfLight
         / (2 * std::numbers::pi_v<long double> * guide.radius * std::sqrt(static_cast<long double>(guide.permittivity)));
}

AscendingZeros zerosOf(ModeKind kind, int n)
{
    return kind == ModeKind::TE ? besselDerivativeZeros(n, largestZero) : besselZeros(n, largestZero);
}

// The mode of that zero; none where its cutoff lies beyond a double.
std::optional<CircularMode> modeOf(const CircularGuide& guide, ModeKind kind, int n, int m, double zero)
{
    const double cutoff = static_cast<double>(zero * cutoffPerZero(guide));
    if (!std::isfinite(cutoff)) return std::nullopt;
    return CircularMode{kind, n, m, zero, cutoff};
}

// One order of one kind, its zeros taken in turn.
struct OpenOrder {
    ModeKind kind;
    int n;
    int m;
    double zero;
    AscendingZeros zeros;
};

OpenOrder opened(ModeKind kind, int n)
{
    AscendingZeros zeros = zerosOf(kind, n);
    const double first = zeros.next();
    return {kind, n, 1, first, std::move(zeros)};
}

// Later in the list: the higher zero, TM after TE at one zero, then by n.
bool later(const OpenOrder& a, const OpenOrder& b)
{
    if (a.zero != b.zero) return a.zero > b.zero;
    if (a.kind != b.kind) return a.kind == ModeKind::TM;
    return a.n > b.n;
}

} // namespace

bool isGuide(const CircularGuide& guide)
{
    const bool sizes = std::isfinite(guide.radius) && guide.radius > 0 && std::isfinite(guide.permittivity)
                    && guide.permittivity >= 1;
    return sizes && std::isnormal(static_cast<double>(cutoffPerZero(guide)));
}

std::optional<CircularMode> circularMode(const CircularGuide& guide, ModeKind kind, int n, int m)
{
    if (!isGuide(guide) || n < 0 || m < 1 || n > largestZero) return std::nullopt;
    AscendingZeros zeros = zerosOf(kind, n);
    double zero = 0;
    for (int i = 0; i < m && std::isfinite(zero); ++i) zero = zeros.next();
    return modeOf(guide, kind, n, m, zero);
}

// The orders' zeros merged. The first zero of each order lies above that of
// the order before (n > 0 for TE: TE_01 lies above TE_11; Abramowitz and
// Stegun 9.5.2), so an order is opened once the first mode of the one
// before is taken.
std::vector<CircularMode> lowestCircularModes(const CircularGuide& guide, std::size_t count)
{
    std::vector<CircularMode> modes;
    if (!isGuide(guide)) return modes;
    count = std::min(count, listedCircularModesAtMost);
    std::vector<OpenOrder> open;
    const auto push = [&open](OpenOrder order) {
        open.push_back(std::move(order));
        std::push_heap(open.begin(), open.end(), later);
    };
    push(opened(ModeKind::TE, 0));
    push(opened(ModeKind::TE, 1));
    push(opened(ModeKind::TM, 0));
    while (modes.size() < count) {
        std::pop_heap(open.begin(), open.end(), later);
        OpenOrder lowest = std::move(open.back());
        open.pop_back();
        const std::optional<CircularMode> mode = modeOf(guide, lowest.kind, lowest.n, lowest.m, lowest.zero);
        if (!mode) break;
        modes.push_back(*mode);
        if (lowest.m == 1 && (lowest.n > 0 || lowest.kind == ModeKind::TM)) push(opened(lowest.kind, lowest.n + 1));
        lowest.zero = lowest.zeros.next();
        ++lowest.m;
        push(std::move(lowest));
    }
    return modes;
}

std::string modeName(const CircularMode& mode)
{
    const std::string kind = mode.kind == ModeKind::TE ? "TE" : "TM";
    const std::string between = mode.n >= 10 || mode.m >= 10 ? "," : "";
    return kind + std::to_string(mode.n) + between + std::to_string(mode.m);
}

ModeCutoffs equalCutoffGroups(std::span<const CircularMode> modes)
{
    ModeCutoffs groups;
    for (const CircularMode& mode : modes) {
        if (!groups.empty() && mode.cutoff - groups.back().frequency <= sameCutoff * mode.cutoff)
            groups.back().name += "/" + modeName(mode);
        else
            groups.push_back({modeName(mode), mode.cutoff});
    }
    return groups;
}

} // namespace common::lines
