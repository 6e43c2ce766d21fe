/*
 * Builds the functions a chart calls for a line's modes up to a frequency. They filter a fixed
 * list, call a finder each time, or keep the widest answer so far and cut it down.
 */
#include "common/display_operations.hpp"

#include "common/line_modes.hpp"

#include <algorithm>
#include <memory>
#include <utility>

namespace display {

namespace {

common::ModeCutoffs upTo(const common::ModeCutoffs& modes, double frequency)
{
    const auto within = common::modesWithin(modes, 0, frequency);
    return common::ModeCutoffs(within.begin(), within.end());
}

} // namespace

ModesUpTo modesOf(common::ModeCutoffs modes)
{
    return [modes = std::move(modes)](double frequency) { return KnownModes{frequency, upTo(modes, frequency)}; };
}

KnownModes listedUpTo(common::ModeCutoffs modes, double upTo)
{
    // A full list whose last mode lies at 8e9 Hz is complete to 8e9 even when 1e10 was asked.
    const double complete = modes.size() >= common::listedModesAtMost ? modes.back().frequency : upTo;
    return {complete, std::move(modes)};
}

ModesUpTo listedModes(std::function<common::ModeCutoffs(double upTo)> find)
{
    return [find = std::move(find)](double upTo) { return listedUpTo(find(upTo), upTo); };
}

ModesUpTo workedOutOnce(ModesUpTo modes, KnownModes alreadyKnown)
{
    struct Asked {
        double upTo;
        KnownModes known;
    };
    // Copies of the returned function share this one record.
    auto asked = std::make_shared<Asked>(Asked{alreadyKnown.upTo, std::move(alreadyKnown)});
    return [modes = std::move(modes), asked](double frequency) {
        // The frequency asked is stored beside the answer, so a list that ended early is not
        // worked out again for the same request.
        if (frequency > asked->upTo) *asked = {frequency, modes(frequency)};
        return KnownModes{std::min(frequency, asked->known.upTo), upTo(asked->known.modes, frequency)};
    };
}

} // namespace display
