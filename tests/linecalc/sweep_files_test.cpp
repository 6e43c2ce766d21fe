#include "linecalc/calc/sweep_files.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>

namespace {

using namespace linecalc;

std::size_t lineCount(const std::string& text)
{
    std::size_t lines = 0;
    for (char c : text) lines += c == '\n';
    return lines;
}

TEST(SweepCsv, HeaderThenALineAFrequencyEmptyWhereAWaveDoesNotPropagate)
{
    RectEntries rect;
    rect.operation.bandFrom.text = "5";
    rect.operation.bandTo.text = "15";
    const std::string csv = sweepCsv(rectSweep(rect, 11), ',');
    EXPECT_EQ(lineCount(csv), 12u);
    // The decimal comma splits the fields by ";"; TE10 is cut off at 5 GHz.
    EXPECT_TRUE(csv.starts_with("Частота (Гц);TE10: Затухание (дБ/м);TE10: Сопротивление волны (Ом);TE20: "))
        << csv.substr(0, 200);
    EXPECT_NE(csv.find("\r\n5000000000;;;;;;\r\n"), std::string::npos) << csv;
}

TEST(SweepJson, ExactValuesAndNullBelowCutoff)
{
    RectEntries rect;
    rect.operation.bandFrom.text = "5";
    rect.operation.bandTo.text = "15";
    const std::string json = sweepJson(rectSweep(rect, 3));
    EXPECT_TRUE(json.starts_with("{\"frequency_hz\": [5e+09, 1e+10, 1.5e+10], \"waves\": "
                                 "[{\"mode\": \"TE10\", \"loss_db_per_m\": [null, 0.1083853"))
        << json;
    EXPECT_NE(json.find("{\"mode\": \"TE20\", \"loss_db_per_m\": [null, null, "), std::string::npos) << json;
}

// S21 of a matched section is exp(-alpha L): at 10 GHz the TEM's 0.245510442730806 dB/m (python3 with
// mpmath, air and copper of 5.8e7 S/m, as the line results' figure) over the 2 m typed.
TEST(SectionTouchstone, MagnitudeIsTheLossOverTheLength)
{
    CoaxEntries coax;
    coax.operation.length.text = "2";
    const std::string text = sectionTouchstone(coaxSweep(coax, 5), "Коаксиальная линия");
    EXPECT_NE(text.find("! S21 = exp(-gamma L) of TEM, L = 2 m, matched at both ends"), std::string::npos) << text;
    EXPECT_NE(text.find("# HZ S MA R 50"), std::string::npos);
    const std::size_t line = text.find("\n10000000000 ");
    ASSERT_NE(line, std::string::npos) << text;
    std::istringstream fields(text.substr(line + 1));
    double f = 0, s11 = 0, s11Angle = 0, s21 = 0;
    fields >> f >> s11 >> s11Angle >> s21;
    EXPECT_EQ(s11, 0);
    EXPECT_NEAR(s21, std::pow(10.0, -2 * 0.245510442730806 / 20), 1e-12);
}

} // namespace
