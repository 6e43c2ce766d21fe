#include "common/lines/circular_loss.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace {

using namespace common::lines;
using common::ModeKind;

constexpr double copper = 5.8e7; // S/m
constexpr double nan = std::numeric_limits<double>::quiet_NaN();
constexpr double infinity = std::numeric_limits<double>::infinity();

struct LossCase {
    const char* name;
    ModeKind kind;
    int n;
    int m;
    double permittivity;
    double frequency;   // Hz
    double attenuation; // Np/m
};

class CopperGuideLoss : public testing::TestWithParam<LossCase> {};

// A copper guide of radius 10 mm, empty and filled with eps_r = 2.1. The
// figures are the wall integrals of each mode's fields, P_l / (2 P), worked
// out with mpmath quadrature by tests/lines/circular_losses.py, not the closed
// forms: TE_0m's azimuthal term, absent, and the filling's eta and cutoff
// ratio, each change them by tens of percent.
TEST_P(CopperGuideLoss, MatchesTheWallIntegral)
{
    const LossCase& c = GetParam();
    const CircularGuide guide{0.01, c.permittivity};
    const std::optional<CircularMode> mode = circularMode(guide, c.kind, c.n, c.m);
    ASSERT_TRUE(mode);
    EXPECT_NEAR(conductorAttenuationOfMetal(guide, *mode, c.frequency, copper), c.attenuation, 1e-9 * c.attenuation);
}

INSTANTIATE_TEST_SUITE_P(
    Circular, CopperGuideLoss,
    testing::Values(
        LossCase{"TE11_1_2fc", ModeKind::TE, 1, 1, 1, 10541907986.838388245, 0.014314991441579399637},
        LossCase{"TE11_2fc", ModeKind::TE, 1, 1, 1, 17569846644.730647075, 0.0070849441948744011984},
        LossCase{"TM01_1_2fc", ModeKind::TM, 0, 1, 1, 13769103340.225206473, 0.014700870165677241543},
        LossCase{"TM01_2fc", ModeKind::TM, 0, 1, 1, 22948505567.042010788, 0.012113841231298369628},
        LossCase{"TE21_1_5fc", ModeKind::TE, 2, 1, 1, 21859227873.988911343, 0.01641758253918976716},
        LossCase{"TE01_1_5fc", ModeKind::TE, 0, 1, 1, 27423587598.853357771, 0.0068383476149844894224},
        LossCase{"TM11_1_5fc", ModeKind::TM, 1, 1, 1, 27423587598.853357771, 0.0153862821337151012},
        LossCase{"TE31_1_5fc", ModeKind::TE, 3, 1, 1, 30067983776.526944907, 0.02392342368619518736},
        LossCase{"TE12_1_5fc", ModeKind::TE, 1, 2, 1, 38157230503.811162897, 0.0087281542976894632587},
        LossCase{"filledTE11_1_2fc", ModeKind::TE, 1, 1, 2.1, 7274607631.47326369, 0.017232405929603161469},
        LossCase{"filledTM01_1_5fc", ModeKind::TM, 0, 1, 2.1, 11876979997.643981118, 0.014673516912675398578},
        LossCase{"filledTE21_1_5fc", ModeKind::TE, 2, 1, 2.1, 15084300309.656138526, 0.01976350791774337201},
        LossCase{"filledTE01_1_5fc", ModeKind::TE, 0, 1, 2.1, 18924073315.576790971, 0.0082320120462569215285},
        LossCase{"filledTM11_1_5fc", ModeKind::TM, 1, 1, 2.1, 18924073315.576790971, 0.018522027104078073439}),
    [](const auto& info) { return std::string(info.param.name); });

class ConductorAttenuation : public testing::Test {
protected:
    const CircularGuide guide{0.01, 1};
    const CircularMode te11 = *circularMode(guide, ModeKind::TE, 1, 1);
};

// At cutoff the mode carries no power and the perturbation has nothing to
// divide by; just above it the loss is large but a number.
TEST_F(ConductorAttenuation, HoldsAboveCutoffOnly)
{
    EXPECT_TRUE(std::isnan(conductorAttenuation(guide, te11, te11.cutoff, 0.02)));
    EXPECT_TRUE(std::isnan(conductorAttenuation(guide, te11, te11.cutoff / 2, 0.02)));
    const double justAbove = conductorAttenuation(guide, te11, std::nextafter(te11.cutoff, infinity), 0.02);
    EXPECT_TRUE(std::isfinite(justAbove));
    EXPECT_GT(justAbove, 1e3);
}

TEST_F(ConductorAttenuation, RefusesWhatIsNoWallOrNoFrequency)
{
    const double f = 2 * te11.cutoff;
    EXPECT_EQ(conductorAttenuation(guide, te11, f, 0), 0);
    for (const double rs : {-1.0, nan, infinity}) EXPECT_TRUE(std::isnan(conductorAttenuation(guide, te11, f, rs))) << rs;
    for (const double sigma : {0.0, -copper, nan, infinity})
        EXPECT_TRUE(std::isnan(conductorAttenuationOfMetal(guide, te11, f, sigma))) << sigma;
    for (const double frequency : {nan, infinity, -f})
        EXPECT_TRUE(std::isnan(conductorAttenuation(guide, te11, frequency, 0.02))) << frequency;
    EXPECT_TRUE(std::isnan(conductorAttenuation({0.01, nan}, te11, f, 0.02)));
}

} // namespace
