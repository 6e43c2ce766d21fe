#include "common/lines/coax_synthesis.hpp"

#include "common/errors.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace common::lines;

const Wall copper{5.8e7};

void expectRelative(double actual, double expected, double tolerance = 4e-15)
{
    EXPECT_NEAR(actual, expected, tolerance * std::abs(expected));
}

// Figures from coax_synthesis.py (mpmath).
TEST(CoaxialSynthesis, OuterKeptEveryLineHasTheGivenOuterRadius)
{
    const double b = 1.75e-3;
    const CoaxialSynthesis lines = synthesiseCoaxialLine(50, b, KeptRadius::outer, {1, 0}, copper);
    expectRelative(lines.asked.innerRadius, 0.000760108228738272149594084818005);
    for (const CoaxialLine& line : {lines.asked, lines.leastLoss, lines.mostPower}) EXPECT_EQ(line.outerRadius, b);
    expectRelative(lines.leastLoss.innerRadius, b / 3.59112147666862213664922292574);
    expectRelative(lines.mostPower.innerRadius, b / 1.64872127070012814684865078781);
}

TEST(CoaxialSynthesis, InnerKeptEveryLineHasTheGivenInnerRadius)
{
    const double a = 0.5e-3;
    const Filling ptfe{2.08, 4e-4};
    const CoaxialSynthesis lines = synthesiseCoaxialLine(50, a, KeptRadius::inner, ptfe, copper);
    expectRelative(lines.asked.outerRadius, 0.00166451746010249769174865130783);
    for (const CoaxialLine& line : {lines.asked, lines.leastLoss, lines.mostPower}) {
        EXPECT_EQ(line.innerRadius, a);
        EXPECT_EQ(line.filling.permittivity, ptfe.permittivity);
        EXPECT_EQ(line.wall.conductivity, copper.conductivity);
    }
    expectRelative(lines.leastLoss.outerRadius, a * 3.59112147666862213664922292574);
    expectRelative(lines.mostPower.outerRadius, a * 1.64872127070012814684865078781);
}

TEST(CoaxialSynthesis, RefusedAsTheRadiusFunctionsRefuse)
{
    EXPECT_THROW(synthesiseCoaxialLine(0, 1e-3, KeptRadius::outer, {1, 0}, copper), common::CommandError);
    EXPECT_THROW(synthesiseCoaxialLine(50, -1e-3, KeptRadius::inner, {1, 0}, copper), common::CommandError);
    EXPECT_THROW(synthesiseCoaxialLine(50, 1e-3, KeptRadius::inner, {0.5, 0}, copper), common::CommandError);
    EXPECT_THROW(synthesiseCoaxialLine(1e6, 1e-3, KeptRadius::outer, {1, 0}, copper), common::CommandError);
}

} // namespace
