#include "common/display_operations.hpp"
#include "common/line_modes.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace {

// A line of modes every 1 GHz, counting how far it is asked.
struct CountedLine {
    std::vector<double> asked;
    display::ModesUpTo line()
    {
        return [this](double upTo) {
            asked.push_back(upTo);
            common::ModeCutoffs modes;
            for (double f = 1e9; f <= upTo; f += 1e9) modes.push_back({"M", f});
            return display::KnownModes{upTo, modes};
        };
    }
};

TEST(WorkedOutOnce, AsksTheLineOnlyForFurtherThanAskedBefore)
{
    CountedLine counted;
    const display::ModesUpTo once = display::workedOutOnce(counted.line());
    const display::ModesUpTo sameSweep = once; // the other chart of the sweep
    EXPECT_EQ(once(5.5e9).modes.size(), 5u);
    EXPECT_EQ(sameSweep(5.5e9).modes.size(), 5u);
    EXPECT_EQ(sameSweep(2.5e9).modes.size(), 2u);
    EXPECT_EQ(counted.asked, std::vector<double>{5.5e9});
    EXPECT_EQ(once(8e9).modes.size(), 8u);
    EXPECT_EQ(counted.asked, (std::vector<double>{5.5e9, 8e9}));
}

// What the calculation worked out already is not asked again.
TEST(WorkedOutOnce, StartsFromWhatIsKnown)
{
    CountedLine counted;
    const display::ModesUpTo once = display::workedOutOnce(counted.line(), {6e9, {{"M", 1e9}, {"M", 2e9}}});
    EXPECT_EQ(once(4e9).modes.size(), 2u);
    EXPECT_TRUE(counted.asked.empty());
    EXPECT_EQ(once(7e9).modes.size(), 7u);
    EXPECT_EQ(counted.asked, std::vector<double>{7e9});
}

// A line known only up to less than asked says so to every asker.
TEST(WorkedOutOnce, PassesOnHowFarTheLineIsComplete)
{
    const display::ModesUpTo once = display::workedOutOnce([](double) {
        return display::KnownModes{2e9, {{"M", 1e9}, {"M", 2e9}}};
    });
    EXPECT_EQ(once(1.5e9).upTo, 1.5e9);
    EXPECT_EQ(once(5e9).upTo, 2e9);
    EXPECT_EQ(once(5e9).modes.size(), 2u);
}

// A finder's list of its lowest listedModesAtMost modes: complete as far as
// asked while it holds fewer, to its last mode once it is full.
TEST(ListedModes, AFullListIsCompleteUpToItsLastMode)
{
    const auto everyGigahertz = [](std::size_t count) {
        common::ModeCutoffs modes;
        for (std::size_t k = 1; k <= count; ++k) modes.push_back({"M", k * 1e9});
        return modes;
    };
    const std::size_t full = common::listedModesAtMost;
    EXPECT_EQ(display::listedUpTo(everyGigahertz(full - 1), 500e9).upTo, 500e9);
    EXPECT_EQ(display::listedUpTo(everyGigahertz(full), 500e9).upTo, full * 1e9);
    EXPECT_EQ(display::listedUpTo({}, 500e9).upTo, 500e9);
}

} // namespace
