#include "linecalc/calc/operating_notes.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace linecalc;

std::string valueOf(const LineResults& results, const std::string& caption)
{
    const std::vector<std::string> captions = resultCaptions(results.kind);
    const std::vector<std::string> values = resultValues(results);
    for (std::size_t i = 0; i < captions.size(); ++i)
        if (captions[i] == caption) return values[i];
    throw std::runtime_error(caption);
}

// WR-90 at 5 GHz, below TE10's cutoff c / (2a) = 6.557140 GHz: the field
// decays by alpha = sqrt((pi/a)^2 - (2 pi f / c)^2) = 88.91 Np/m, 772.2582 dB/m
// (python3 with mpmath, 30 digits), and nothing else of a travelling wave is there.
TEST(BelowCutoff, OnlyTheDecayAndWhatFollowsFromIt)
{
    RectEntries rect;
    rect.operation.frequency.text = "5";
    const LineResults results = rectResults(rect);
    for (const char* caption :
         {"Эффективная проницаемость εэфф", "Фазовая скорость, м/с", "Длина волны в линии, мм",
          "Фазовая постоянная β, рад/м", "Потери в проводниках, дБ/м", "Потери в диэлектрике, дБ/м",
          "Сопротивление волны Zв, Ом", "Фаза βL, рад", "Предельная мощность, кВт", "Групповая скорость, м/с",
          "Групповая задержка, нс/м", "Электрическая длина βL, град", "Электрическая длина L/λв",
          "Задержка на длине L, нс"})
        EXPECT_EQ(valueOf(results, caption), "—") << caption;
    EXPECT_EQ(valueOf(results, "Полные потери, дБ/м"), "772.2582");
    EXPECT_EQ(valueOf(results, "Затухание ниже критической, дБ/м"), "772.2582");
    EXPECT_EQ(valueOf(results, "Потери на длине L, дБ"), "772.2582"); // L = 1 m
    EXPECT_EQ(valueOf(results, "Критическая частота, ГГц"), "6.55714");
    EXPECT_EQ(operatingWarning(results), "Частота ниже критической (6.55714 ГГц): волна TE10 не распространяется, "
                                          "её поле затухает на 772.2582 дБ/м.");
}

TEST(AboveSingleModeLimit, NamesTheModeThatBeginsToPropagate)
{
    RectEntries rect;
    rect.operation.frequency.text = "14"; // TE20 of WR-90 from c / a = 13.11428 GHz
    const LineResults results = rectResults(rect);
    EXPECT_EQ(operatingWarning(results),
              "Частота выше предела одномодового режима (13.11428 ГГц): распространяется и волна TE20.");
    EXPECT_EQ(valueOf(results, "Затухание ниже критической, дБ/м"), "—");
}

TEST(AboveSingleModeLimit, TheCoaxialLineToo)
{
    CoaxEntries coax;
    coax.operation.frequency.text = "40"; // TE11 near c / (pi (a + b)) = 17 GHz for 1.2 and 4.4 mm
    const std::string warning = operatingWarning(coaxResults(coax));
    EXPECT_TRUE(warning.starts_with("Частота выше предела одномодового режима (")) << warning;
    EXPECT_TRUE(warning.ends_with("): распространяется и волна TE11.")) << warning;
}

TEST(WithinTheBand, NoWarning)
{
    EXPECT_EQ(operatingWarning(rectResults({})), "");
    EXPECT_EQ(operatingWarning(coaxResults({})), "");
    EXPECT_EQ(operatingWarning(circResults({})), "");
}

} // namespace
