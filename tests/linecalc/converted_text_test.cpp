#include "linecalc/calc/converted_text.hpp"
#include "linecalc/calc/units.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

using namespace linecalc;

// мм, мкм, mil, дюйм, м: a mil is 25.4 um exactly, the inch 25.4 mm.
enum Length : std::size_t { mm, um, mil, inch, m };

struct ConversionCase {
    const char* text;
    Length from;
    Length to;
    const char* converted;
};

class ShortestConversionTest : public ::testing::TestWithParam<ConversionCase> {};

TEST_P(ShortestConversionTest, ShortestTextOfTheSameQuantity)
{
    const auto units = lengthUnits();
    EXPECT_EQ(convertedTypedText(GetParam().text, units[GetParam().from], units[GetParam().to]), GetParam().converted);
}

// 4.4e-3 / 1e-6 is 4400.000000000001 in doubles, 22.86 mm in mil 899.9999999999999:
// neither is what was typed. 4.4 mm in inches is 0.17322834645669291...: 15 digits.
INSTANTIATE_TEST_SUITE_P(
    Lengths, ShortestConversionTest,
    ::testing::Values(ConversionCase{"4,4", mm, um, "4400"}, ConversionCase{"22.86", mm, mil, "900"},
                      ConversionCase{"10,16", mm, um, "10160"}, ConversionCase{"4.4", mm, inch, "0.173228346456693"},
                      ConversionCase{"1,2", mm, m, "0.0012"}, ConversionCase{"0.1", mm, um, "100"},
                      ConversionCase{"1", inch, um, "25400"}, ConversionCase{"1e-300", mm, m, "1e-303"},
                      ConversionCase{"-3", mm, um, "-3000"}, ConversionCase{"0", m, mil, "0"},
                      ConversionCase{"abc", mm, m, "abc"}, ConversionCase{"", mm, m, ""},
                      ConversionCase{"1e-320", um, m, "1e-320"}, ConversionCase{"1e308", m, um, "1e308"},
                      ConversionCase{"1.7976931348623157e308", m, m, "1.7976931348623157e+308"}));

// What the user met: 4.4 mm through м, дюйм, mil and мкм back to мм, and on round again.
TEST(ShortestConversion, ComesBackAsTyped)
{
    const auto units = lengthUnits();
    const std::vector<Length> travel = {m, inch, mil, um, mm, inch, m, mm, mil, mm, um, inch, mm};
    std::string text = "4.4";
    Length at = mm;
    for (const Length next : travel) {
        text = convertedTypedText(text, units[at], units[next]);
        at = next;
        if (next == mm) {
            EXPECT_EQ(text, "4.4");
        }
    }
}

TEST(ShortestConversion, FrequenciesToo)
{
    const auto units = frequencyUnits(); // ГГц, МГц, кГц, Гц
    EXPECT_EQ(convertedTypedText("9.243", units[0], units[3]), "9243000000");
    EXPECT_EQ(convertedTypedText("9243000000", units[3], units[0]), "9.243");
    EXPECT_EQ(convertedTypedText("0.7", units[1], units[0]), "0.0007");
}

// The entries of a unit box of their own: 0.7 um, 3 MV/m and copper's 5.8e7 S/m as each other unit writes them.
TEST(ShortestConversion, RoughnessFieldAndConductivity)
{
    const auto roughness = roughnessUnits(); // мкм, нм, мм
    EXPECT_EQ(convertedTypedText("0,7", roughness[0], roughness[1]), "700");
    EXPECT_EQ(convertedTypedText("700", roughness[1], roughness[2]), "0.0007");
    const auto field = fieldUnits(); // МВ/м, кВ/мм, кВ/см, В/м
    EXPECT_EQ(convertedTypedText("3", field[0], field[1]), "3");
    EXPECT_EQ(convertedTypedText("3", field[1], field[2]), "30");
    EXPECT_EQ(convertedTypedText("30", field[2], field[3]), "3000000");
    const auto conductivity = conductivityUnits(); // См/м, МСм/м
    EXPECT_EQ(convertedTypedText("5,8e7", conductivity[0], conductivity[1]), "58");
    EXPECT_EQ(convertedTypedText("61.73", conductivity[1], conductivity[0]), "61730000");
}

} // namespace
