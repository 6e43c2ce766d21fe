#include "common/lines/coax_exact.hpp"

#include "common/errors.hpp"
#include "common/lines/coax_line.hpp"
#include "common/lines/kelvin_functions.hpp"
#include "common/lines/line_error.hpp"
#include "common/lines/si_constants.hpp"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <complex>
#include <limits>
#include <numbers>
#include <optional>
#include <ostream>

namespace {

using namespace common::lines;
using Complex = std::complex<double>;

constexpr double infinity = std::numeric_limits<double>::infinity();
constexpr double nan = std::numeric_limits<double>::quiet_NaN();
constexpr double pi = std::numbers::pi;
const Wall copper{.conductivity = 5.8e7};
const Wall aluminium{.conductivity = 3.5e7};

// The figures of these tests: tests/lines/coax_exact.py (mpmath, 40 digits),
// the Bessel functions from mpmath's own, the conductors from J and Y of the
// other sign convention.

void expectRelative(double actual, double expected, double tolerance)
{
    EXPECT_NEAR(actual, expected, std::abs(expected) * tolerance);
}

// Each part on its own: a reactance a hundred-millionth of its resistance
// keeps its digits too.
void expectParts(Complex actual, Complex expected, double tolerance)
{
    expectRelative(actual.real(), expected.real(), tolerance);
    expectRelative(actual.imag(), expected.imag(), tolerance);
}

void expectNear(LongComplex actual, Complex expected, double tolerance)
{
    const Complex rounded{static_cast<double>(actual.real()), static_cast<double>(actual.imag())};
    EXPECT_LE(std::abs(rounded - expected), std::abs(expected) * tolerance) << rounded << " for " << expected;
}

struct KelvinCase {
    const char* name;
    long double s;
    std::array<Complex, 4> scaled;                    // e^-z I0, e^-z I1, e^z K0, e^z K1
    std::optional<std::array<Complex, 4>> nearOrigin; // I0, I1 / (z/2), K0, z K1
};

std::ostream& operator<<(std::ostream& out, const KelvinCase& c) { return out << c.name; }

class KelvinFunctionsTest : public testing::TestWithParam<KelvinCase> {};

// Every regime, each side of every boundary: the power series, the
// quadrature of K, the asymptotic series.
TEST_P(KelvinFunctionsTest, AgreeWithMpmath)
{
    const KelvinCase& c = GetParam();
    const KelvinFunctions scaled = scaledKelvin(c.s);
    expectNear(scaled.i0, c.scaled[0], 1e-15);
    expectNear(scaled.i1, c.scaled[1], 1e-15);
    expectNear(scaled.k0, c.scaled[2], 1e-15);
    expectNear(scaled.k1, c.scaled[3], 1e-15);
    if (!c.nearOrigin) return;
    const KelvinFunctions near = kelvinNearOrigin(c.s);
    const std::array<LongComplex, 4> got{near.i0, near.i1, near.k0, near.k1};
    for (std::size_t index = 0; index < got.size(); ++index) {
        const std::array<Complex, 4>& expected = *c.nearOrigin;
        expectRelative(static_cast<double>(got[index].real()), expected[index].real(), 1e-15);
        expectRelative(static_cast<double>(got[index].imag()), expected[index].imag(), 1e-15);
    }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Ray, KelvinFunctionsTest, testing::Values(
    KelvinCase{"Micro", 1e-6L,
        {{{0.99999929289321881375, -7.0710603118684215223e-7}, {3.5355339059305279148e-7, 3.5355289059349473307e-7},
          {13.931452480000804833, -0.78538886772995502716}, {707107.78118152111194, -707106.78119101858315}}},
        std::array<Complex, 4>{{{1.0, 2.5e-13}, {1.0, 1.25e-13}, {13.931442073622882902, -0.7853981633937154491},
          {0.99999999999960730092, -7.2157210368113923638e-12}}}},
    KelvinCase{"Half", 0.5L,
        {{{0.67330710276270785394, -0.20171598827237566353}, {0.15708319419776972852, 0.078432742828390035981},
          {1.4746621608476116925, -0.47522835025640942899}, {2.1550793312932953695, -1.51566946473229071}}},
        std::array<Complex, 4>{{{0.99902346399083825555, 0.06249321838219945865}, {0.99967448446484088794, 0.031248304590030934404},
          {0.85590587211863421369, -0.67158169509436760323}, {0.90989987665867629863, -0.16660189580166492003}}}},
    KelvinCase{"LastOfTheSeriesOfK", 2.0L,
        {{{0.26198861380280476363, -0.14366124669186503986}, {0.25080589420247618636, -0.034187074006400799458},
          {0.79561193762454566687, -0.29910652853400386646}, {0.88640150154590341419, -0.47328209981774833594}}},
        std::array<Complex, 4>{{{0.75173418271380822855, 0.9722916273066612061}, {0.91701361338403627153, 0.49306712470943912175},
          {-0.041664513991509532259, -0.20240006776470428829}, {0.2132019317621052982, -0.43961581983921103905}}}},
    KelvinCase{"FirstOfTheQuadrature", 2.5L,
        {{{0.23058860488198566349, -0.11564224568938459745}, {0.2285821941300707392, -0.052346824664350960232},
          {0.71578036124514334581, -0.27342442853968040398}, {0.78054812867899361992, -0.40162257445585603486}}}, {}},
    KelvinCase{"Seven", 7.0L,
        {{{0.14021372710860770388, -0.060402871420003741523}, {0.13641119494826856, -0.049891592637805356123},
          {0.434227816059587171, -0.17405015537003771764}, {0.44768640029513889726, -0.20373899178768998959}}}, {}},
    KelvinCase{"Thirteen", 13.0L,
        {{{0.10260990109760266114, -0.043369275960484938407}, {0.10103745082284233334, -0.039321322498345694434},
          {0.31982192717404327992, -0.13006423156408348984}, {0.32506278247936670112, -0.14207120470201990826}}}, {}},
    KelvinCase{"LastOfTheQuadrature", 19.99L,
        {{{0.082643096339401395697, -0.03467654764355497032}, {0.081806985369402034214, -0.032575244081331472048},
          {0.25829411623269574561, -0.10569876797871223292}, {0.26102233310941149854, -0.11205752404690129009}}}, {}},
    KelvinCase{"FirstOfTheAsymptoticSeries", 20.0L,
        {{{0.082622333506856808915, -0.03466760484213676437}, {0.08178683951790185325, -0.032567897024720286683},
          {0.25822988559342543753, -0.10567310554099627635}, {0.26095603652247081137, -0.1120271513062052664}}}, {}},
    KelvinCase{"ThirtyFive", 35.0L,
        {{{0.06239105039371885065, -0.026031823068260227995}, {0.062026613630124103846, -0.025132179680898213135},
          {0.19542885631878384037, -0.08038308933307613441}, {0.19659865259087468939, -0.083149515231881720453}}}, {}},
    KelvinCase{"Thousand", 1e3L,
        {{{0.01165595560986368047, -0.0048292628081226447587}, {0.011653542614594316973, -0.0048234329456593916425},
          {0.036614472770645624313, -0.015162422465603550955}, {0.036622059106499628481, -0.0151807237875586811}}}, {}},
    KelvinCase{"Million", 1e6L,
        {{{0.00036857462659982671196, -0.00015266864725142819594}, {0.0003685745502655547476, -0.00015266846296405533004},
          {0.0011579112193199778173, -0.00047962241116075858172}, {0.0011579114591313456961, -0.00047962299011618110986}}}, {}}),
    [](const testing::TestParamInfo<KelvinCase>& info) { return std::string(info.param.name); });
// clang-format on

struct ConductorCase {
    const char* name;
    double frequency;
    std::optional<double> thickness; // the tube's; none for the solid conductor
    double radius;
    Complex impedance;
};

std::ostream& operator<<(std::ostream& out, const ConductorCase& c) { return out << c.name; }

class ConductorImpedanceTest : public testing::TestWithParam<ConductorCase> {};

TEST_P(ConductorImpedanceTest, AgreesWithTheBesselFunctionsOfTheOtherConvention)
{
    const ConductorCase& c = GetParam();
    const Complex impedance = c.thickness ? tubeConductorImpedance(c.radius, *c.thickness, copper, c.frequency)
                                          : solidConductorImpedance(c.radius, copper, c.frequency);
    expectParts(impedance, c.impedance, 1e-13);
}

// The 0.5 / 1.75 mm line's conductors, the outer 0.3 mm thick, from near DC
// to the skin-effect limit; thin tubes (their reactance, at 1 kHz a part
// 1.5e-7 of their resistance, as exact as the rest) and thick ones.
// clang-format off
INSTANTIATE_TEST_SUITE_P(Copper, ConductorImpedanceTest, testing::Values(
    ConductorCase{"InnerMillihertz", 1e-3, {}, 0.5e-3, {0.021952405943709703, 3.14159265529999989e-10}},
    ConductorCase{"InnerKilohertz", 1e3, {}, 0.5e-3, {0.0219539044985758955, 0.000314148542724610769}},
    ConductorCase{"Inner30Kilohertz", 3e4, {}, 0.5e-3, {0.0232382970218709249, 0.00914986415323025532}},
    ConductorCase{"InnerMegahertz", 1e6, {}, 0.5e-3, {0.0888017433273841454, 0.082734524846940668}},
    ConductorCase{"Inner10Megahertz", 1e7, {}, 0.5e-3, {0.268186879315250532, 0.262523154283206692}},
    ConductorCase{"OuterMillihertz", 1e-3, 0.3e-3, 1.75e-3, {0.00481412411046265403, 7.1621490769430132e-11}},
    ConductorCase{"OuterKilohertz", 1e3, 0.3e-3, 1.75e-3, {0.00481432033217609966, 0.0000716207221968293944}},
    ConductorCase{"Outer30Kilohertz", 3e4, 0.3e-3, 1.75e-3, {0.00498820492999861389, 0.00212820722247318964}},
    ConductorCase{"OuterMegahertz", 1e6, 0.3e-3, 1.75e-3, {0.0232823721006114241, 0.0237142548088544876}},
    ConductorCase{"Outer10Megahertz", 1e7, 0.3e-3, 1.75e-3, {0.0745862451518536471, 0.0750302648876539196}},
    ConductorCase{"MicronTubeKilohertz", 1e3, 1e-6, 1.75e-3, {1.56758111566051156, 2.39359432591339286e-7}},
    ConductorCase{"MicronTube10Megahertz", 1e7, 1e-6, 1.75e-3, {1.56758184642411139, 0.00239359400719632875}},
    ConductorCase{"ThickTube100Kilohertz", 1e5, 30e-3, 1.75e-3, {0.00707512481524195741, 0.00748537398149246951}},
    ConductorCase{"MetreThickTubeKilohertz", 1e3, 1.0, 1.75e-3, {0.000456733259665494249, 0.000671615305534576143}}),
    [](const testing::TestParamInfo<ConductorCase>& info) { return std::string(info.param.name); });
// clang-format on

CoaxialLine airLine(double inner, double outer) { return {inner, outer, {1, 0}, copper}; }

TEST(ExactCoax, TheMillimetreLineAtTenGigahertzAgreesWithFirstOrderToSixParts)
{
    // Any outer wall of many skin depths (0.66 um here) gives the same: 1 mm,
    // 0.1 mm and 30 um walls alike.
    const CoaxialLine line = airLine(1.2e-3, 4.4e-3);
    for (double thickness : {1e-3, 0.1e-3, 30e-6}) {
        const ExactCoaxialTem tem = exactCoaxialTem(line, conductorsOf(line, thickness), 10e9);
        expectRelative(tem.propagation.real() * decibelsPerNeper, 0.2455265069, 1e-9);
        expectRelative(tem.propagation.real() * decibelsPerNeper, 0.245526506894994047, 1e-13);
    }
    expectRelative(coaxialTem(line, 10e9).attenuationDb, 0.2455104427, 1e-9);
}

TEST(ExactCoax, AtOneKilohertzTheImpedanceIsComplex)
{
    const CoaxialLine line = airLine(0.5e-3, 1.75e-3);
    const ExactCoaxialTem tem = exactCoaxialTem(line, conductorsOf(line, 0.3e-3), 1e3);
    expectRelative(tem.resistance, 0.02676822483, 1e-9);
    expectParts(tem.impedance, {227.1751945, -211.1490383}, 1e-9);
    expectRelative(tem.resistance, 0.0267682248307519951, 1e-13);
    expectRelative(tem.inductance, 3.11949679240642452e-7, 1e-13);
    expectRelative(tem.capacitance, 4.44078442382547447e-11, 1e-13);
    EXPECT_EQ(tem.conductance, 0);
    expectParts(tem.propagation, {0.0000589153778205941408, 0.0000633870394228483763}, 1e-13);
    expectParts(tem.impedance, {227.175194499007687, -211.149038308793215}, 1e-13);
}

// Each conductor of its own metal, a lossy filling: G = omega C tan delta.
TEST(ExactCoax, EachConductorHasItsOwnWall)
{
    const CoaxialLine line{0.5e-3, 1.75e-3, {2.1, 1e-3}, copper};
    const ExactCoaxialTem tem =
        exactCoaxialTem(line, {.inner = copper, .outer = aluminium, .outerThickness = 0.3e-3}, 1e5);
    expectRelative(tem.resistance, 0.0409230695689396313, 1e-13);
    expectRelative(tem.inductance, 3.00752662093671386e-7, 1e-13);
    expectRelative(tem.conductance, 5.85947700326775922e-8, 1e-13);
    expectRelative(tem.capacitance, 9.32564729003349638e-11, 1e-13);
    expectParts(tem.propagation, {0.000359910597313367901, 0.00334659556080428478}, 1e-13);
    expectParts(tem.impedance, {57.1203218748519555, -6.08524694251837168}, 1e-13);
    expectParts(tem.outerImpedance, tubeConductorImpedance(1.75e-3, 0.3e-3, aluminium, 1e5), 1e-15);
}

// The first-order loss is the exact one's limit, the difference falling as
// f^-1/2 (mpmath: 0.00135076588 at 100 MHz, 0.00013313619 at 10 GHz), 0.1 %
// at 181.0 MHz for the 0.5 / 1.75 mm line with a 0.3 mm wall.
TEST(ExactCoax, TendsToFirstOrderAsTheRootOfTheFrequency)
{
    const CoaxialLine line = airLine(0.5e-3, 1.75e-3);
    const auto excess = [&](double frequency) {
        return exactCoaxialTem(line, conductorsOf(line, 0.3e-3), frequency).propagation.real() /
                   coaxialConductorAttenuation(line, frequency) -
               1;
    };
    expectRelative(excess(1e8), 0.0013507658821169499, 1e-7);
    expectRelative(excess(1e10), 0.000133136190079921826, 1e-7);
    EXPECT_GT(excess(180.9e6), 1e-3);
    EXPECT_LT(excess(181.0e6), 1e-3);
}

// Near DC the current fills each conductor: R = 1 / (sigma pi a^2) +
// 1 / (sigma pi ((b + t)^2 - b^2)); the solid conductor's internal inductance
// is mu0 / 8 pi, the tube's (mu0 / 2 pi) (c^4 ln(c / b) / (c^2 - b^2)^2
// - (3 c^2 - b^2) / (4 (c^2 - b^2))), c = b + t, both from the magnetic
// energy of a uniform current inside them.
TEST(ExactCoax, NearDirectCurrentTheCurrentFillsTheConductors)
{
    const double a = 0.5e-3, b = 1.75e-3, t = 0.3e-3, c = b + t, sigma = copper.conductivity;
    const CoaxialLine line = airLine(a, b);
    const double frequency = 1e-3;
    const ExactCoaxialTem tem = exactCoaxialTem(line, conductorsOf(line, t), frequency);
    expectRelative(tem.resistance, 1 / (sigma * pi * a * a) + 1 / (sigma * pi * (c * c - b * b)), 1e-13);
    const double omega = 2 * pi * frequency;
    expectRelative(tem.innerImpedance.imag() / omega, vacuumPermeability / (8 * pi), 1e-12);
    const double square = c * c - b * b;
    const double tube =
        vacuumPermeability / (2 * pi) *
        (std::pow(c, 4) * std::log(c / b) / (square * square) - (3 * c * c - b * b) / (4 * square));
    expectRelative(tem.outerImpedance.imag() / omega, tube, 1e-11);
}

// A rough wall's internal impedance is its smooth one times Hammerstad and
// Jensen's factor, 1.80749685863 for 1 um RMS on copper at 10 GHz (skin depth
// 0.660854931 um), the resistance and the internal reactance alike.
TEST(ExactCoax, RoughWallsMultiplyTheInternalImpedance)
{
    const Wall rough{.conductivity = 5.8e7, .rmsRoughness = 1e-6};
    for (const Complex ratio :
         {solidConductorImpedance(1.2e-3, rough, 10e9) / solidConductorImpedance(1.2e-3, copper, 10e9),
          tubeConductorImpedance(4.4e-3, 1e-3, rough, 10e9) / tubeConductorImpedance(4.4e-3, 1e-3, copper, 10e9)}) {
        expectRelative(ratio.real(), 1.80749685863383473780784272247, 1e-11);
        EXPECT_NEAR(ratio.imag(), 0, 1e-15);
    }
}

struct Refusal {
    const char* name;
    CoaxialLine line;
    CoaxialConductors conductors;
    double frequency;
    LineParameter parameter;
    LineFault fault;
};

std::ostream& operator<<(std::ostream& out, const Refusal& c) { return out << c.name; }

class ExactCoaxRefusalTest : public testing::TestWithParam<Refusal> {};

TEST_P(ExactCoaxRefusalTest, NamesThePartAndWhy)
{
    const Refusal& c = GetParam();
    try {
        exactCoaxialTem(c.line, c.conductors, c.frequency);
        ADD_FAILURE() << "taken";
    } catch (const LineError& error) {
        EXPECT_EQ(error.parameter(), c.parameter);
        EXPECT_EQ(error.fault(), c.fault);
    }
}

CoaxialConductors walls(double thickness, Wall outer = copper) { return {copper, outer, thickness}; }

// clang-format off
INSTANTIATE_TEST_SUITE_P(Bad, ExactCoaxRefusalTest, testing::Values(
    Refusal{"NegativeThickness", airLine(1e-3, 3e-3), walls(-1e-4), 1e9, LineParameter::outerThickness, LineFault::notPositive},
    Refusal{"NoThickness", airLine(1e-3, 3e-3), walls(0), 1e9, LineParameter::outerThickness, LineFault::notPositive},
    Refusal{"ThicknessNaN", airLine(1e-3, 3e-3), walls(nan), 1e9, LineParameter::outerThickness, LineFault::notPositive},
    Refusal{"InfiniteThickness", airLine(1e-3, 3e-3), walls(infinity), 1e9, LineParameter::outerThickness, LineFault::notPositive},
    Refusal{"OuterWallWithoutConductivity", airLine(1e-3, 3e-3), walls(1e-4, {0}), 1e9, LineParameter::conductivity, LineFault::notPositive},
    Refusal{"OuterWallNegativeRoughness", airLine(1e-3, 3e-3), walls(1e-4, {5.8e7, -1e-6}), 1e9, LineParameter::roughness, LineFault::negative},
    Refusal{"InnerWallWithoutConductivity", airLine(1e-3, 3e-3), {{nan}, copper, 1e-4}, 1e9, LineParameter::conductivity, LineFault::notPositive},
    Refusal{"OuterNotAboveInner", airLine(3e-3, 3e-3), walls(1e-4), 1e9, LineParameter::outerRadius, LineFault::notAboveInnerRadius},
    Refusal{"NoFrequency", airLine(1e-3, 3e-3), walls(1e-4), 0, LineParameter::frequency, LineFault::notPositive},
    Refusal{"FrequencyInfinite", airLine(1e-3, 3e-3), walls(1e-4), infinity, LineParameter::frequency, LineFault::notPositive}),
    [](const testing::TestParamInfo<Refusal>& info) { return std::string(info.param.name); });
// clang-format on

TEST(ExactCoax, TheConductorsAloneRefuseNamingTheValue)
{
    EXPECT_THROW(solidConductorImpedance(-1e-3, copper, 1e9), LineError);
    try {
        tubeConductorImpedance(1e-3, -1, copper, 1e9);
        ADD_FAILURE() << "taken";
    } catch (const LineError& error) {
        EXPECT_EQ(error.parameter(), LineParameter::outerThickness);
        EXPECT_STREQ(error.what(), "the outer conductor's thickness must be a finite number above 0");
    }
}

struct Extreme {
    const char* name;
    double innerRadius;
    double outerRadius;
    double conductivity;
    double thickness;
    double frequency;
};

std::ostream& operator<<(std::ostream& out, const Extreme& c) { return out << c.name; }

class ExactCoaxExtremeTest : public testing::TestWithParam<Extreme> {};

// At the ends of the doubles: every figure a finite number, or a FloatError.
TEST_P(ExactCoaxExtremeTest, GivesNumbersOrAFloatError)
{
    const Extreme& c = GetParam();
    const CoaxialLine line{c.innerRadius, c.outerRadius, {1, 0}, {c.conductivity}};
    try {
        const ExactCoaxialTem tem = exactCoaxialTem(line, conductorsOf(line, c.thickness), c.frequency);
        for (double value : {tem.resistance, tem.inductance, tem.capacitance, tem.propagation.real(),
                             tem.propagation.imag(), tem.impedance.real()})
            EXPECT_TRUE(std::isfinite(value) && value >= 0) << value;
        EXPECT_TRUE(std::isfinite(tem.impedance.imag()));
        EXPECT_GT(tem.inductance, 0);
    } catch (const common::FloatError&) {
    }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Doubles, ExactCoaxExtremeTest, testing::Values(
    Extreme{"LeastFrequency", 0.5e-3, 1.75e-3, 5.8e7, 0.3e-3, 5e-324},
    Extreme{"GreatestFrequency", 0.5e-3, 1.75e-3, 5.8e7, 0.3e-3, 1.7e308},
    Extreme{"LeastConductivity", 0.5e-3, 1.75e-3, 5e-324, 0.3e-3, 1e9},
    Extreme{"GreatestConductivity", 0.5e-3, 1.75e-3, 1.7e308, 0.3e-3, 1e9},
    Extreme{"AtomicThickness", 0.5e-3, 1.75e-3, 5.8e7, 1e-300, 1e3},
    Extreme{"ThicknessOfDoubles", 0.5e-3, 1.75e-3, 5.8e7, 1e308, 1e3},
    Extreme{"TinyLine", 1e-300, 2e-300, 5.8e7, 1e-300, 1e9},
    Extreme{"HugeLine", 1e300, 2e300, 5.8e7, 1e300, 1e9},
    Extreme{"SubnormalInner", 5e-324, 1e-3, 5.8e7, 1e-3, 1e9},
    Extreme{"TubeThinnerThanARoundingOfItsRadius", 4.7e77, 4.8e77, 2.6e-231, 2.4e64, 2.4e64}),
    [](const testing::TestParamInfo<Extreme>& info) { return std::string(info.param.name); });
// clang-format on

} // namespace
