#include "common/lines/guided_wave.hpp"
#include "common/lines/line_analysis.hpp"
#include "common/lines/line_error.hpp"
#include "common/lines/surface_impedance.hpp"
#include "common/lines/wall_surface.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <functional>
#include <limits>
#include <numbers>
#include <ostream>
#include <string>
#include <vector>

namespace {

using namespace common::lines;

// Figures from surface_impedance.py (mpmath, 40 digits), checked to 1e-9.
constexpr double relative = 1e-9;
constexpr double inf = std::numeric_limits<double>::infinity();
constexpr double nan = std::numeric_limits<double>::quiet_NaN();
constexpr double tenGigahertz = 10e9;

const Metal copper{5.8e7, 1, 3.93e-3};
const Metal silver{6.173e7};
const Metal gold{4.098e7};
const Metal nickel{1.449e7, 100};
const Metal brass{2.564e7};

Wall bulk(const Metal& metal) { return {metal.conductivity, 0, metal.permeability, metal.temperatureCoefficient}; }

Wall plated(std::vector<Plating> platings, const Metal& base)
{
    Wall wall = bulk(base);
    wall.platings = std::move(platings);
    return wall;
}

// 3 um of silver over 5 um of nickel over brass.
const Wall silverNickelBrass = plated({{silver, 3e-6}, {nickel, 5e-6}}, brass);

void expectNear(double actual, double expected) { EXPECT_NEAR(actual, expected, relative * std::abs(expected)); }

struct ImpedanceCase {
    const char* name;
    Wall wall;
    std::complex<double> expected;
};

std::ostream& operator<<(std::ostream& out, const ImpedanceCase& c) { return out << c.name; }

class SurfaceImpedanceTest : public testing::TestWithParam<ImpedanceCase> {};

TEST_P(SurfaceImpedanceTest, IsThePlaneWavesImpedanceOfTheStack)
{
    const SurfaceImpedance zs = surfaceImpedance(GetParam().wall, tenGigahertz);
    expectNear(zs.resistance(), GetParam().expected.real());
    expectNear(zs.reactance(), GetParam().expected.imag());
}

Wall hot(Wall wall, double temperature)
{
    wall.temperature = temperature;
    return wall;
}

INSTANTIATE_TEST_SUITE_P(
    Walls, SurfaceImpedanceTest,
    testing::Values(
        ImpedanceCase{"BulkCopper", bulk(copper), {0.026089506949336113372, 0.026089506949336113372}},
        // A thin layer over a high-impedance base acts as an open-ended line.
        ImpedanceCase{"SilverNickelBrass", silverNickelBrass, {0.025285313214214659763, 0.025284856208156511987}},
        ImpedanceCase{"ThinSilverBelowBulkSilver", plated({{silver, 1e-6}, {nickel, 5e-6}}, brass),
                      {0.023380842156617137061, 0.023308243858912557006}},
        ImpedanceCase{"GoldNickelCopperLosesMoreThanCopper", plated({{gold, 0.5e-6}, {nickel, 2e-6}}, copper),
                      {0.047933320564204982708, 0.015681736859212677736}},
        ImpedanceCase{"BulkNickelOfItsPermeability", bulk(nickel), {0.52197015974039178838, 0.52197015974039178838}},
        ImpedanceCase{"CopperAt100C", hot(bulk(copper), 373.15), {0.029910911435234980894, 0.029910911435234980894}}),
    [](const testing::TestParamInfo<ImpedanceCase>& info) { return std::string(info.param.name); });

// A plating many skin depths thick (silver's is 0.64 um at 10 GHz) is its own
// bulk metal; one of no thickness leaves the base as it was.
TEST(SurfaceImpedance, PlatingsTendToTheirBulkMetalAndToTheBase)
{
    const SurfaceImpedance thick = surfaceImpedance(plated({{silver, 50e-6}, {nickel, 5e-6}}, brass), tenGigahertz);
    expectNear(thick.resistance(), 0.025289004283711269284);
    expectNear(thick.reactance(), 0.025289004283711269284);
    const SurfaceImpedance none = surfaceImpedance(plated({{silver, 0}, {nickel, 0}}, brass), tenGigahertz);
    const SurfaceImpedance base = surfaceImpedance(bulk(brass), tenGigahertz);
    expectNear(none.resistance(), base.resistance());
    expectNear(none.reactance(), base.reactance());
}

TEST(SurfaceImpedance, TheHandbookTemperatureKeepsTheConductivity)
{
    EXPECT_EQ(conductivityAt(copper, 293.15), 5.8e7);
    expectNear(conductivityAt(copper, 373.15), 5.8e7 / (1 + 3.93e-3 * 80));
    EXPECT_EQ(conductivityAt(brass, 4), 2.564e7); // no coefficient: as at 20 degrees C
}

// The three roughness models on copper at 10 GHz (skin depth 0.6609 um); the
// factor raises the resistance alone.
TEST(SurfaceImpedance, RoughnessRaisesTheResistanceByItsModel)
{
    struct Rough {
        const char* name;
        RoughnessModel model;
        double rms;
        Snowballs snowballs;
        double factor;
    };
    for (const Rough& r : {Rough{"Hammerstad-Jensen", RoughnessModel::hammerstadJensen, 1e-6, {}, 1.8074968586338347378},
                           Rough{"Groiss", RoughnessModel::groiss, 1e-6, {}, 1.8436407397743376167},
                           Rough{"Huray", RoughnessModel::huray, 0, {0.5e-6, 10, 1e-10}, 1.1474848420387744498},
                           Rough{"smooth Groiss", RoughnessModel::groiss, 0, {}, 1},
                           Rough{"Huray without balls", RoughnessModel::huray, 0, {0.5e-6, 0, 1e-10}, 1}}) {
        SCOPED_TRACE(r.name);
        Wall wall = bulk(copper);
        wall.roughnessModel = r.model;
        wall.rmsRoughness = r.rms;
        wall.snowballs = r.snowballs;
        const SurfaceImpedance zs = surfaceImpedance(wall, tenGigahertz);
        expectNear(zs.roughness, r.factor);
        expectNear(zs.resistance(), 0.026089506949336113372 * r.factor);
        expectNear(zs.reactance(), 0.026089506949336113372);
    }
}

// A skin depth that rounds to 0 (mu_r and sigma near the top of the doubles)
// leaves a smooth wall smooth and a rough one at its models' highest factor.
TEST(SurfaceImpedance, ASkinOfNoDepthKeepsTheModelsLimits)
{
    EXPECT_EQ(roughnessFactor(0, 0), 1);
    EXPECT_EQ(groissFactor(0, 0), 1);
    EXPECT_EQ(roughnessFactor(1e-6, 0), 2);
    EXPECT_EQ(groissFactor(1e-6, 0), 2);
    expectNear(hurayFactor({0.5e-6, 10, 1e-10}, 0), 1 + 6 * std::numbers::pi * 10 * 0.25e-12 / 1e-10);
}

const RectangularLine wr90{22.86e-3, 10.16e-3, {1, 0}, bulk(copper)};

// WR-90's TE10 at 10 GHz: its walls' reactance shifts beta by as much as they
// attenuate it in nepers; the shift's slope lowers the group delay.
TEST(WallPhaseShift, SmoothCopperShiftsTe10ByItsLoss)
{
    const LineAnalysis analysis = analyseLine(wr90, {tenGigahertz, 2});
    const GuidedWave& te10 = analysis.wave;
    expectNear(te10.attenuationDb, 0.10838533659473261395);
    expectNear(te10.wallPhaseShift, 0.012478323017108666933);
    EXPECT_EQ(te10.wallPhaseConstant, te10.phaseConstant + te10.wallPhaseShift);
    expectNear(te10.wallGuideWavelength, 2 * std::numbers::pi / te10.wallPhaseConstant);
    expectNear(te10.wallPhaseVelocity, 2 * std::numbers::pi * tenGigahertz / te10.wallPhaseConstant);
    expectNear(te10.groupDelay, 4.4178525160803859653e-9);
    expectNear(analysis.section.groupDelay, 2 * 4.4178525160803859653e-9);
    expectNear(analysis.section.wallPhase,
               std::fmod(2 * te10.wallPhaseConstant, 2 * std::numbers::pi));
    // The lossless walls' figures stay beside, as they were.
    expectNear(1 / te10.groupVelocity, 4.4180128415971592646e-9);
}

TEST(WallPhaseShift, APlatedWallShiftsByItsOwnReactance)
{
    RectangularLine line = wr90;
    line.wall = silverNickelBrass;
    const GuidedWave te10 = analyseLine(line, {tenGigahertz}).wave;
    expectNear(te10.attenuationDb, 0.10504442222491421534);
    expectNear(te10.wallPhaseShift, 0.012093467454912982392);
    expectNear(te10.groupDelay, 4.417857740272788526e-9);
}

TEST(WallPhaseShift, TheCoaxialTemIsShiftedToo)
{
    const CoaxialLine coax{1.2e-3, 4.4e-3, {1, 0}, bulk(copper)};
    const GuidedWave tem = analyseLine(coax, {tenGigahertz}).wave;
    expectNear(tem.wallPhaseShift, 0.028265434280316063527);
    expectNear(tem.groupDelay, 3.3358658811607380663e-9);
}

// Every mode of a circular guide: its shift is its loss times Xs / Rs, and
// none below cutoff, where the delay is infinite.
TEST(WallPhaseShift, EveryCircularModeShiftsByItsLossTimesXsOverRs)
{
    const CircularLine guide{20e-3, {1, 0}, silverNickelBrass};
    const SurfaceImpedance zs = surfaceImpedance(silverNickelBrass, 12e9);
    const LineAnalysis analysis = analyseLine(guide, {12e9, 1, 3e6, 20});
    int propagating = 0;
    for (const ModeFigures& mode : analysis.modes) {
        SCOPED_TRACE(mode.name);
        if (!mode.propagates) {
            EXPECT_EQ(mode.wave->wallPhaseShift, 0);
            EXPECT_EQ(mode.wave->groupDelay, inf);
            continue;
        }
        ++propagating;
        expectNear(mode.wave->wallPhaseShift, mode.wave->conductorAttenuation * zs.reactance() / zs.resistance());
    }
    EXPECT_GT(propagating, 5);
}

// A conductor attenuation given as a number is a loss alone: no shift, and
// the lossless group delay.
TEST(WallPhaseShift, AGivenLossShiftsNoPhase)
{
    for (const GuidedWave& wave : {temWave(10e9, {2.1, 0}, 0.05), guidedMode(common::ModeKind::TM, 6e9, 10e9, {}, 0.05)}) {
        EXPECT_EQ(wave.wallPhaseShift, 0);
        EXPECT_EQ(wave.wallPhaseConstant, wave.phaseConstant);
        EXPECT_EQ(wave.wallPhaseVelocity, wave.phaseVelocity);
        expectNear(wave.groupDelay, 1 / wave.groupVelocity);
    }
}

// At the least frequency no step separates the slope's two frequencies: the
// shift grows by nothing there, and the delay is the lossless walls'.
TEST(WallPhaseShift, TheLeastFrequencyHasItsDelay)
{
    const double least = std::numeric_limits<double>::denorm_min();
    const GuidedWave tem = analyseLine(CoaxialLine{1.2e-3, 4.4e-3, {1, 0}, silverNickelBrass}, {least}).wave;
    EXPECT_EQ(tem.groupDelay, 1 / tem.groupVelocity);
    const GuidedWave te10 = guidedMode(common::ModeKind::TE, 0, least, {}, silverNickelBrass, [](double, double rs) { return rs; });
    EXPECT_EQ(te10.groupDelay, 1 / te10.groupVelocity);
}

struct WallRefusal {
    const char* name;
    std::function<void(Wall&)> change;
    LineParameter parameter;
    LineFault fault;
};

std::ostream& operator<<(std::ostream& out, const WallRefusal& c) { return out << c.name; }

class WallRefusalTest : public testing::TestWithParam<WallRefusal> {};

// Refused by the wall's impedance and by every line it walls, naming the value.
TEST_P(WallRefusalTest, NamesTheValueAndWhy)
{
    Wall wall = silverNickelBrass;
    GetParam().change(wall);
    RectangularLine line = wr90;
    line.wall = wall;
    for (const std::function<void()>& call :
         {std::function<void()>([&] { surfaceImpedance(wall, tenGigahertz); }),
          std::function<void()>([&] { analyseLine(line, {tenGigahertz}); }),
          std::function<void()>([&] { analyseLine(CoaxialLine{1e-3, 3e-3, {1, 0}, wall}, {tenGigahertz}); })}) {
        try {
            call();
            ADD_FAILURE() << "taken";
        } catch (const LineError& error) {
            EXPECT_EQ(error.parameter(), GetParam().parameter);
            EXPECT_EQ(error.fault(), GetParam().fault);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    BadWalls, WallRefusalTest,
    testing::Values(
        WallRefusal{"NegativeThickness", [](Wall& w) { w.platings[0].thickness = -1e-6; }, LineParameter::platingThickness,
                    LineFault::negative},
        WallRefusal{"ThicknessOfAMetreAndMore", [](Wall& w) { w.platings[1].thickness = 2; },
                    LineParameter::platingThickness, LineFault::beyondOneMetre},
        WallRefusal{"NoThickness", [](Wall& w) { w.platings[1].thickness = nan; }, LineParameter::platingThickness,
                    LineFault::beyondOneMetre},
        WallRefusal{"PlatingWithoutConductivity", [](Wall& w) { w.platings[0].metal.conductivity = 0; },
                    LineParameter::platingConductivity, LineFault::notPositive},
        WallRefusal{"PermeabilityBelowOne", [](Wall& w) { w.platings[1].metal.permeability = 0.5; },
                    LineParameter::permeability, LineFault::belowOne},
        WallRefusal{"BasePermeabilityInfinite", [](Wall& w) { w.permeability = inf; }, LineParameter::permeability,
                    LineFault::belowOne},
        WallRefusal{"NegativeCoefficient", [](Wall& w) { w.temperatureCoefficient = -1e-3; },
                    LineParameter::temperatureCoefficient, LineFault::negative},
        WallRefusal{"BelowAbsoluteZero", [](Wall& w) { w.temperature = -1; }, LineParameter::temperature,
                    LineFault::belowAbsoluteZero},
        // Copper's linear law leaves it no resistivity below 38.7 K.
        WallRefusal{"BeyondTheLinearLaw",
                    [](Wall& w) {
                        w.platings[0].metal = copper;
                        w.temperature = 20;
                    },
                    LineParameter::temperature, LineFault::noResistivityLeft},
        WallRefusal{"ConductivityLostBeyondADouble",
                    [](Wall& w) {
                        w.platings[0].metal.temperatureCoefficient = 1e300;
                        w.temperature = 1e300;
                    },
                    LineParameter::temperature, LineFault::beyondDouble},
        WallRefusal{"InfiniteRoughness", [](Wall& w) { w.rmsRoughness = inf; }, LineParameter::roughness,
                    LineFault::negative},
        WallRefusal{"BallsOfNoRadius",
                    [](Wall& w) {
                        w.roughnessModel = RoughnessModel::huray;
                        w.snowballs = {0, 10, 1e-10};
                    },
                    LineParameter::ballRadius, LineFault::notPositive},
        WallRefusal{"NegativeBallsPerTile",
                    [](Wall& w) {
                        w.roughnessModel = RoughnessModel::huray;
                        w.snowballs = {0.5e-6, -1, 1e-10};
                    },
                    LineParameter::ballsPerTile, LineFault::negative},
        WallRefusal{"TileOfNoArea",
                    [](Wall& w) {
                        w.roughnessModel = RoughnessModel::huray;
                        w.snowballs = {0.5e-6, 10, 0};
                    },
                    LineParameter::tileArea, LineFault::notPositive},
        WallRefusal{"BallsCoveringMoreThanADouble",
                    [](Wall& w) {
                        w.roughnessModel = RoughnessModel::huray;
                        w.snowballs = {1e200, 1e200, 1e-10};
                    },
                    LineParameter::ballsPerTile, LineFault::beyondDouble}),
    [](const testing::TestParamInfo<WallRefusal>& info) { return std::string(info.param.name); });

} // namespace
