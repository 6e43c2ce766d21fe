/*
 * Pins the exact text of the chart readouts: a transfer K with its level in decibels, and a mode
 * with its cutoff. The level is 20 log10 K to three decimals, and a negative or NaN K is shown
 * without one. The decimal separator is state kept outside the tests, so the fixture that changes
 * it also puts it back.
 */
#include "common/chart_readout.hpp"

#include "common/decimal_separator.hpp"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace {

struct ReadoutCase {
    std::string name;
    double k;
    std::string text;
};

class TransferReadout : public testing::TestWithParam<ReadoutCase> {};

// The whole string is compared, down to the minus signs: the level takes the typographic one, K
// itself the ASCII hyphen. For K = 0.99999 the level is about -0.00009, which rounds to zero and
// must lose its sign.
TEST_P(TransferReadout, ShowsKAndItsLevel) { EXPECT_EQ(common::transferReadout(GetParam().k), GetParam().text); }

// The levels from 20 log10 K worked out apart.
INSTANTIATE_TEST_SUITE_P(
    Levels, TransferReadout,
    testing::Values(ReadoutCase{"half", 0.5, "K = 0.5 (−6.021 дБ)"},
                    ReadoutCase{"coaxialUpperEdge", 0.481, "K = 0.481 (−6.357 дБ)"},
                    ReadoutCase{"nearOne", 0.98336, "K = 0.98336 (−0.146 дБ)"},
                    ReadoutCase{"aThousandthOfADecibel", 0.9999, "K = 0.9999 (−0.001 дБ)"},
                    ReadoutCase{"roundsToNoLevel", 0.99999, "K = 0.99999 (0.000 дБ)"},
                    ReadoutCase{"one", 1, "K = 1 (0.000 дБ)"},
                    ReadoutCase{"aHundredDecibels", 1e-5, "K = 1E-5 (−100.000 дБ)"},
                    ReadoutCase{"gain", 2, "K = 2 (6.021 дБ)"},
                    ReadoutCase{"nothingThrough", 0, "K = 0 (−INF дБ)"},
                    ReadoutCase{"smallestDouble", std::numeric_limits<double>::denorm_min(),
                                "K = 4.94065645841247E-324 (−6466.124 дБ)"},
                    ReadoutCase{"negative", -0.5, "K = -0.5"},
                    ReadoutCase{"notANumber", std::numeric_limits<double>::quiet_NaN(), "K = NAN"}),
    [](const auto& info) { return info.param.name; });

class WithDecimalComma : public testing::Test {
protected:
    WithDecimalComma() { common::setDecimalSeparator(','); }
    ~WithDecimalComma() override { common::setDecimalSeparator(saved_); }

private:
    // Member initialisers run before the constructor's body, so this reads the old separator
    // before the comma replaces it.
    char saved_ = common::decimalSeparator();
};

TEST_F(WithDecimalComma, TheLevelTakesTheUsersSeparator)
{
    EXPECT_EQ(common::transferReadout(0.5), "K = 0,5 (−6,021 дБ)");
    EXPECT_EQ(common::transferReadout(0.99999), "K = 0,99999 (0,000 дБ)");
    EXPECT_EQ(common::cutoffReadout({"TE01/TM11", 18294861853.5}), "TE01/TM11: fкр = 18294861853,5");
}

TEST(CutoffReadout, NamesTheModeAndItsCutoff)
{
    EXPECT_EQ(common::cutoffReadout({"TE21", 14582540302.4431}), "TE21: fкр = 14582540302.4431");
}

} // namespace
