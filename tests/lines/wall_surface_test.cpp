#include "common/lines/wall_surface.hpp"

#include <gtest/gtest.h>

namespace {

using namespace common::lines;

// Copper (5.8e7 S/m) at 10 GHz, worked out apart with mpmath at 30 digits:
// Rs = sqrt(pi f mu0 / sigma), delta_s = 1 / sqrt(pi f mu0 sigma).
TEST(WallSurface, CopperAtTenGigahertz)
{
    EXPECT_NEAR(surfaceResistance(1e10, 5.8e7), 0.0260895069493361134, 1e-15);
    EXPECT_NEAR(skinDepth(1e10, 5.8e7), 6.60854930828179577e-7, 1e-21);
}

// At the largest frequencies and conductivities a double holds, both stay
// finite: sqrt(pi 1e308 mu0 / 5.8e7) = 2.61e147 ohm, 1 / sqrt(pi 1e308 mu0
// 5.8e7) = 6.61e-156 m (mpmath).
TEST(WallSurface, StayFiniteAtTheEndsOfADouble)
{
    EXPECT_NEAR(surfaceResistance(1e308, 5.8e7), 2.60895069493361134e147, 1e-13 * 2.61e147);
    EXPECT_NEAR(skinDepth(1e308, 5.8e7), 6.60854930828179577e-156, 1e-13 * 6.6e-156);
}

struct RoughnessCase {
    const char* name;
    double relativeRoughness; // Delta / delta_s
    double factor;            // mpmath, 1 + (2 / pi) atan(1.4 x^2)
};

class Roughness : public testing::TestWithParam<RoughnessCase> {};

TEST_P(Roughness, FollowsHammerstadAndJensen)
{
    const double delta = 1e-6;
    EXPECT_NEAR(roughnessFactor(GetParam().relativeRoughness * delta, delta), GetParam().factor, 1e-15);
}

INSTANTIATE_TEST_SUITE_P(Walls, Roughness,
                         testing::Values(RoughnessCase{"smooth", 0, 1}, RoughnessCase{"halfTheSkinDepth", 0.5, 1.21433384687987482},
                                         RoughnessCase{"oneSkinDepth", 1, 1.60513691342250686},
                                         RoughnessCase{"farRougher", 1e9, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
