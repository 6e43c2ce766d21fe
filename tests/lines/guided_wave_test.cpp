#include "common/lines/guided_wave.hpp"

#include "common/errors.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace {

using namespace common::lines;
using common::ModeKind;

constexpr double infinity = std::numeric_limits<double>::infinity();
constexpr double nan = std::numeric_limits<double>::quiet_NaN();

void expectRelative(double actual, double expected, double tolerance = 1e-13)
{
    EXPECT_NEAR(actual, expected, std::abs(expected) * tolerance);
}

// The figures of these tests: tests/lines/guided_wave.py (mpmath, 30 digits).

// WR-90's TE10 at 10 GHz, air: its cutoff c / (2 a) for a = 22.86 mm. TE and
// TM of one cutoff share all but the wave impedance.
TEST(GuidedWave, EmptyGuideAboveCutoff)
{
    const double cutoff = 6557140376.20297463;
    const GuidedWave te = guidedMode(ModeKind::TE, cutoff, 10e9, {}, 0);
    EXPECT_TRUE(te.propagates);
    expectRelative(te.wavenumber, 209.584502195168181);
    expectRelative(te.phaseConstant, 158.238256313019717);
    expectRelative(te.guideWavelength, 0.0397071192111121047);
    expectRelative(te.phaseVelocity, 397071192.111121047);
    expectRelative(te.groupVelocity, 226346105.331484102);
    expectRelative(te.waveImpedance, 498.974376307005274);
    EXPECT_EQ(te.attenuation, 0);

    const GuidedWave tm = guidedMode(ModeKind::TM, cutoff, 10e9, {}, 0);
    expectRelative(tm.phaseConstant, te.phaseConstant);
    expectRelative(tm.waveImpedance, 284.434904826060251);
}

// A filled guide, the cutoff given with its filling: the dielectric's loss
// k^2 tan d / (2 beta) is over a third above TEM's k tan d / 2 here, and eta
// is the filling's, not eta0 (which would make Z_TE 59 % high).
TEST(GuidedWave, FilledGuideAddsTheLossesOverALength)
{
    const GuidedWave wave = guidedMode(ModeKind::TE, 5e9, 10e9, {2.54, 0.00048}, 0.01);
    expectRelative(wave.wavenumber, 334.022731926147503);
    expectRelative(wave.phaseConstant, 289.272171289523198);
    expectRelative(wave.phaseVelocity, 217206697.732805715);
    expectRelative(wave.groupVelocity, 162905023.299604286);
    expectRelative(wave.waveImpedance, 272.949986511739838);
    expectRelative(wave.dielectricAttenuation, 0.0925670948126474233);
    EXPECT_EQ(wave.conductorAttenuation, 0.01);
    expectRelative(wave.attenuation, 0.102567094812647423);
    expectRelative(wave.attenuationDb, 0.890886466039608415);

    const LineSection section = lineSection(wave, 0.3);
    expectRelative(section.lossDb, 0.267265939811882525);
    expectRelative(section.transmission, 0.969698453550671761);
    expectRelative(section.phase, 5.10024239352233512, 1e-12);
}

TEST(GuidedWave, TemLosesHalfKTanDelta)
{
    const GuidedWave wave = temWave(10e9, {2.1, 1e-3}, 0);
    expectRelative(wave.phaseConstant, 303.716798147274952);
    expectRelative(wave.phaseVelocity, 206876450.216389234);
    EXPECT_EQ(wave.phaseVelocity, wave.groupVelocity);
    expectRelative(wave.waveImpedance, 259.968614621737806);
    expectRelative(wave.attenuationDb, 1.3190252949668529);
}

// Below cutoff only the evanescent attenuation is left, whatever the
// filling's and walls' losses; at cutoff it is 0, and a mode the line lacks
// (infinite cutoff) is cut off for good.
TEST(GuidedWave, BelowCutoffIsEvanescent)
{
    const GuidedWave wave = guidedMode(ModeKind::TE, 10e9, 8e9, {2.1, 1e-3}, 0.5);
    EXPECT_FALSE(wave.propagates);
    expectRelative(wave.evanescentAttenuation, 182.230078888364971);
    expectRelative(wave.attenuationDb, 1582.83035396022348);
    EXPECT_EQ(wave.phaseConstant, 0);
    EXPECT_EQ(wave.guideWavelength, infinity);
    EXPECT_EQ(wave.groupVelocity, 0);
    EXPECT_TRUE(std::isnan(wave.waveImpedance));
    EXPECT_EQ(lineSection(wave, 1).phase, 0);

    const GuidedWave atCutoff = guidedMode(ModeKind::TM, 10e9, 10e9, {}, 0);
    EXPECT_FALSE(atCutoff.propagates);
    EXPECT_EQ(atCutoff.attenuation, 0);

    const GuidedWave absent = guidedMode(ModeKind::TE, infinity, 10e9, {}, 0);
    EXPECT_FALSE(absent.propagates);
    EXPECT_EQ(absent.attenuation, infinity);
    EXPECT_EQ(lineSection(absent, 1).transmission, 0);
}

// Frequencies at the ends of a double: k rounding to 0 leaves the
// velocities finite, and a k beyond a double is refused.
// Behind real walls a mode's smooth-wall loss is asked at the walls' Rs and
// scaled by their roughness, above cutoff only. Figures (mpmath): copper of
// 5.8e7 S/m at 10 GHz, Rs = sqrt(pi f mu0 / sigma) = 0.0260895069493361 ohm;
// a roughness of one skin depth (0.660854930828 um) makes Hammerstad and
// Jensen's factor 1 + (2 / pi) atan(1.4), so a loss of Rs Np/m becomes
// 0.0418772306573724.
TEST(GuidedWave, WallsScaleTheSmoothLossByTheirRoughness)
{
    const Wall wall{5.8e7, 0.660854930828179577e-6};
    int asked = 0;
    const SmoothWallLoss lossOfRs = [&](double, double rs) {
        ++asked;
        return rs;
    };
    const GuidedWave above = guidedMode(ModeKind::TE, 6.5e9, 10e9, {1, 0}, wall, lossOfRs);
    EXPECT_NEAR(above.conductorAttenuation, 0.0418772306573724, 1e-15);
    EXPECT_NEAR(guidedMode(ModeKind::TE, 6.5e9, 10e9, {1, 0}, {5.8e7, 0}, lossOfRs).conductorAttenuation,
                0.0260895069493361, 1e-15);
    // Asked at the frequency and beside it, for the phase shift's slope.
    const int askedAbove = asked;
    EXPECT_GT(askedAbove, 0);
    EXPECT_EQ(guidedMode(ModeKind::TE, 12e9, 10e9, {1, 0}, wall, lossOfRs).conductorAttenuation, 0);
    EXPECT_EQ(asked, askedAbove); // below cutoff the walls carry no current to lose in
}

TEST(GuidedWave, ExtremeFrequencies)
{
    const double lowest = std::numeric_limits<double>::denorm_min();
    const GuidedWave tem = temWave(lowest, {}, 0);
    EXPECT_EQ(tem.wavenumber, 0);
    EXPECT_NEAR(tem.phaseVelocity, 299792458, 1e-6);
    EXPECT_EQ(tem.guideWavelength, infinity);
    const GuidedWave te = guidedMode(ModeKind::TE, 0, lowest, {}, 0);
    EXPECT_NEAR(te.groupVelocity, 299792458, 1e-6);

    EXPECT_THROW(temWave(1e308, {1e30, 0}, 0), common::FloatError);
    EXPECT_NO_THROW(temWave(1e308, {}, 0));
}

TEST(GuidedWave, LengthZeroLosesNothingAndLongLengthsLoseTheirPhase)
{
    const GuidedWave absent = guidedMode(ModeKind::TE, infinity, 10e9, {}, 0);
    const LineSection none = lineSection(absent, 0);
    EXPECT_EQ(none.lossDb, 0);
    EXPECT_EQ(none.transmission, 1);

    const GuidedWave wave = temWave(1e15, {}, 0);
    EXPECT_TRUE(std::isnan(lineSection(wave, 1e308).phase));
    const double phase = lineSection(wave, 1e10).phase;
    EXPECT_GE(phase, 0);
    EXPECT_LT(phase, 2 * 3.141592653589793);
}

struct Refusal {
    const char* name;
    double cutoff;
    double frequency;
    Filling filling;
    double conductorAttenuation;
};

class GuidedWaveRefusal : public testing::TestWithParam<Refusal> {};

TEST_P(GuidedWaveRefusal, IsACommandError)
{
    const Refusal& refusal = GetParam();
    EXPECT_THROW(guidedMode(ModeKind::TE, refusal.cutoff, refusal.frequency, refusal.filling, refusal.conductorAttenuation),
                 common::CommandError);
}

INSTANTIATE_TEST_SUITE_P(Inputs, GuidedWaveRefusal,
                         testing::Values(Refusal{"zeroFrequency", 1e9, 0, {}, 0}, Refusal{"negativeFrequency", 1e9, -1e9, {}, 0},
                                         Refusal{"infiniteFrequency", 1e9, infinity, {}, 0},
                                         Refusal{"nanFrequency", 1e9, nan, {}, 0},
                                         Refusal{"permittivityBelowOne", 1e9, 1e10, {0.5, 0}, 0},
                                         Refusal{"nanPermittivity", 1e9, 1e10, {nan, 0}, 0},
                                         Refusal{"infinitePermittivity", 1e9, 1e10, {infinity, 0}, 0},
                                         Refusal{"negativeLossTangent", 1e9, 1e10, {2, -1e-3}, 0},
                                         Refusal{"nanLossTangent", 1e9, 1e10, {2, nan}, 0},
                                         Refusal{"negativeCutoff", -1e9, 1e10, {}, 0},
                                         Refusal{"nanCutoff", nan, 1e10, {}, 0},
                                         Refusal{"negativeConductorLoss", 1e9, 1e10, {}, -1},
                                         Refusal{"nanConductorLoss", 1e9, 1e10, {}, nan}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(GuidedWave, NegativeOrEndlessLengthsAreRefused)
{
    const GuidedWave wave = temWave(1e10, {}, 0);
    EXPECT_THROW(lineSection(wave, -1), common::CommandError);
    EXPECT_THROW(lineSection(wave, infinity), common::CommandError);
    EXPECT_THROW(lineSection(wave, nan), common::CommandError);
}

} // namespace
