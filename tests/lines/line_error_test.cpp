#include "common/lines/coax_synthesis.hpp"
#include "common/lines/line_analysis.hpp"
#include "common/lines/line_error.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

namespace {

using namespace common::lines;

constexpr double inf = std::numeric_limits<double>::infinity();
constexpr double nan = std::numeric_limits<double>::quiet_NaN();
const Material airCopper{{1, 0}, {5.8e7, 0}};
const OperatingPoint tenGigahertz{10e9};

struct RefusalCase {
    const char* name;
    std::function<void()> call;
    LineParameter parameter;
    LineFault fault;
};

std::ostream& operator<<(std::ostream& out, const RefusalCase& c) { return out << c.name; }

class LineRefusalTest : public testing::TestWithParam<RefusalCase> {};

// Every line function refuses with the part refused and why, never a NaN or a 0.
TEST_P(LineRefusalTest, NamesThePartAndWhy)
{
    try {
        GetParam().call();
        ADD_FAILURE() << "taken";
    } catch (const LineError& error) {
        EXPECT_EQ(error.parameter(), GetParam().parameter);
        EXPECT_EQ(error.fault(), GetParam().fault);
    }
}

CoaxialLine coax(double a, double b, Filling filling = {1, 0}, Wall wall = {5.8e7, 0})
{
    return {a, b, filling, wall};
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Lines, LineRefusalTest, testing::Values(
    RefusalCase{"CoaxZeroInner", [] { analyseLine(coax(0, 1e-3), tenGigahertz); }, LineParameter::innerRadius, LineFault::notPositive},
    RefusalCase{"CoaxOuterEqualsInner", [] { analyseLine(coax(1e-3, 1e-3), tenGigahertz); }, LineParameter::outerRadius, LineFault::notAboveInnerRadius},
    RefusalCase{"CoaxOuterNaN", [] { analyseLine(coax(1e-3, nan), tenGigahertz); }, LineParameter::outerRadius, LineFault::notPositive},
    RefusalCase{"CoaxVacuumBelow", [] { analyseLine(coax(1e-3, 2e-3, {0.5, 0}), tenGigahertz); }, LineParameter::permittivity, LineFault::belowOne},
    RefusalCase{"CoaxTangentBeyondFirstOrder", [] { analyseLine(coax(1e-3, 2e-3, {2, 0.2}), tenGigahertz); }, LineParameter::lossTangent, LineFault::beyondFirstOrder},
    RefusalCase{"CoaxNegativeTangent", [] { analyseLine(coax(1e-3, 2e-3, {2, -1e-4}), tenGigahertz); }, LineParameter::lossTangent, LineFault::negative},
    RefusalCase{"CoaxNoConductivity", [] { analyseLine(coax(1e-3, 2e-3, {1, 0}, {0, 0}), tenGigahertz); }, LineParameter::conductivity, LineFault::notPositive},
    RefusalCase{"CoaxRoughnessInfinite", [] { analyseLine(coax(1e-3, 2e-3, {1, 0}, {5.8e7, inf}), tenGigahertz); }, LineParameter::roughness, LineFault::negative},
    RefusalCase{"RectNarrowWider", [] { analyseLine(RectangularLine{10e-3, 20e-3, {1, 0}, {5.8e7, 0}}, tenGigahertz); }, LineParameter::narrowWall, LineFault::widerThanBroadWall},
    RefusalCase{"RectNoBroadWall", [] { analyseLine(RectangularLine{-1, 1e-3, {1, 0}, {5.8e7, 0}}, tenGigahertz); }, LineParameter::broadWall, LineFault::notPositive},
    RefusalCase{"RectCutoffsBeyondADouble", [] { analyseLine(RectangularLine{5.3e-310, 1.9e-317, {1, 0}, {5.8e7, 0}}, tenGigahertz); }, LineParameter::broadWall, LineFault::beyondDouble},
    RefusalCase{"RectVacuumBelow", [] { analyseLine(RectangularLine{22.86e-3, 10.16e-3, {0.5, 0}, {5.8e7, 0}}, tenGigahertz); }, LineParameter::permittivity, LineFault::belowOne},
    RefusalCase{"CircRadiusBeyondADouble", [] { analyseLine(CircularLine{1e-310, {1, 0}, {5.8e7, 0}}, tenGigahertz); }, LineParameter::radius, LineFault::beyondDouble},
    RefusalCase{"CircTe11BeyondADouble", [] { analyseLine(CircularLine{9.015475727880943e-307, {156842099844.0, 0}, {5.8e7, 0}}, tenGigahertz); }, LineParameter::radius, LineFault::beyondDouble},
    RefusalCase{"CircNoRadius", [] { analyseLine(CircularLine{0, {1, 0}, {5.8e7, 0}}, tenGigahertz); }, LineParameter::radius, LineFault::notPositive},
    RefusalCase{"ZeroFrequency", [] { analyseLine(CircularLine{1e-2, {1, 0}, {5.8e7, 0}}, {0}); }, LineParameter::frequency, LineFault::notPositive},
    RefusalCase{"NegativeLength", [] { analyseLine(coax(1e-3, 2e-3), {1e9, -1}); }, LineParameter::length, LineFault::negative},
    RefusalCase{"NoBreakdownField", [] { analyseLine(RectangularLine{22.86e-3, 10.16e-3, {1, 0}, {5.8e7, 0}}, {1e10, 1, 0}); }, LineParameter::breakdownField, LineFault::notPositive},
    RefusalCase{"SynthesisNoLineOfDoubles", [] { synthesiseCoaxialLine(1e6, 1e-3, KeptRadius::outer, {1, 0}, airCopper.wall); }, LineParameter::impedance, LineFault::beyondDouble},
    RefusalCase{"SynthesisNoImpedance", [] { synthesiseCoaxialLine(-50, 1e-3, KeptRadius::outer, {1, 0}, airCopper.wall); }, LineParameter::impedance, LineFault::notPositive}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

// Each part's rule at its edges, the largest double and the subnormals included.
TEST(LineValues, EachPartsRuleAtItsEdges)
{
    const double tiny = std::numeric_limits<double>::denorm_min();
    const double big = std::numeric_limits<double>::max();
    struct Edge {
        LineParameter parameter;
        std::vector<double> taken;
        std::vector<double> refused;
    };
    const Edge edges[] = {
        {LineParameter::innerRadius, {tiny, 1e-3, big}, {0, -0.0, -tiny, inf, -inf, nan}},
        {LineParameter::permittivity, {1, 2.08, big}, {std::nextafter(1.0, 0.0), 0, inf, nan}},
        {LineParameter::lossTangent, {0, tiny, 4e-4, 0.1}, {std::nextafter(0.1, 1.0), 2, -tiny, inf, nan}},
        {LineParameter::roughness, {0, tiny, 1e-6, big}, {-tiny, inf, nan}},
        {LineParameter::length, {0, 1, big}, {-1, inf, nan}},
        {LineParameter::frequency, {tiny, 1e10, big}, {0, -1e9, inf, nan}},
    };
    for (const Edge& edge : edges) {
        for (const double value : edge.taken)
            EXPECT_NO_THROW(checkValue(edge.parameter, value)) << static_cast<int>(edge.parameter) << " " << value;
        for (const double value : edge.refused)
            EXPECT_THROW(checkValue(edge.parameter, value), LineError)
                << static_cast<int>(edge.parameter) << " " << value;
    }
}

// Where the first order ends: Im sqrt(1 - j t) against its first term -t/2,
// worked out apart (Python: (t/2) / sqrt((sqrt(1 + t^2) - 1) / 2) - 1 at
// t = 0.1 is 0.00124...), so the bound's message holds.
TEST(LineValues, FirstOrderLossTangentBoundIsWhereItsErrorIsAnEighthPercent)
{
    const double t = firstOrderLossTangentAtMost;
    const double whole = std::sqrt((std::sqrt(1 + t * t) - 1) / 2);
    EXPECT_NEAR(t / 2 / whole - 1, 0.00124, 1e-5);
}

} // namespace
