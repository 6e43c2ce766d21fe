#include "linecalc/calc/converted_text.hpp"
#include "linecalc/calc/line_entries.hpp"
#include "linecalc/calc/shown_numbers.hpp"
#include "linecalc/calc/typed_entry.hpp"
#include "linecalc/calc/units.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <span>

namespace {

using namespace linecalc;

// An empty value means the text must be refused.
struct NumberCase {
    const char* text;
    std::optional<double> value;
};

class TypedNumberTest : public ::testing::TestWithParam<NumberCase> {};

TEST_P(TypedNumberTest, ReadsWhatAnEngineerTypes)
{
    // The optionals compare exactly: an empty one equals only another empty one, so a refused text
    // can't pass as 0.
    EXPECT_EQ(typedNumber(GetParam().text), GetParam().value);
}

// Comma and point both mark decimals and outer spaces are dropped, but the whole text must be one
// finite decimal number. Both ends of a double's range are refused: 1e400 would overflow and
// 1e-400 would silently become 0.
INSTANTIATE_TEST_SUITE_P(Texts, TypedNumberTest,
                         ::testing::Values(NumberCase{"1,2", 1.2}, NumberCase{" 1.5e-3 ", 1.5e-3},
                                           NumberCase{"+2", 2.0}, NumberCase{"-0,5", -0.5}, NumberCase{",5", 0.5},
                                           NumberCase{"", std::nullopt}, NumberCase{"   ", std::nullopt},
                                           NumberCase{"inf", std::nullopt}, NumberCase{"nan", std::nullopt},
                                           NumberCase{"0x10", std::nullopt}, NumberCase{"1e400", std::nullopt},
                                           NumberCase{"1e-400", std::nullopt}, NumberCase{"1,2,3", std::nullopt},
                                           NumberCase{"12 мм", std::nullopt}, NumberCase{"+-1", std::nullopt}));

// Which entry a bad text names, and why.
struct RefusalCase {
    const char* what;
    // Changes default entries in place. A case for a typed material value must also move the
    // list's choice to typedHere, or the bad text is never read.
    std::function<void(CoaxEntries&)> spoil;
    Entry entry;
    const char* message;
};

// GoogleTest finds this by argument-dependent lookup and prints the label when a case fails,
// instead of the struct's raw bytes.
void PrintTo(const RefusalCase& refusal, std::ostream* out) { *out << refusal.what; }

class CoaxRefusalTest : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(CoaxRefusalTest, NamesTheEntryAndWhy)
{
    CoaxEntries coax;
    GetParam().spoil(coax);
    // The first reader to throw ends the sequence, so the default entries must pass every check
    // that comes before the spoiled one.
    try {
        readCoax(coax);
        readOperation(coax.operation);
        readBand(coax.operation);
        // Reached only if no reader refused. FAIL records the failure and returns from the test
        // body.
        FAIL() << "read";
    } catch (const EntryError& error) {
        EXPECT_EQ(error.entry(), GetParam().entry);
        EXPECT_STREQ(error.what(), GetParam().message);
    }
}

constexpr std::size_t typedHere = 100; // past the lists: "Другой"

INSTANTIATE_TEST_SUITE_P(
    Entries, CoaxRefusalTest,
    ::testing::Values(
        RefusalCase{"empty", [](CoaxEntries& c) { c.innerRadius.text = ""; }, Entry::innerRadius,
                    "«Радиус внутреннего проводника a»: поле не заполнено."},
        RefusalCase{"no number", [](CoaxEntries& c) { c.outerRadius.text = "4,4x"; }, Entry::outerRadius,
                    "«Внутренний радиус внешнего проводника b»: «4,4x» — не число."},
        RefusalCase{"b inside a", [](CoaxEntries& c) { c.outerRadius.text = "1"; }, Entry::outerRadius,
                    "«Внутренний радиус внешнего проводника b»: значение должно быть больше радиуса внутреннего проводника."},
        RefusalCase{"zero radius", [](CoaxEntries& c) { c.innerRadius.text = "0"; }, Entry::innerRadius,
                    "«Радиус внутреннего проводника a»: значение должно быть больше нуля."},
        RefusalCase{"beyond a double in hertz", [](CoaxEntries& c) { c.operation.frequency.text = "1e300"; },
                    Entry::frequency, "«Частота f»: число вне пределов счёта."}, // 1e300 ГГц
        RefusalCase{"eps below 1",
                    [](CoaxEntries& c) {
                        c.material.filling = typedHere;
                        c.material.permittivity.text = "0,9";
                    },
                    Entry::permittivity, "«Диэлектрическая проницаемость ε»: значение должно быть не меньше 1."},
        RefusalCase{"negative tan delta",
                    [](CoaxEntries& c) {
                        c.material.filling = typedHere;
                        c.material.lossTangent.text = "-1e-4";
                    },
                    Entry::lossTangent, "«Тангенс угла потерь tg δ»: значение не может быть отрицательным."},
        RefusalCase{"zero sigma",
                    [](CoaxEntries& c) {
                        c.material.metal = typedHere;
                        c.material.conductivity.text = "0";
                    },
                    Entry::conductivity, "«Удельная проводимость σ»: значение должно быть больше нуля."},
        RefusalCase{"frequency", [](CoaxEntries& c) { c.operation.frequency.text = "-1"; }, Entry::frequency,
                    "«Частота f»: значение должно быть больше нуля."},
        RefusalCase{"band upside down", [](CoaxEntries& c) { c.operation.bandTo.text = "7"; }, Entry::bandTo,
                    "«Полоса до»: значение должно быть выше начала полосы."}));

// Whatever the caption's gender and number, the message reads right: a
// predicate gets the neuter subject "значение" and agrees with it; a reason
// with a subject of its own stands as given. Over every entry's caption.
TEST(EntryMessages, AgreeWithEveryCaption)
{
    struct Phrasing {
        const char* reason;
        const char* message;
    };
    const Phrasing phrasings[] = {
        {"должна быть не меньше 1", "значение должно быть не меньше 1"},
        {"должен быть больше радиуса внутреннего проводника", "значение должно быть больше радиуса внутреннего проводника"},
        {"должно быть больше нуля", "значение должно быть больше нуля"},
        {"не может быть отрицательным", "значение не может быть отрицательным"},
        {"не может быть шире широкой стенки", "значение не может быть шире широкой стенки"},
        {"поле не заполнено", "поле не заполнено"},
        {"«4,4x» — не число", "«4,4x» — не число"},
        {"полоса слишком узка для графика", "полоса слишком узка для графика"},
    };
    for (int e = 0; e <= static_cast<int>(Entry::impedance); ++e) {
        const auto entry = static_cast<Entry>(e);
        const std::string caption = "«" + std::string(entryCaption(entry)) + "»: ";
        for (const Phrasing& phrasing : phrasings)
            EXPECT_EQ(EntryError(entry, phrasing.reason).what(), caption + phrasing.message + ".") << caption;
    }
}

// A handbook material is read from the list, whatever its entries hold.
TEST(MaterialEntries, ListedMaterialIgnoresTypedValues)
{
    MaterialEntries material;
    material.filling = 2; // PTFE
    // Neither this text nor the empty one below is a number, so reading them at all would throw.
    material.permittivity.text = "not read";
    material.metal = 1;
    material.conductivity.text = "";
    const Material read = readMaterial(material);
    EXPECT_EQ(read.filling.permittivity, 2.08);
    EXPECT_EQ(read.wall.conductivity, 5.8e7);
}

struct ConversionCase {
    const char* text;
    // Both are positions in lengthUnits(), so reordering that list changes what these cases
    // convert.
    std::size_t from;
    std::size_t to;
    const char* converted;
};

class UnitConversionTest : public ::testing::TestWithParam<ConversionCase> {};

TEST_P(UnitConversionTest, SameQuantityInTheOtherUnit)
{
    const auto units = lengthUnits();
    EXPECT_EQ(convertedTypedText(GetParam().text, units[GetParam().from], units[GetParam().to]), GetParam().converted);
}

// мм, мкм, mil, дюйм, м; a mil is 25.4 um exactly.
INSTANTIATE_TEST_SUITE_P(Lengths, UnitConversionTest,
                         ::testing::Values(ConversionCase{"1,2", 0, 4, "0.0012"}, ConversionCase{"50", 2, 0, "1.27"},
                                           ConversionCase{"22.86", 0, 3, "0.9"}, ConversionCase{"0.0012", 4, 0, "1.2"},
                                           ConversionCase{"1", 3, 1, "25400"}, ConversionCase{"abc", 0, 4, "abc"}));

TEST(ShownNumbers, SevenDigitsAndPowersOfTen)
{
    // Seven significant digits are kept and trailing zeros dropped: 299792458 rounds to 2.997925
    // times 10⁸, while 1.5e-7 stays 1.5.
    EXPECT_EQ(shownNumber(77.90304793), "77.90305");
    EXPECT_EQ(shownNumber(299792458.0), "2.997925·10⁸");
    EXPECT_EQ(shownNumber(1.5e-7), "1.5·10⁻⁷");
    EXPECT_EQ(shownNumber(0), "0");
    EXPECT_EQ(shownNumber(INFINITY), "∞");
    EXPECT_EQ(shownNumber(NAN), "—");
}

} // namespace

namespace {

struct FixedUnitCase {
    linecalc::Entry entry;
    const char* typed;
    const char* name; // as the caption shows it after the entry's name
    double si;        // by the unit's definition
};

std::ostream& operator<<(std::ostream& out, const FixedUnitCase& c) { return out << c.name; }

class FixedUnitTest : public ::testing::TestWithParam<FixedUnitCase> {};

// One unit an entry without a unit box is read in, and the caption names that
// same unit: the impedance in ohms, the ratios in none.
TEST_P(FixedUnitTest, ReadsTheEntryInTheUnitItsCaptionNames)
{
    using namespace linecalc;
    const FixedUnitCase& c = GetParam();
    EXPECT_EQ(fixedUnit(c.entry).name, c.name);
    EXPECT_EQ(readValue(c.entry, {c.typed, &fixedUnit(c.entry)}), c.si);
}

INSTANTIATE_TEST_SUITE_P(Entries, FixedUnitTest,
                         ::testing::Values(FixedUnitCase{linecalc::Entry::impedance, "50", "Ом", 50},
                                           FixedUnitCase{linecalc::Entry::permittivity, "2,08", "", 2.08},
                                           FixedUnitCase{linecalc::Entry::lossTangent, "4e-4", "", 4e-4}));

TEST(FixedUnits, AnEntryWithAUnitBoxHasNone)
{
    for (const linecalc::Entry entry : {linecalc::Entry::frequency, linecalc::Entry::roughness,
                                        linecalc::Entry::breakdownField, linecalc::Entry::conductivity})
        EXPECT_THROW(linecalc::fixedUnit(entry), std::logic_error);
}

// The defaults of a tab are read in the units their boxes first show.
TEST(UnitBoxes, AValueInInchesIsTheDoubleNearestItsMillimetres)
{
    using namespace linecalc;
    EXPECT_EQ(readValue(Entry::broadWall, {"0,9", &unitNamed(lengthUnits(), "дюйм")}), 0.02286);
    EXPECT_EQ(readValue(Entry::broadWall, {"900", &unitNamed(lengthUnits(), "mil")}), 0.02286);
    EXPECT_EQ(readValue(Entry::frequency, {"8,2", &unitNamed(frequencyUnits(), "ГГц")}), 8.2e9);
}

struct UnitBoxCase {
    linecalc::Entry entry;
    std::span<const linecalc::Unit> (*units)();
    const char* unit;
    const char* typed;
    double si; // the double nearest the typed decimal's value, by the unit's definition
};

class UnitBoxTest : public ::testing::TestWithParam<UnitBoxCase> {};

// The roughness, the field and the conductivity in each unit of their boxes, the first of which the box shows first.
TEST_P(UnitBoxTest, ReadsTheDoubleNearestTheTypedValue)
{
    using namespace linecalc;
    const UnitBoxCase& c = GetParam();
    EXPECT_EQ(readValue(c.entry, {c.typed, &unitNamed(c.units(), c.unit)}), c.si);
}

INSTANTIATE_TEST_SUITE_P(
    Entries, UnitBoxTest,
    ::testing::Values(UnitBoxCase{linecalc::Entry::roughness, linecalc::roughnessUnits, "мкм", "0,4", 4e-7},
                      UnitBoxCase{linecalc::Entry::roughness, linecalc::roughnessUnits, "нм", "400", 4e-7},
                      UnitBoxCase{linecalc::Entry::roughness, linecalc::roughnessUnits, "мм", "0,0004", 4e-7},
                      UnitBoxCase{linecalc::Entry::breakdownField, linecalc::fieldUnits, "МВ/м", "3", 3e6},
                      UnitBoxCase{linecalc::Entry::breakdownField, linecalc::fieldUnits, "кВ/мм", "2,9", 2.9e6},
                      UnitBoxCase{linecalc::Entry::breakdownField, linecalc::fieldUnits, "кВ/см", "29", 2.9e6},
                      UnitBoxCase{linecalc::Entry::breakdownField, linecalc::fieldUnits, "В/м", "3e6", 3e6},
                      UnitBoxCase{linecalc::Entry::conductivity, linecalc::conductivityUnits, "См/м", "5,8e7", 5.8e7},
                      UnitBoxCase{linecalc::Entry::conductivity, linecalc::conductivityUnits, "МСм/м", "61,73", 6.173e7}));

TEST(UnitBoxes, TheirFirstUnitIsTheDefault)
{
    using namespace linecalc;
    EXPECT_EQ(roughnessUnits().front().name, "мкм");
    EXPECT_EQ(fieldUnits().front().name, "МВ/м");
    EXPECT_EQ(conductivityUnits().front().name, "См/м");
}

} // namespace

namespace {

// What the physics refuses of a guide is said for the entry that gave it, in the tab's words.
TEST(GuideRefusals, NamedForTheirEntry)
{
    using namespace linecalc;
    const auto refused = [](auto read) -> std::optional<Entry> {
        try {
            read();
        } catch (const EntryError& error) {
            return error.entry();
        }
        return std::nullopt;
    };
    RectEntries sideways;
    sideways.narrowWall.text = "30";
    EXPECT_EQ(refused([&] { readRect(sideways); }), Entry::narrowWall);
    RectEntries sliver;
    sliver.broadWall = {"5e-310", &unitNamed(lengthUnits(), "м")};
    sliver.narrowWall = {"1e-317", &unitNamed(lengthUnits(), "м")};
    EXPECT_EQ(refused([&] { readRect(sliver); }), Entry::broadWall);
    CircEntries lossy;
    lossy.material.filling = common::lines::fillings().size(); // typed
    lossy.material.lossTangent.text = "0,2";
    EXPECT_EQ(refused([&] { readCirc(lossy); }), Entry::lossTangent);
    CircEntries vast;
    vast.radius = {"1e-310", &unitNamed(lengthUnits(), "м")};
    EXPECT_EQ(refused([&] { readCirc(vast); }), Entry::radius);
}

} // namespace
