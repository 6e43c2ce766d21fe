#include "common/display_operations.hpp"

#include <memory>
#include <utility>

namespace display {

ModesUpTo workedOutOnce(ModesUpTo modes, KnownModes alreadyKnown)
{
    auto known = std::make_shared<KnownModes>(std::move(alreadyKnown));
    return [modes = std::move(modes), known](double upTo) {
        if (upTo > known->upTo) *known = {upTo, modes(upTo)};
        const auto within = common::modesWithin(known->modes, 0, upTo);
        return common::ModeCutoffs(within.begin(), within.end());
    };
}

} // namespace display
