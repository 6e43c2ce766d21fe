// Where scikit-rf is right, the figures agree with it: its media
// RectangularWaveguide for the TE_m0 modes and Coaxial (version 0.15.4,
// Debian's python3-scikit-rf, with the same mu0). It is not taken for the
// modes it gets wrong: its rectangular loss for any mode with both indices
// above 0 uses the TE_m0 form with the cutoff max(m / 2a, n / 2b), and its
// coaxial dielectric loss; the tests against mpmath's integrals cover those.

#include "common/lines/coax_line.hpp"
#include "common/lines/rectangular_guide.hpp"
#include "common/lines/wall_surface.hpp"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace common::lines;

constexpr double copper = 5.8e7;

struct RectangularCase {
    std::string name;
    int m;
    double frequency;
    double alpha; // Np/m, RectangularWaveguide(a=22.86e-3, b=10.16e-3, rho=1/5.8e7, m=m, n=0).alpha
};

class ScikitRfRectangular : public testing::TestWithParam<RectangularCase> {};

TEST_P(ScikitRfRectangular, TeM0LossAgrees)
{
    const RectangularCase& c = GetParam();
    const double loss = conductorLoss({22.86e-3, 10.16e-3}, {common::ModeKind::TE, c.m, 0}, c.frequency,
                                      surfaceResistance(c.frequency, copper));
    EXPECT_NEAR(loss, c.alpha, 1e-9 * c.alpha);
}

INSTANTIATE_TEST_SUITE_P(Wr90, ScikitRfRectangular,
                         testing::Values(RectangularCase{"te10At10GHz", 1, 10e9, 0.01247832301710875},
                                         RectangularCase{"te10At15GHz", 1, 15e9, 0.01085856473099767},
                                         RectangularCase{"te20At20GHz", 2, 20e9, 0.01764701364646755},
                                         RectangularCase{"te30At25GHz", 3, 25e9, 0.0270745199964949}),
                         [](const auto& info) { return info.param.name; });

// Coaxial(Dint=2.4e-3, Dout=8.8e-3, epsilon_r=1, sigma=5.8e7): its Z0 and
// attenuation are those of the exact R, L, G, C propagation constant, which
// differ from the lossless Z0 and the first-order loss by about 1e-8.
TEST(ScikitRfCoaxial, ImpedanceAndLossAgree)
{
    const CoaxialLine line{1.2e-3, 4.4e-3, {}, {copper}};
    EXPECT_NEAR(coaxialImpedance(line), 77.90304864087085, 1e-6 * 77.9);
    EXPECT_NEAR(coaxialConductorAttenuation(line, 10e9), 0.02826543402326483, 1e-6 * 0.0283);
    EXPECT_NEAR(coaxialConductorAttenuation(line, 30e9), 0.04895716812309715, 1e-6 * 0.049);
}

} // namespace
