#include "qtdisplay/number_axis.hpp"

#include <QLocale>

#include <gtest/gtest.h>

#include <ostream>

namespace {

struct AxisCase {
    double value;
    const char* english;
    const char* russian;
};

void PrintTo(const AxisCase& c, std::ostream* out) { *out << c.value; }

class AxisLabelTest : public ::testing::TestWithParam<AxisCase> {};

TEST_P(AxisLabelTest, GroupsThousandsAndKeepsAtMostThreeDecimals)
{
    const AxisCase& c = GetParam();
    EXPECT_EQ(qtdisplay::axisLabel(c.value, QLocale(QLocale::English, QLocale::UnitedStates)), c.english);
    EXPECT_EQ(qtdisplay::axisLabel(c.value, QLocale(QLocale::Russian, QLocale::Russia)), QString::fromUtf8(c.russian));
}

// The Russian group separator is a no-break space.
INSTANTIATE_TEST_SUITE_P(Cases, AxisLabelTest,
                         ::testing::Values(AxisCase{0, "0", "0"},
                                           AxisCase{0.5, "0.5", "0,5"},
                                           AxisCase{0.9834567, "0.983", "0,983"},
                                           AxisCase{0.9835, "0.984", "0,984"},
                                           AxisCase{100, "100", "100"},
                                           AxisCase{1234.5, "1,234.5", "1\u00a0234,5"},
                                           AxisCase{1.5e10, "15,000,000,000", "15\u00a0000\u00a0000\u00a0000"},
                                           AxisCase{-2.25, "-2.25", "-2,25"},
                                           AxisCase{-0.0001, "0", "0"}));

} // namespace
