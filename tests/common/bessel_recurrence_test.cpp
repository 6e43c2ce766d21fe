#include "common/bessel_recurrence.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <ostream>
#include <utility>

namespace {

using common::besselByRecurrence;
using common::BesselOrders;

constexpr double inf = std::numeric_limits<double>::infinity();

struct Reference {
    int n;
    double x;
    double j, jNext, y, yNext;
};

std::ostream& operator<<(std::ostream& out, const Reference& c) { return out << "n " << c.n << ", x " << c.x; }

// Within 4e-15 of each pair's envelope: relative where the functions are
// large, absolute near a zero, where the relative error means nothing.
void expectPair(double got, double gotNext, double want, double wantNext, const char* what)
{
    if (std::isinf(want)) {
        EXPECT_EQ(got, want) << what;
        EXPECT_EQ(gotNext, wantNext) << what;
        return;
    }
    const double envelope = std::max(std::fabs(want), std::fabs(wantNext));
    EXPECT_NEAR(got, want, 4e-15 * envelope) << what;
    EXPECT_NEAR(gotNext, wantNext, 4e-15 * envelope) << what;
}

class BesselRecurrenceTest : public testing::TestWithParam<Reference> {};

TEST_P(BesselRecurrenceTest, AgreesWithMpmath)
{
    const Reference& c = GetParam();
    const auto got = besselByRecurrence(c.n, c.x);
    ASSERT_TRUE(got.has_value());
    expectPair(got->j, got->jNext, c.j, c.jNext, "J");
    expectPair(got->y, got->yNext, c.y, c.yNext, "Y");
}

// tests/common/bessel_recurrence.py: both sides of the switch from upwards to
// Miller's J at x = n + 1, zeros of J_0 and J_1, the ends of the reach, a J
// that underflows and a Y that overflows, and two points where the library's
// own functions err by 1e-13 and 6e-13.
// clang-format off
INSTANTIATE_TEST_SUITE_P(Reach, BesselRecurrenceTest, testing::Values(
    Reference{0, 1e-3, 0.99999975000001562, 0.00049999993750000265, -4.4714166113759228, -636.62216723113943},
    Reference{0, 2.404825557695773, -6.1087652597367303e-17, 0.51914749728946674, 0.50992438344847901, 0.1027466824382596},
    Reference{1, 3.8317059702075125, -6.1498073569949058e-17, 0.40275939570255292, 0.41251739515882574, 0.16392020273253097},
    Reference{3, 0.5, 0.002563729994587244, 0.00016073647636428759, -42.059494304723884, -499.27256081951231},
    Reference{3, 20.5, -0.15611884818210284, 0.056110498522971904, 0.083718200658183736, 0.16882748863993788},
    Reference{10, 10.5, 0.24774553753592743, 0.16109407498028791, -0.28022819155866036, -0.42694434323928243},
    Reference{10, 11.5, 0.29975923257524389, 0.23904680414924259, -0.11196142394994332, -0.27396074160304773},
    Reference{15, 3.7, 6.2745717629779103e-09, 7.3484943186078006e-10, -3490427.2426360012, -27830478.797569752},
    Reference{44, 99.86, -0.043911604424242662, 0.044947985791030758, 0.07192443984506422, 0.071558856405876739},
    Reference{58, 292.576, 0.029539156823052425, -0.030070219949924964, -0.036707011472234305, -0.036295029905548067},
    Reference{63, 0.0106719, 3.2892980114352609e-231, 2.7424265381634734e-235, -1.5360535685355749e+228, -1.8135734801176325e+232},
    Reference{200, 1e-3, 0, 0, -inf, -inf},
    Reference{200, 150, 8.0577021983968543e-14, 3.6035008615795248e-14, -29864935180.406555, -66027694761.150551},
    Reference{200, 500, 0.031202198153727847, -0.0061672061643009771, -0.02038722993812804, -0.036776488917035506},
    Reference{0, 500, -0.034100556880731998, 0.010472613470372294, 0.010506708739831373, 0.034111080629137133},
    Reference{120, 121.0000001, 0.10707933821294612, 0.090434588750242087, -0.12729679291422, -0.1566441652030682}
));
// clang-format on

TEST(BesselRecurrence, LeavesWhatLiesBeyondItsReachToTheLibrary)
{
    for (const auto& [n, x] : {std::pair{-1, 1.0}, {201, 1.0}, {0, 9.99e-4}, {0, 500.001}, {3, 0.0},
                              {3, std::numeric_limits<double>::quiet_NaN()}, {3, inf}, {3, -2.0}})
        EXPECT_FALSE(besselByRecurrence(n, x).has_value()) << n << ", " << x;
}

} // namespace
