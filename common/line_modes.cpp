#include "common/line_modes.hpp"

#include "common/bessel_zeros.hpp"
#include "common/constants.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <limits>
#include <numbers>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace common {

namespace {

constexpr double c = static_cast<double>(speedOfLight.value()); // m/s
constexpr double sameCutoff = 1e-9;          // relative: one cutoff found by two different zero searches
constexpr std::size_t namedTogetherAtMost = 64;
// (b - a) / a up to which the coaxial modes come from the integration across
// the gap: below, the cross products lose digits; above, the scans are cheaper.
constexpr long double thinGap = 0.25L;
constexpr double none = std::numeric_limits<double>::infinity();

using Kind = ModeKind;

// n and the radial order of a circular or coaxial mode, m and n of a
// rectangular one.
struct ModeIndices {
    Kind kind;
    int order;
    int index;

    friend auto operator<=>(const ModeIndices&, const ModeIndices&) = default;
};

struct Mode {
    ModeIndices indices;
    double cutoff;
};

// The cutoffs of one order of one kind at each call, ascending; infinity
// past the last.
using Cutoffs = std::function<double()>;

// One kind of modes of a line. From order ascendingFrom on, the lowest cutoff
// of each order lies above that of the order before, so such an order is
// looked at only once the lowest mode of the one before is taken. (TE_01
// lies above TE_11 in the circle and the coaxial line, and above TE_10 in a
// flat rectangle; the rectangle has no TM_0n.)
struct Family {
    Kind kind;
    std::function<Cutoffs(int order)> cutoffsOf;
    int ascendingFrom = 1;
    std::function<int(int order)> firstIndex = [](int) { return 1; };
};

struct OpenOrder {
    const Family* family;
    int order;
    int index;
    double cutoff;
    Cutoffs next;
};

// The next lowest mode of all orders open, each open order holding its lowest
// cutoff not yet taken.
class ModesInOrder {
public:
    explicit ModesInOrder(std::span<const Family> families)
    {
        for (const Family& family : families) {
            for (int order = 0; order <= family.ascendingFrom; ++order) open(family, order);
        }
    }

    double lowestCutoff() const { return orders_.front().cutoff; }

    Mode take()
    {
        std::pop_heap(orders_.begin(), orders_.end(), aboveOf);
        OpenOrder lowest = std::move(orders_.back());
        orders_.pop_back();
        const Mode mode{{lowest.family->kind, lowest.order, lowest.index}, lowest.cutoff};
        if (lowest.order >= lowest.family->ascendingFrom && lowest.index == lowest.family->firstIndex(lowest.order))
            open(*lowest.family, lowest.order + 1);
        lowest.cutoff = lowest.next();
        ++lowest.index;
        push(std::move(lowest));
        return mode;
    }

private:
    static bool aboveOf(const OpenOrder& a, const OpenOrder& b) { return a.cutoff > b.cutoff; }

    void open(const Family& family, int order)
    {
        Cutoffs cutoffs = family.cutoffsOf(order);
        const double first = cutoffs();
        push({&family, order, family.firstIndex(order), first, std::move(cutoffs)});
    }

    void push(OpenOrder order)
    {
        orders_.push_back(std::move(order));
        std::push_heap(orders_.begin(), orders_.end(), aboveOf);
    }

    std::vector<OpenOrder> orders_;
};

// "TE21"; the indices apart when one has two digits: "TE12,1".
std::string nameOf(const ModeIndices& mode)
{
    const std::string kind = mode.kind == Kind::TE ? "TE" : "TM";
    const std::string between = mode.order >= 10 || mode.index >= 10 ? "," : "";
    return kind + std::to_string(mode.order) + between + std::to_string(mode.index);
}

ModeCutoff named(std::vector<Mode> equal)
{
    const double cutoff = equal.front().cutoff;
    std::sort(equal.begin(), equal.end(), [](const Mode& a, const Mode& b) { return a.indices < b.indices; });
    std::string name = nameOf(equal.front().indices);
    for (auto it = equal.begin() + 1; it != equal.end(); ++it) name += "/" + nameOf(it->indices);
    return {name, cutoff};
}

// The modes up to upTo but the assumed one, those of equal cutoff together,
// until `limit` are listed. A cutoff beyond the range of a double ends the
// list: every mode after it lies beyond too. So does an entry that would name
// more than namedTogetherAtMost modes, itself left out: a line of walls some
// 1e300 apart has equal cutoffs without end.
ModeCutoffs lowestModes(std::span<const Family> families, std::optional<ModeIndices> assumed, double upTo,
                        std::size_t limit)
{
    ModesInOrder modes(families);
    std::vector<std::vector<Mode>> listed;
    while (modes.lowestCutoff() <= upTo && std::isfinite(modes.lowestCutoff())) {
        const Mode mode = modes.take();
        if (mode.indices == assumed) continue;
        if (!listed.empty() && mode.cutoff - listed.back().front().cutoff <= sameCutoff * mode.cutoff) {
            if (listed.back().size() == namedTogetherAtMost) {
                listed.pop_back();
                break;
            }
            listed.back().push_back(mode);
        } else if (listed.size() == limit) {
            break;
        } else {
            listed.push_back({mode});
        }
    }
    ModeCutoffs result;
    for (std::vector<Mode>& equal : listed) result.push_back(named(std::move(equal)));
    return result;
}

// A cutoff from its x = kc * length: in double, as the programs have always
// worked it out, where 2 pi length, its reciprocal and the cutoff are normal
// doubles; in long double, whose range holds them, where not. Infinity where
// the cutoff lies beyond the range of a double.
double cutoffOf(long double x, double length)
{
    const double perZero = c / (2 * std::numbers::pi * length);
    const double cutoff = static_cast<double>(x) * perZero;
    if (std::isnormal(perZero) && std::isnormal(cutoff)) return cutoff;
    return static_cast<double>(x * c / (2 * std::numbers::pi_v<long double> * length));
}

// The x = kc * length whose cutoff is upTo, or the largest double where that
// lies beyond: where a scan for zeros may stop.
double zerosUpTo(double upTo, double length)
{
    const long double top = std::min<long double>(upTo, std::numeric_limits<double>::max());
    return static_cast<double>(top * 2 * std::numbers::pi_v<long double> * length / c);
}

Cutoffs fromZeros(AscendingZeros zeros, double length)
{
    return [zeros, length]() mutable { return cutoffOf(zeros.next(), length); };
}

bool isLength(double value) { return std::isfinite(value) && value > 0; }

// The families of the Bessel functions of a guide of radius r: TE_nm from
// the zeros of J'_n, TM_nm from tmZeros, scanned up to x = until.
std::array<Family, 2> guideFamilies(double radius, double until,
                                    const std::function<AscendingZeros(int n, double until)>& tmZeros)
{
    return {{
        {.kind = Kind::TE, .cutoffsOf = [=](int n) { return fromZeros(besselDerivativeZeros(n, until), radius); }},
        {.kind = Kind::TM, .cutoffsOf = [=](int n) { return fromZeros(tmZeros(n, until), radius); }, .ascendingFrom = 0},
    }};
}

// The cutoffs of one order of a thin gap, found by their index.
Cutoffs acrossGap(long double (*zeroOf)(int n, long double gap, int m), int n, long double gap, double a)
{
    return [=, m = 1]() mutable { return cutoffOf(zeroOf(n, gap, m++), a); };
}

// A rectangular cutoff, (c / 2) sqrt((m / a)^2 + (n / b)^2): in double as ever
// where m / a and n / b are normal doubles, in long double where not.
double rectangularCutoff(double a, double b, int m, int n)
{
    const double across = m / a;
    const double along = n / b;
    if ((m == 0 || std::isnormal(across)) && (n == 0 || std::isnormal(along))) {
        const double cutoff = c / 2 * std::hypot(across, along);
        if (std::isfinite(cutoff)) return cutoff;
    }
    return static_cast<double>(c / 2 * std::hypot(m / static_cast<long double>(a), n / static_cast<long double>(b)));
}

// Up to b = 1.25 a the modes come from the integration across the gap,
// which stays precise however thin it is; beyond, from the scans of the cross
// products up to upTo; where b / a lies beyond the largest double, from those
// of the guide of radius b, but for TM_0m, which still feel the inner conductor.
std::array<Family, 2> coaxialFamilies(double a, double b, double upTo)
{
    const long double gap = (static_cast<long double>(b) - a) / a;
    if (gap <= thinGap) {
        return {{
            {.kind = Kind::TE, .cutoffsOf = [=](int n) { return acrossGap(gapTeZero, n, gap, a); }},
            {.kind = Kind::TM, .cutoffsOf = [=](int n) { return acrossGap(gapTmZero, n, gap, a); }, .ascendingFrom = 0},
        }};
    }
    const double ratio = b / a;
    if (!std::isfinite(ratio)) {
        const double logRatio = std::log(b) - std::log(a);
        return guideFamilies(b, zerosUpTo(upTo, b), [logRatio](int n, double until) {
            return n == 0 ? thinInnerTm0Zeros(logRatio, until) : besselZeros(n, until);
        });
    }
    const double until = zerosUpTo(upTo, a);
    return {{
        {.kind = Kind::TE, .cutoffsOf = [=](int n) { return fromZeros(derivativeCrossProductZeros(n, ratio, until), a); }},
        {.kind = Kind::TM, .cutoffsOf = [=](int n) { return fromZeros(crossProductZeros(n, ratio, until), a); }, .ascendingFrom = 0},
    }};
}

bool isCoaxialLine(double a, double b) { return isLength(a) && isLength(b) && b > a; }

} // namespace

ModeCutoffs circularModes(double radius, double upTo, std::size_t limit)
{
    if (!isLength(radius)) return {};
    return lowestModes(guideFamilies(radius, zerosUpTo(upTo, radius), besselZeros), ModeIndices{Kind::TE, 1, 1},
                       upTo, limit);
}

// A rectangular order is a column m; its cutoffs go up with n.
ModeCutoffs rectangularModes(double a, double b, double upTo, std::size_t limit)
{
    if (!isLength(a) || !isLength(b)) return {};
    const auto column = [a, b](int m, int firstN) -> Cutoffs {
        return [a, b, m, n = firstN]() mutable { return rectangularCutoff(a, b, m, n++); };
    };
    const auto firstTeN = [](int m) { return m == 0 ? 1 : 0; };
    const Family families[] = {
        {.kind = Kind::TE, .cutoffsOf = [=](int m) { return column(m, firstTeN(m)); }, .firstIndex = firstTeN},
        {.kind = Kind::TM, .cutoffsOf = [=](int m) { return m == 0 ? Cutoffs([] { return none; }) : column(m, 1); }},
    };
    return lowestModes(families, ModeIndices{Kind::TE, 1, 0}, upTo, limit);
}

ModeCutoffs coaxialModes(double a, double b, double upTo, std::size_t limit)
{
    if (!isCoaxialLine(a, b)) return {};
    return lowestModes(coaxialFamilies(a, b, upTo), std::nullopt, upTo, limit);
}

double coaxialCutoff(double a, double b, ModeKind kind, int n, int m)
{
    if (!isCoaxialLine(a, b) || n < 0 || m < 1) return none;
    Cutoffs cutoffs = coaxialFamilies(a, b, none)[kind == Kind::TE ? 0 : 1].cutoffsOf(n);
    double cutoff = none;
    for (int index = 1; index <= m; ++index) cutoff = cutoffs();
    return cutoff;
}

} // namespace common
