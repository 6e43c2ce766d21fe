/*
 * Checks the coaxial line's impedance, losses, peak power, higher modes and synthesis against
 * independently computed figures, and checks that invalid input throws CommandError. Most tests
 * start from one default line and change a field or two. Synthesis is tested both against
 * reference radii and by feeding the found radius back into the impedance. Tolerances are
 * relative: near rounding level for closed forms, 1e-9 for mode cutoffs.
 */
#include "common/lines/coax_line.hpp"

#include "common/errors.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace {

using namespace common::lines;

constexpr double infinity = std::numeric_limits<double>::infinity();
constexpr double nan = std::numeric_limits<double>::quiet_NaN();

// The bound scales with the expected value, so an expected 0 would demand an exact match. A NaN
// result fails, because no comparison with NaN holds.
void expectRelative(double actual, double expected, double tolerance = 1e-12)
{
    EXPECT_NEAR(actual, expected, std::abs(expected) * tolerance);
}

// The figures of these tests: tests/lines/coax_line.py (mpmath, 30 digits),
// the conductor loss from the perturbation integrals of the TEM fields by
// numerical quadrature.

// The coaxrect programs' default line, 1.2 / 4.4 mm, in copper of 5.8e7 S/m.
CoaxialLine defaultLine(Filling filling = {})
{
    // Lengths are in metres. The roughness is not named here and keeps its default.
    return {.innerRadius = 1.2e-3, .outerRadius = 4.4e-3, .filling = filling, .wall = {.conductivity = 5.8e7}};
}

TEST(CoaxLine, AirLineAgreesWithThePerturbationIntegrals)
{
    const CoaxialLine line = defaultLine();
    expectRelative(coaxialImpedance(line), 77.9030479324057064);
    expectRelative(coaxialConductorAttenuation(line, 10e9), 0.0282654342803160635);
    // With no dielectric loss the total is the walls' loss in decibels: 0.02826543 Np/m * 8.685890
    // = 0.2455104 dB/m. It grows as sqrt(f), so the 30 GHz figure below is sqrt(3) times this one.
    expectRelative(coaxialTem(line, 10e9).attenuationDb, 0.24551044273080557);
    expectRelative(coaxialTem(line, 30e9).attenuationDb, 0.425236560598484387);
    // This also pins the default field. The field peaks at the inner conductor, so V = E a
    // ln(b/a); 3e6 V/m gives 4677 V, and V^2 / (2 Z0) is 140.42 kW.
    expectRelative(coaxialPeakPower(line), 140419.705498074915);
}

// A filled line: eta is the filling's (the air line's eta0 would leave the
// walls' loss and Z0 off by sqrt(2.1), 45 %), and the cutoffs lie lower by
// sqrt(eps_r).
TEST(CoaxLine, FilledLineUsesTheFillingsImpedance)
{
    // Against the air line, sqrt(2.1) = 1.44914 divides Z0 (77.903 to 53.758 ohm) and multiplies
    // the walls' loss (0.24551 to 0.35578 dB/m). The two losses are checked apart so that an error
    // in one can't hide in the sum.
    const GuidedWave tem = coaxialTem(defaultLine({2.1, 1e-3}), 10e9);
    expectRelative(coaxialImpedance(defaultLine({2.1, 1e-3})), 53.758210345949775);
    expectRelative(tem.dielectricAttenuation * decibelsPerNeper, 1.3190252949668529);
    expectRelative(tem.conductorAttenuation * decibelsPerNeper, 0.355778432073586972);
    expectRelative(coaxialSingleModeLimit(defaultLine({2.1, 1e-3})), 12093728891.0178197, 1e-9);
}

TEST(CoaxLine, RoughWallsLoseMore)
{
    CoaxialLine line = defaultLine();
    line.wall.rmsRoughness = 1e-6;
    // At 10 GHz copper's skin depth is about 0.661 um. Hammerstad's factor 1 + (2/pi) atan(1.4
    // (1/0.661)^2) is then about 1.8075, which takes 0.24551 to 0.44376 dB/m.
    expectRelative(coaxialTem(line, 10e9).attenuationDb, 0.443759353997733055);
}

// The mode finders' cutoffs at c = 3e8, rescaled to the exact c. TE01 and
// TM11 share a cutoff in any coaxial line (J'_0 = -J_1), one entry.
TEST(CoaxLine, HigherModesWithTheExactSpeedOfLight)
{
    const common::ModeCutoffs modes = coaxialHigherModes(defaultLine(), 20);
    // An ASSERT, because the loop below indexes the list and must not run on a shorter one.
    ASSERT_EQ(modes.size(), 20U);
    const std::vector<std::pair<std::string, double>> expected{{"TE11", 17525478162.601502},
                                                               {"TE21", 32453281611.4900569},
                                                               {"TE31", 45422451009.8897931},
                                                               {"TM01", 45935959086.3743005},
                                                               {"TE01/TM11", 49435691259.5818909}};
    for (std::size_t index = 0; index < expected.size(); ++index) {
        EXPECT_EQ(modes[index].name, expected[index].first);
        expectRelative(modes[index].frequency, expected[index].second, 1e-9);
    }
    // Exact equality: the single-mode limit is the lowest cutoff itself, not a separate
    // approximation.
    EXPECT_EQ(coaxialSingleModeLimit(defaultLine()), modes.front().frequency);
    EXPECT_TRUE(coaxialHigherModes(defaultLine(), 0).empty());
    // A huge count is cut to the bound rather than used as a size.
    EXPECT_EQ(coaxialHigherModes(defaultLine(), std::numeric_limits<std::size_t>::max()).size(),
              common::listedModesAtMost);
}

TEST(CoaxLine, AnalysisGathersThePartsAtOneFrequency)
{
    // Asks for 3 modes and a field of 1e6 V/m. The doubles below are compared exactly, so the
    // analysis must give the same bits as the separate functions.
    const CoaxialAnalysis analysis = analyseCoaxialLine(defaultLine({2.1, 1e-3}), 10e9, 3, 1e6);
    EXPECT_EQ(analysis.impedance, coaxialImpedance(defaultLine({2.1, 1e-3})));
    EXPECT_EQ(analysis.tem.attenuation, coaxialTem(defaultLine({2.1, 1e-3}), 10e9).attenuation);
    EXPECT_EQ(analysis.peakPower, coaxialPeakPower(defaultLine({2.1, 1e-3}), 1e6));
    EXPECT_EQ(analysis.higherModes.size(), 3U);
    EXPECT_EQ(analysis.singleModeLimit, analysis.higherModes.front().frequency);
}

// Lines at the ends of a double: a gap of one step keeps its digits (ln(b/a)
// worked out as ln(1 + (b - a) / a)), a ratio beyond a double has a finite
// Z0, and the lowest frequency with a subnormal inner radius is no NaN.
TEST(CoaxLine, ExtremeLines)
{
    CoaxialLine thin = defaultLine();
    thin.innerRadius = 1e-3;
    // One step at 1e-3 is 2^-62, about 2.168e-19, so (b - a) / a is 2.168e-16. The quotient b/a
    // would round to 1 + 2.220e-16, over 2 % off in the logarithm and far outside the 1e-10
    // allowed.
    thin.outerRadius = std::nextafter(1e-3, 1.0);
    expectRelative(coaxialImpedance(thin), 1.30014253774124326e-14, 1e-10);

    CoaxialLine vast = defaultLine();
    vast.innerRadius = 1e-300;
    vast.outerRadius = 1e300;
    // ln(1e600) = 1381.55 is an ordinary number although b/a overflows; times 59.9585 ohm it gives
    // 82835.7.
    expectRelative(coaxialImpedance(vast), 82835.7174190349775);

    CoaxialLine needle = defaultLine();
    // 1/a overflows to infinity here. Multiplied by a factor that has underflowed to 0 it would
    // give NaN, hence the lowest frequency below; at 10 GHz infinity is the expected loss.
    needle.innerRadius = std::numeric_limits<double>::denorm_min();
    const GuidedWave tem = coaxialTem(needle, std::numeric_limits<double>::denorm_min());
    EXPECT_FALSE(std::isnan(tem.attenuation));
    EXPECT_EQ(coaxialTem(needle, 10e9).attenuation, infinity);
}

struct Synthesis {
    const char* name;
    double impedance;
    // The outer radius when innerFromOuter is set, otherwise the inner one.
    double givenRadius;
    Filling filling;
    bool innerFromOuter;
    double radius; // mpmath
};

class CoaxSynthesis : public testing::TestWithParam<Synthesis> {};

TEST_P(CoaxSynthesis, FindsTheRadiusAndAnalysesBackToTheImpedance)
{
    const Synthesis& wanted = GetParam();
    const double found = wanted.innerFromOuter ? coaxialInnerRadius(wanted.impedance, wanted.givenRadius, wanted.filling)
                                               : coaxialOuterRadius(wanted.impedance, wanted.givenRadius, wanted.filling);
    // The reference radius comes first because a round trip alone would miss an error shared by
    // synthesis and analysis. For 50 ohm in air the ratio is exp(50 / 59.9585) = 2.30231, and 3.5
    // mm over that is 1.52022 mm.
    expectRelative(found, wanted.radius, 1e-14);
    CoaxialLine line = defaultLine(wanted.filling);
    line.innerRadius = wanted.innerFromOuter ? found : wanted.givenRadius;
    line.outerRadius = wanted.innerFromOuter ? wanted.givenRadius : found;
    expectRelative(coaxialImpedance(line), wanted.impedance, 1e-12);
}

INSTANTIATE_TEST_SUITE_P(Lines, CoaxSynthesis,
                         testing::Values(Synthesis{"fiftyOhmAir", 50, 3.5e-3, {}, true, 0.0015202164574765443},
                                         Synthesis{"fiftyOhmPtfe", 50, 3.5e-3, {2.1, 1e-3}, true, 0.00104530867651431057},
                                         Synthesis{"seventyFiveOhmPolyethylene", 75, 1e-3, {2.25, 4e-4}, false,
                                                   0.00652928886412963705}),
                         [](const auto& info) { return std::string(info.param.name); });

// Round trips across the range of impedances a line is built for.
TEST(CoaxSynthesis, RoundTripsFromOneOhmToFiveHundred)
{
    // The ratios run from about 1.017 (1 ohm, air) to about 2e11 (500 ohm, permittivity 9.75), so
    // both nearly touching and extremely thin conductors are covered.
    for (const double impedance : {1.0, 10.0, 29.98, 50.0, 76.65, 93.0, 200.0, 500.0}) {
        for (const double permittivity : {1.0, 2.08, 9.75}) {
            CoaxialLine line = defaultLine({permittivity, 0});
            line.innerRadius = coaxialInnerRadius(impedance, line.outerRadius, line.filling);
            expectRelative(coaxialImpedance(line), impedance, 1e-12);
            // Starts from the inner radius just found, so this should lead back to the original
            // outer radius within rounding.
            line.outerRadius = coaxialOuterRadius(impedance, line.innerRadius, line.filling);
            expectRelative(coaxialImpedance(line), impedance, 1e-12);
        }
    }
}

// The classic ratios, and that they are what they claim: the loss and the
// power a thousandth away on either side, at the same outer radius, are
// worse.
TEST(CoaxSynthesis, LeastLossAndMostPowerRatios)
{
    // The least-loss ratio x solves ln x = 1 + 1/x, and the most-power ratio is sqrt(e).
    expectRelative(leastLossRatio(), 3.59112147666862214, 1e-15);
    expectRelative(mostPowerRatio(), 1.64872127070012815, 1e-15);

    auto withRatio = [](double ratio) {
        CoaxialLine line = defaultLine();
        // The outer radius stays fixed and the inner one moves; the optima hold only under that
        // constraint.
        line.innerRadius = line.outerRadius / ratio;
        return line;
    };
    expectRelative(coaxialImpedance(withRatio(leastLossRatio())), 76.6548055897666989);
    expectRelative(coaxialImpedance(withRatio(mostPowerRatio())), 29.9792458163199735);
    const double leastLoss = coaxialConductorAttenuation(withRatio(leastLossRatio()), 10e9);
    const double mostPower = coaxialPeakPower(withRatio(mostPowerRatio()));
    // Near an optimum the change is of second order: a thousandth away costs about 4e-7 of the
    // loss and 2e-6 of the power, small but far above rounding.
    for (const double away : {0.999, 1.001}) {
        EXPECT_GT(coaxialConductorAttenuation(withRatio(leastLossRatio() * away), 10e9), leastLoss);
        EXPECT_LT(coaxialPeakPower(withRatio(mostPowerRatio() * away)), mostPower);
    }
}

struct BadLine {
    const char* name;
    CoaxialLine line;
};

class CoaxRefusal : public testing::TestWithParam<BadLine> {};

// The whole line is validated whichever function is called, so even the impedance, which needs no
// metal, refuses a wall of zero conductivity.
TEST_P(CoaxRefusal, EveryFunctionRefusesTheLine)
{
    const CoaxialLine& line = GetParam().line;
    EXPECT_THROW(coaxialImpedance(line), common::CommandError);
    EXPECT_THROW(coaxialTem(line, 1e10), common::CommandError);
    EXPECT_THROW(coaxialPeakPower(line), common::CommandError);
    EXPECT_THROW(coaxialHigherModes(line, 5), common::CommandError);
    EXPECT_THROW(coaxialSingleModeLimit(line), common::CommandError);
    EXPECT_THROW(analyseCoaxialLine(line, 1e10, 5), common::CommandError);
}

// Takes a plain function pointer, so the lambdas passed in can't capture; nan and infinity are
// reachable because they are namespace constants.
CoaxialLine changed(void (*change)(CoaxialLine&))
{
    CoaxialLine line = defaultLine();
    change(line);
    return line;
}

// Each case breaks one rule on an otherwise valid line, so a refusal points to that rule.
INSTANTIATE_TEST_SUITE_P(
    Lines, CoaxRefusal,
    testing::Values(BadLine{"zeroInner", changed([](CoaxialLine& l) { l.innerRadius = 0; })},
                    BadLine{"negativeInner", changed([](CoaxialLine& l) { l.innerRadius = -1e-3; })},
                    BadLine{"nanInner", changed([](CoaxialLine& l) { l.innerRadius = nan; })},
                    BadLine{"infiniteOuter", changed([](CoaxialLine& l) { l.outerRadius = infinity; })},
                    BadLine{"outerEqualsInner", changed([](CoaxialLine& l) { l.outerRadius = l.innerRadius; })},
                    BadLine{"outerBelowInner", changed([](CoaxialLine& l) { l.outerRadius = 1e-3; })},
                    BadLine{"permittivityBelowOne", changed([](CoaxialLine& l) { l.filling.permittivity = 0.9; })},
                    BadLine{"nanLossTangent", changed([](CoaxialLine& l) { l.filling.lossTangent = nan; })},
                    BadLine{"zeroConductivity", changed([](CoaxialLine& l) { l.wall.conductivity = 0; })},
                    BadLine{"infiniteConductivity", changed([](CoaxialLine& l) { l.wall.conductivity = infinity; })},
                    BadLine{"negativeRoughness", changed([](CoaxialLine& l) { l.wall.rmsRoughness = -1e-6; })},
                    BadLine{"infiniteRoughness", changed([](CoaxialLine& l) { l.wall.rmsRoughness = infinity; })}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CoaxRefusal, BadFrequencyOrField)
{
    EXPECT_THROW(coaxialTem(defaultLine(), 0), common::CommandError);
    EXPECT_THROW(coaxialConductorAttenuation(defaultLine(), nan), common::CommandError);
    EXPECT_THROW(coaxialPeakPower(defaultLine(), 0), common::CommandError);
    EXPECT_THROW(coaxialPeakPower(defaultLine(), infinity), common::CommandError);
}

// Impedances that are no number, or leave no line of doubles: a ratio
// exp(2 pi Z0 / eta) that rounds to 1, or an a or b past a double's range.
TEST(CoaxRefusal, SynthesisWithNoLine)
{
    // 1e-300 ohm makes the exponent so small that the ratio rounds to 1 and b equals a. 1e6 ohm
    // makes it about 16678, far past the 709.78 at which exp overflows.
    for (const double impedance : {0.0, -50.0, nan, infinity, 1e-300, 1e6}) {
        EXPECT_THROW(coaxialInnerRadius(impedance, 3.5e-3, {}), common::CommandError) << impedance;
        EXPECT_THROW(coaxialOuterRadius(impedance, 1e-3, {}), common::CommandError) << impedance;
    }
    EXPECT_THROW(coaxialInnerRadius(50, 0, {}), common::CommandError);
    EXPECT_THROW(coaxialOuterRadius(50, infinity, {}), common::CommandError);
    EXPECT_THROW(coaxialOuterRadius(50, 1e-3, {0, 0}), common::CommandError);
    // Both arguments are valid alone, but the ratio exp(300 / 59.9585) is about 149, which puts b
    // near 1.5e309 m, beyond a double.
    EXPECT_THROW(coaxialOuterRadius(300, 1e307, {}), common::CommandError);
}

} // namespace
