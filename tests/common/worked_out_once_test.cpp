#include "common/display_operations.hpp"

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
            return modes;
        };
    }
};

TEST(WorkedOutOnce, AsksTheLineOnlyForFurtherThanAskedBefore)
{
    CountedLine counted;
    const display::ModesUpTo once = display::workedOutOnce(counted.line());
    const display::ModesUpTo sameSweep = once; // the other chart of the sweep
    EXPECT_EQ(once(5.5e9).size(), 5u);
    EXPECT_EQ(sameSweep(5.5e9).size(), 5u);
    EXPECT_EQ(sameSweep(2.5e9).size(), 2u);
    EXPECT_EQ(counted.asked, std::vector<double>{5.5e9});
    EXPECT_EQ(once(8e9).size(), 8u);
    EXPECT_EQ(counted.asked, (std::vector<double>{5.5e9, 8e9}));
}

} // namespace

namespace {

// What the calculation worked out already is not asked again.
TEST(WorkedOutOnce, StartsFromWhatIsKnown)
{
    CountedLine counted;
    const display::ModesUpTo once = display::workedOutOnce(counted.line(), {6e9, {{"M", 1e9}, {"M", 2e9}}});
    EXPECT_EQ(once(4e9).size(), 2u);
    EXPECT_TRUE(counted.asked.empty());
    EXPECT_EQ(once(7e9).size(), 7u);
    EXPECT_EQ(counted.asked, std::vector<double>{7e9});
}

} // namespace
