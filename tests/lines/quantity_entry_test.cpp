#include "common/lines/quantity_entry.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>
#include <string>

namespace {

using namespace common::lines;

// One row of the accepted texts. The quantity decides which units count: "18GHz" gives 18e9 as a
// frequency here, while the refusal table has the same text turned down as a length.
struct ReadCase {
    const char* text;
    Quantity quantity;
    double si; // worked out by hand from the unit's definition
};

// Google Test finds this through the argument's namespace, so it has to stay beside ReadCase;
// without it a failing case is shown as raw bytes.
std::ostream& operator<<(std::ostream& out, const ReadCase& c) { return out << '"' << c.text << '"'; }

class QuantityReadTest : public testing::TestWithParam<ReadCase> {};

TEST_P(QuantityReadTest, GivesTheSiValue)
{
    // EXPECT_DOUBLE_EQ allows four units in the last place, which leaves room for rounding in
    // expected values that are themselves products, such as 50 * 25.4e-6 for 50 mil.
    EXPECT_DOUBLE_EQ(readQuantity(GetParam().text, GetParam().quantity), GetParam().si);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Units, QuantityReadTest, testing::Values(
    ReadCase{"1.2mm", Quantity::length, 1.2e-3},
    ReadCase{"22.86 mm", Quantity::length, 22.86e-3},
    ReadCase{"10.16e-3", Quantity::length, 10.16e-3},     // a bare number is SI
    ReadCase{"2m", Quantity::length, 2},
    ReadCase{"0.5um", Quantity::length, 0.5e-6},
    ReadCase{"0.5µm", Quantity::length, 0.5e-6},
    ReadCase{"800nm", Quantity::length, 800e-9},
    ReadCase{"50mil", Quantity::length, 50 * 25.4e-6},     // a mil is a thousandth of 25.4 mm
    ReadCase{"2in", Quantity::length, 50.8e-3},
    ReadCase{"  0.9in  ", Quantity::length, 22.86e-3},    // blanks around
    ReadCase{"-1mm", Quantity::length, -1e-3},            // the sign is the calculation's to judge
    ReadCase{".5mm", Quantity::length, 0.5e-3},
    ReadCase{"5.mm", Quantity::length, 5e-3},
    ReadCase{"18GHz", Quantity::frequency, 18e9},
    ReadCase{"18 GHz", Quantity::frequency, 18e9},
    ReadCase{"1E3kHz", Quantity::frequency, 1e6},
    ReadCase{"1e+3kHz", Quantity::frequency, 1e6},
    ReadCase{"0e999999999999999999999GHz", Quantity::frequency, 0},
    ReadCase{"915MHz", Quantity::frequency, 915e6},
    ReadCase{"0.3THz", Quantity::frequency, 0.3e12},
    ReadCase{"50Hz", Quantity::frequency, 50},
    ReadCase{"5.8e7", Quantity::conductivity, 5.8e7},
    ReadCase{"5.8e7 S/m", Quantity::conductivity, 5.8e7},
    ReadCase{"58 MS/m", Quantity::conductivity, 5.8e7},
    ReadCase{"3MV/m", Quantity::field, 3e6},
    ReadCase{"30kV/cm", Quantity::field, 3e6},
    ReadCase{"3e6V/m", Quantity::field, 3e6},
    ReadCase{"2.2", Quantity::ratio, 2.2},
    ReadCase{"4.9e-324", Quantity::ratio, 4.9e-324},      // the least subnormal is a value
    ReadCase{"1.7976931348623157e308", Quantity::length, 1.7976931348623157e308}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });
// clang-format on

struct RefusalCase {
    // Becomes the end of the test's name, so it must be unique in the table and hold only letters
    // and digits; the texts themselves, with their blanks, commas and signs, could not serve.
    const char* name;
    std::string text;
    Quantity quantity;
    // Compared whole, so a change of wording, or of the units listed and their order, has to be
    // made here too.
    std::string message;
};

std::ostream& operator<<(std::ostream& out, const RefusalCase& c) { return out << c.name; }

class QuantityRefusalTest : public testing::TestWithParam<RefusalCase> {};

TEST_P(QuantityRefusalTest, SaysWhatItIsNot)
{
    // Only QuantityError is caught; another exception type leaves the body and Google Test reports
    // it as a failure.
    try {
        readQuantity(GetParam().text, GetParam().quantity);
        // Reached only when the text was accepted; without it such a case would pass without
        // checking anything.
        ADD_FAILURE() << "read a value";
    } catch (const QuantityError& error) {
        EXPECT_EQ(std::string(error.what()), GetParam().message);
    }
}

const std::string lengths = ": expected a number with m, cm, mm, um, µm, nm, mil or in";
const std::string frequencies = ": expected a number with Hz, kHz, MHz, GHz or THz";

// clang-format off
INSTANTIATE_TEST_SUITE_P(Texts, QuantityRefusalTest, testing::Values(
    RefusalCase{"UnknownUnit", "1.2 furlong", Quantity::length, "'1.2 furlong' is not a length" + lengths},
    RefusalCase{"OtherQuantitysUnit", "18GHz", Quantity::length, "'18GHz' is not a length" + lengths},
    RefusalCase{"LengthForFrequency", "1mm", Quantity::frequency, "'1mm' is not a frequency" + frequencies},
    // Exact case: mHz would be millihertz, Mm megametres.
    RefusalCase{"UnitInAnotherCase", "10ghz", Quantity::frequency, "'10ghz' is not a frequency" + frequencies},
    RefusalCase{"CommaDecimal", "1,2mm", Quantity::length, "'1,2mm' is not a length" + lengths},
    RefusalCase{"Empty", "", Quantity::length, "'' is not a length" + lengths},
    RefusalCase{"OnlyBlanks", "   ", Quantity::frequency, "'   ' is not a frequency" + frequencies},
    RefusalCase{"UnitAlone", "GHz", Quantity::frequency, "'GHz' is not a frequency" + frequencies},
    RefusalCase{"NotANumber", "nan", Quantity::length, "'nan' is not a length" + lengths},
    RefusalCase{"Infinity", "inf mm", Quantity::length, "'inf mm' is not a length" + lengths},
    RefusalCase{"NegativeInfinity", "-infinity", Quantity::frequency, "'-infinity' is not a frequency" + frequencies},
    RefusalCase{"PlusSign", "+1mm", Quantity::length, "'+1mm' is not a length" + lengths},
    RefusalCase{"Hexadecimal", "0x1p3", Quantity::length, "'0x1p3' is not a length" + lengths},
    RefusalCase{"ExponentWithoutDigits", "2e", Quantity::length, "'2e' is not a length" + lengths},
    RefusalCase{"TwoUnits", "1mm mm", Quantity::length, "'1mm mm' is not a length" + lengths},
    RefusalCase{"TabBeforeTheUnit", "1\tmm", Quantity::length, "'1\tmm' is not a length" + lengths},
    RefusalCase{"UnitForARatio", "2.2 F/m", Quantity::ratio, "'2.2 F/m' is not a number"},
    RefusalCase{"ConductivityUnit", "58 kS/m", Quantity::conductivity,
                "'58 kS/m' is not a conductivity: expected a number with S/m or MS/m"},
    RefusalCase{"FieldUnit", "3 MV", Quantity::field,
                "'3 MV' is not a field strength: expected a number with V/m, kV/cm, kV/mm or MV/m"},
    RefusalCase{"BeyondADouble", "1e309", Quantity::length, "'1e309' is beyond the range of a double"},
    RefusalCase{"BelowADouble", "1e-400mm", Quantity::length, "'1e-400mm' is beyond the range of a double"},
    RefusalCase{"BeyondADoubleByItsUnit", "1e300THz", Quantity::frequency, "'1e300THz' is beyond the range of a double"}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

TEST(QuantityRange, ReadsBothEnds)
{
    // The blank before the second unit shows that an end may be written as freely as a single
    // quantity.
    const QuantityRange band = readQuantityRange("8.2GHz:12.4 GHz", Quantity::frequency);
    EXPECT_DOUBLE_EQ(band.low, 8.2e9);
    EXPECT_DOUBLE_EQ(band.high, 12.4e9);
    EXPECT_EQ(readQuantityRange("10GHz:10GHz", Quantity::frequency).low, 1e10); // one frequency is a band
}

// Only the exception's type is checked here, not its message.
TEST(QuantityRange, RefusesWhatIsNoRange)
{
    EXPECT_THROW(readQuantityRange("8.2GHz", Quantity::frequency), QuantityError);
    EXPECT_THROW(readQuantityRange("12.4GHz:8.2GHz", Quantity::frequency), QuantityError);
    // The colon is there but the upper end is empty, and an empty text is no frequency.
    EXPECT_THROW(readQuantityRange("8.2GHz:", Quantity::frequency), QuantityError);
    // Whichever colon divides the text, one half still holds the other colon and cannot be read as
    // a frequency.
    EXPECT_THROW(readQuantityRange("8.2GHz:12.4GHz:18GHz", Quantity::frequency), QuantityError);
}

// The unit's power of ten goes into the exponent: the value is the double
// nearest the decimal, where multiplying by 1e9 would give 8199999999.999999.
TEST(Quantity, PowerOfTenUnitsGiveTheNearestDouble)
{
    // EXPECT_EQ on purpose: the tolerance of EXPECT_DOUBLE_EQ would let the neighbouring
    // 8199999999.999999 pass.
    EXPECT_EQ(readQuantity("8.2GHz", Quantity::frequency), 8.2e9);
    EXPECT_EQ(readQuantity("12.4 GHz", Quantity::frequency), 12.4e9);
    // The same with a negative power: 1.2 with exponent -3 is read as 1.2e-3, not as 1.2 times a
    // rounded 0.001.
    EXPECT_EQ(readQuantity("1.2mm", Quantity::length), 1.2e-3);
    EXPECT_EQ(readQuantity("22.86mm", Quantity::length), 22.86e-3);
    EXPECT_EQ(readQuantity("0.5µm", Quantity::length), 0.5e-6);
    EXPECT_EQ(readQuantity("10.16e-3", Quantity::length), 10.16e-3);
}

// Values printed for a script read back bit for bit, the awkward ones too.
TEST(ExactText, ReadsBackAsTheSameDouble)
{
    // 1.0 / 3 has no short decimal, and the last three are the least subnormal, negative zero and
    // the largest finite double.
    for (const double value : {0.02286, 1.0 / 3, 5.8e7, 6.557140e9, 4.9e-324, -0.0, 1.7976931348623157e308}) {
        const std::string text = exactText(value);
        // -0.0 == 0.0 holds, so the equality below cannot see a lost minus sign; the sign bit can.
        EXPECT_EQ(std::signbit(readQuantity(text, Quantity::ratio)), std::signbit(value)) << text;
        EXPECT_EQ(readQuantity(text, Quantity::ratio), value) << text;
    }
    // Reading back alone would also accept spare digits, such as 0.022860; this pins the short
    // form.
    EXPECT_EQ(exactText(0.02286), "0.02286");
}

} // namespace
