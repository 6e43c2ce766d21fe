#include "common/lines/units.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <ostream>
#include <string>

namespace {

using namespace common::lines;

const Unit& unit(Quantity quantity, std::string_view symbol)
{
    const Unit* found = unitNamed(quantity, symbol);
    EXPECT_NE(found, nullptr) << symbol;
    static const Unit none{"", Quantity::ratio};
    return found == nullptr ? none : *found;
}

struct ExactCase {
    const char* number;
    Quantity quantity;
    const char* symbol;
    double si; // the double nearest the decimal product, as Python's float() of its text gives it
};

std::ostream& operator<<(std::ostream& out, const ExactCase& c) { return out << c.number << ' ' << c.symbol; }

class ExactUnitTest : public testing::TestWithParam<ExactCase> {};

// Bit for bit, not within a few ulps: a product of two roundings (0.75 * 0.0254
// = 0.019049999999999997) is one ulp off, and prints so.
TEST_P(ExactUnitTest, IsTheDoubleNearestTheDecimalProduct)
{
    const ExactCase& c = GetParam();
    EXPECT_EQ(siValue(c.number, unit(c.quantity, c.symbol)), c.si);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Units, ExactUnitTest, testing::Values(
    ExactCase{"0.75", Quantity::length, "in", 0.01905},
    ExactCase{"0.9", Quantity::length, "in", 0.02286},
    ExactCase{"0.4", Quantity::length, "in", 0.01016},
    ExactCase{"50", Quantity::length, "mil", 0.00127},
    ExactCase{"1.5e2", Quantity::length, "mil", 0.00381},
    ExactCase{"2.5", Quantity::length, "cm", 0.025},
    ExactCase{"22.86", Quantity::length, "mm", 0.02286},
    ExactCase{"0.5", Quantity::length, "µm", 5e-7},
    ExactCase{"800", Quantity::length, "nm", 8e-7},
    ExactCase{"8.2", Quantity::frequency, "GHz", 8.2e9},
    ExactCase{"12.4", Quantity::frequency, "GHz", 12.4e9},
    ExactCase{"915", Quantity::frequency, "MHz", 9.15e8},
    ExactCase{"0.3", Quantity::frequency, "THz", 3e11},
    ExactCase{"30", Quantity::field, "kV/cm", 3e6},
    ExactCase{"3", Quantity::field, "kV/mm", 3e6},
    ExactCase{"3", Quantity::field, "MV/m", 3e6},
    ExactCase{"5.8e7", Quantity::conductivity, "S/m", 5.8e7},
    ExactCase{"58", Quantity::conductivity, "MS/m", 5.8e7},
    ExactCase{"6.173", Quantity::conductivity, "MS/m", 6.173e6},
    ExactCase{"50", Quantity::impedance, "ohm", 50},
    ExactCase{"-0.75", Quantity::length, "in", -0.01905},
    ExactCase{"0e999", Quantity::length, "in", 0},
    ExactCase{"000.000750", Quantity::length, "in", 1.905e-5},
    ExactCase{"1.7976931348623157e308", Quantity::length, "m", 1.7976931348623157e308},
    ExactCase{"4.9e-318", Quantity::length, "mm", 4.9e-321}),   // subnormal: still a value
    [](const auto& info) { return "Case" + std::to_string(info.index); });
// clang-format on

TEST(UnitValue, NoneForWhatIsNoDecimalOrBeyondADouble)
{
    const Unit& inch = unit(Quantity::length, "in");
    for (const char* text : {"", "-", ".", "e5", "1e", "inf", "nan", "0x10", "1,5", "1.2.3", "1e2147483648", "1e400",
                             "1e-330", "8e309", "+1"})
        EXPECT_EQ(siValue(text, inch), std::nullopt) << text;
}

TEST(UnitValue, InAUnitReadsBackTheTypedNumber)
{
    EXPECT_EQ(inUnit(0.01905, unit(Quantity::length, "in")), 0.75);
    EXPECT_EQ(inUnit(0.0012, unit(Quantity::length, "mm")), 1.2);
    EXPECT_EQ(inUnit(0.00127, unit(Quantity::length, "mil")), 50);
    EXPECT_EQ(inUnit(8.2e9, unit(Quantity::frequency, "GHz")), 8.2);
    EXPECT_EQ(inUnit(3e6, unit(Quantity::field, "kV/cm")), 30);
}

// Each quantity's units as an engineer writes them, its SI unit first, and no
// symbol twice: a symbol names one unit whatever is asked.
TEST(UnitTable, EachQuantityHasItsUnitsSiFirst)
{
    const std::pair<Quantity, std::vector<std::string>> expected[] = {
        {Quantity::length, {"m", "cm", "mm", "um", "µm", "nm", "mil", "in"}},
        {Quantity::frequency, {"Hz", "kHz", "MHz", "GHz", "THz"}},
        {Quantity::conductivity, {"S/m", "MS/m"}},
        {Quantity::field, {"V/m", "kV/cm", "kV/mm", "MV/m"}},
        {Quantity::impedance, {"ohm"}},
        {Quantity::ratio, {}}};
    for (const auto& [quantity, symbols] : expected) {
        std::vector<std::string> listed;
        for (const Unit& u : unitsOf(quantity)) {
            listed.emplace_back(u.symbol);
            EXPECT_EQ(u.quantity, quantity) << u.symbol;
        }
        EXPECT_EQ(listed, symbols);
        if (!listed.empty()) {
            EXPECT_EQ(unitsOf(quantity).front().powerOfTen, 0);
            EXPECT_EQ(unitsOf(quantity).front().factor, 1);
        }
    }
    EXPECT_EQ(unitNamed(Quantity::frequency, "mm"), nullptr);
}

} // namespace
