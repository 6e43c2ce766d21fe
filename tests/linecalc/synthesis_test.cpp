// linecalc's band searches: what the synthesis of a guide tab says, against
// figures worked out apart (tests/lines/standard_bands.py for the standard
// guides; mpmath's Bessel zeros for the circular guide).
#include "linecalc/calc/synthesis.hpp"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

namespace {

using namespace linecalc;

OperationEntries band(const char* from, const char* to)
{
    OperationEntries operation;
    operation.bandFrom.text = from;
    operation.bandTo.text = to;
    return operation;
}

// X band: WR-90 within its recommended band, 25.05 % above TE10's cutoff and
// 5.45 % below TE20's; WR-75 beyond its recommended band, 4.2 % above its cutoff.
TEST(StandardGuides, StateTheRoomAtBothEndsAndTheRecommendedBand)
{
    RectEntries rect;
    rect.operation = band("8.2", "12.4");
    const std::vector<StandardChoice> choices = standardGuides(rect);
    ASSERT_EQ(choices.size(), 2u);
    EXPECT_EQ(choices[0].name, "WR-90 (R100)");
    EXPECT_EQ(choices[0].detail, "22.86 × 10.16 мм, 8.2–12.4 ГГц; запас 25.05451 % над отсечкой TE10 и 5.446587 % под "
                                 "отсечкой следующей волны");
    EXPECT_EQ(choices[1].name, "WR-75 (R120)");
    EXPECT_EQ(choices[1].detail, "вне рекомендуемой полосы: 19.05 × 9.525 мм, 10–15 ГГц; запас 4.212095 % над отсечкой "
                                 "TE10 и 21.20549 % под отсечкой следующей волны");
}

// 1 to 10 GHz: no guide; WR-284's single-mode band, c / (2 a) to c / a, is nearest.
TEST(StandardGuides, RefusalNamesTheNearestSingleModeBand)
{
    RectEntries rect;
    rect.operation = band("1", "10");
    EXPECT_TRUE(standardGuides(rect).empty());
    EXPECT_EQ(noStandardGuideText(rect), "Ни одно стандартное сечение не пропускает эту полосу одной волной TE10. "
                                         "Ближайшая полоса одной волны — у WR-284 (R32): от 2.077967 ГГц (отсечка TE10) "
                                         "до 4.155934 ГГц (отсечка следующей волны).");
}

// 10 to 11.3 GHz is wider than the 1.128 the margins leave (11.28021 GHz from
// 10 GHz), and carried without them by p'11 c / (2 pi 10 GHz) = 8.784923 mm
// to p01 c / (2 pi 11.3 GHz) = 10.15421 mm; 9 to 12 GHz spans more than
// p01 / p'11 = 1.30613 (mpmath).
TEST(RadiusSynthesis, RefusalSaysWhatTheMarginsLeaveAndWhatCarriesTheBandWithoutThem)
{
    const std::string margins = "нижний край полосы не ниже 1.1 отсечки TE11, верхний — не выше 0.95 отсечки TM01";
    EXPECT_EQ(radiusMarginsText(), margins);
    struct Case {
        const char* from;
        const char* to;
        std::string ending;
    };
    for (const Case& c : {Case{"10", "11.3", "так полоса от 10 ГГц доходит самое большее до 11.28021 ГГц; без запаса её "
                                             "пропускают радиусы от 8.784923 до 10.15421 мм."},
                          Case{"9", "12", "так полоса от 9 ГГц доходит самое большее до 10.15219 ГГц; без запаса тоже "
                                          "ни один: одна волна TE11 идёт в полосе не шире 1.30613 раза."}}) {
        CircEntries circ;
        circ.operation = band(c.from, c.to);
        try {
            singleModeRadii(circ);
            ADD_FAILURE() << c.from << " to " << c.to << " GHz found radii";
        } catch (const EntryError& error) {
            EXPECT_EQ(error.entry(), Entry::bandTo);
            const std::string message = error.what();
            EXPECT_NE(message.find("ни один радиус не пропускает эту полосу одной волной TE11, если " + margins + ": " +
                                   c.ending),
                      std::string::npos)
                << message;
        }
    }
}

} // namespace

namespace {

using namespace linecalc;

CoaxEntries diameters(const char* inner, const char* outer)
{
    CoaxEntries coax;
    coax.innerRadius.text = inner;
    coax.outerRadius.text = outer;
    coax.sizes = CoaxSizes::diameters;
    return coax;
}

// Diameters read as the radii they are twice, to the bit, and a refusal names the diameter.
TEST(CoaxDiameters, ReadAsHalfAndRefusedByTheirOwnName)
{
    const common::lines::CoaxialLine line = readCoax(diameters("2,4", "8,8"));
    EXPECT_EQ(line.innerRadius, 0.0012);
    EXPECT_EQ(line.outerRadius, 0.0044);
    for (const auto& [inner, outer, entry, message] :
         {std::tuple{"2,4", "2", Entry::outerDiameter,
                     "«Внутренний диаметр внешнего проводника D»: значение должно быть больше диаметра внутреннего "
                     "проводника."},
          std::tuple{"-1", "8", Entry::innerDiameter,
                     "«Диаметр внутреннего проводника d»: значение должно быть больше нуля."},
          std::tuple{"x", "8", Entry::innerDiameter, "«Диаметр внутреннего проводника d»: «x» — не число."}}) {
        try {
            readCoax(diameters(inner, outer));
            ADD_FAILURE() << inner << " " << outer;
        } catch (const EntryError& error) {
            EXPECT_EQ(error.entry(), entry);
            EXPECT_STREQ(error.what(), message);
        }
    }
}

// 50 ohm in air keeping D = 8.8 mm: d = D exp(-2 pi Z0 / eta0) = 3.822040 mm (mpmath, 30 digits);
// the line of least loss keeps D too, at b/a = 3.591121, the root of ln x = 1 + 1/x.
TEST(CoaxDiameters, SynthesisKeepsAndSaysDiameters)
{
    CoaxEntries coax = diameters("2,4", "8,8");
    coax.material.filling = 1; // air
    const std::vector<CoaxChoice> choices = coaxSynthesis(coax, {"50", &fixedUnit(Entry::impedance)}, true);
    ASSERT_EQ(choices.size(), 3u);
    EXPECT_EQ(choices[0].outerRadius, 0.0044);
    EXPECT_EQ(choiceText(choices[0]), "d = 3.822259 мм, D = 8.8 мм, Z0 = 50 Ом");
    EXPECT_TRUE(choiceText(choices[1]).starts_with("d = 2.450488 мм, D = 8.8 мм")) << choiceText(choices[1]);
}

} // namespace
