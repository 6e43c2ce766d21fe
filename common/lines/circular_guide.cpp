#include "common/lines/circular_guide.hpp"

#include "common/bessel_zeros.hpp"
#include "common/lines/si_constants.hpp"

#include <algorithm>
#include <cmath>
#include <mutex>
#include <numbers>
#include <string>

namespace common::lines {

namespace {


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

// A zero of J'_n (TE) or J_n (TM), the m-th of its order.
struct Zero {
    ModeKind kind;
    int n;
    int m;
    double x;
};

// The zeros of every order of both kinds, ascending: at one x TE before TM,
// then by n. The first zero of each order lies above that of the order
// before (for TE from n = 1 on: p'_01 lies above p'_11; Abramowitz and
// Stegun 9.5.2), so an order is opened once the first zero of the one before
// is taken.
class MergedZeros {
public:
    MergedZeros()
    {
        open(ModeKind::TE, 0);
        open(ModeKind::TE, 1);
        open(ModeKind::TM, 0);
    }

    // The lowest zero not yet taken; x infinite past the last found.
    Zero take()
    {
        std::pop_heap(orders_.begin(), orders_.end(), later);
        Order& lowest = orders_.back();
        const Zero taken = lowest.zero;
        lowest.zero = {taken.kind, taken.n, taken.m + 1, lowest.zeros.next()};
        std::push_heap(orders_.begin(), orders_.end(), later);
        if (taken.m == 1 && (taken.n > 0 || taken.kind == ModeKind::TM)) open(taken.kind, taken.n + 1);
        return taken;
    }

private:
    struct Order {
        Zero zero;
        AscendingZeros zeros;
    };

    static bool later(const Order& a, const Order& b)
    {
        if (a.zero.x != b.zero.x) return a.zero.x > b.zero.x;
        if (a.zero.kind != b.zero.kind) return a.zero.kind == ModeKind::TM;
        return a.zero.n > b.zero.n;
    }

    void open(ModeKind kind, int n)
    {
        AscendingZeros zeros = zerosOf(kind, n);
        const double first = zeros.next();
        orders_.push_back({{kind, n, 1, first}, std::move(zeros)});
        std::push_heap(orders_.begin(), orders_.end(), later);
    }

    std::vector<Order> orders_;
};

// The lowest `count` zeros, fewer where the zeros end. They are the same for
// every guide: a process finds each once, when first asked for it, and
// shares them between threads.
std::vector<Zero> lowestZeros(std::size_t count)
{
    static std::mutex guard;
    static MergedZeros merged;
    static std::vector<Zero> found;
    const std::lock_guard lock(guard);
    while (found.size() < count && (found.empty() || std::isfinite(found.back().x))) found.push_back(merged.take());
    std::vector<Zero> lowest(found.begin(), found.begin() + std::min(count, found.size()));
    if (!lowest.empty() && !std::isfinite(lowest.back().x)) lowest.pop_back();
    return lowest;
}

// The m-th zero of order n: looked up among the lowest, which a process finds
// once, or found anew (some 1 us for the lowest, which a sweep would pay at
// every point).
double zeroOf(ModeKind kind, int n, int m)
{
    constexpr std::size_t lookedUp = 20;
    for (const Zero& zero : lowestZeros(lookedUp))
        if (zero.kind == kind && zero.n == n && zero.m == m) return zero.x;
    AscendingZeros zeros = zerosOf(kind, n);
    double zero = 0;
    for (int i = 0; i < m && std::isfinite(zero); ++i) zero = zeros.next();
    return zero;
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
    return modeOf(guide, kind, n, m, zeroOf(kind, n, m));
}

std::vector<CircularMode> lowestCircularModes(const CircularGuide& guide, std::size_t count)
{
    std::vector<CircularMode> modes;
    if (!isGuide(guide)) return modes;
    for (const Zero& zero : lowestZeros(std::min(count, listedCircularModesAtMost))) {
        const std::optional<CircularMode> mode = modeOf(guide, zero.kind, zero.n, zero.m, zero.x);
        if (!mode) break;
        modes.push_back(*mode);
    }
    return modes;
}

std::string modeName(const CircularMode& mode)
{
    const std::string kind = mode.kind == ModeKind::TE ? "TE" : "TM";
    const std::string between = mode.n >= 10 || mode.m >= 10 ? "," : "";
    return kind + std::to_string(mode.n) + between + std::to_string(mode.m);
}

} // namespace common::lines
