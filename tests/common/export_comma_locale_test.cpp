#include "common/csv_export.hpp"
#include "common/touchstone_export.hpp"

#include "touchstone_reader.hpp"

#include <gtest/gtest.h>

#include <array>
#include <clocale>
#include <cstdio>
#include <string>
#include <vector>

namespace {

using common::ChartPoint;

// The window library sets the C locale from the environment; under a Russian
// one printf writes a decimal comma, which neither file may take on. The test
// run builds this locale (LOCPATH), so a missing one is a failure, not a skip.
class RussianNumericLocale : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_NE(std::setlocale(LC_NUMERIC, "ru_RU.UTF-8"), nullptr) << "run through ctest, which builds the locale";
        std::array<char, 8> printed;
        std::snprintf(printed.data(), printed.size(), "%.17g", 0.5);
        ASSERT_EQ(std::string(printed.data()), "0,5") << "the locale does not write a decimal comma";
    }
    void TearDown() override { std::setlocale(LC_NUMERIC, saved_.c_str()); }

private:
    std::string saved_ = std::setlocale(LC_NUMERIC, nullptr);
};

TEST_F(RussianNumericLocale, LeavesTouchstoneNumbersWithAFullStop)
{
    const std::vector<ChartPoint> amplitude = {{1.25e10, 0.5}};
    const std::vector<ChartPoint> phase = {{1.25e10, 0.1}};
    const std::string text = common::touchstoneText({.amplitude = amplitude, .phase = phase}, {});
    EXPECT_EQ(text, "! S21=K*exp(-j*фаза)\n# HZ S MA R 50\n12500000000 0 0 0.5 -5.7295779513082321 0.5 -5.7295779513082321 0 0\n");
    EXPECT_EQ(export_tests::readTouchstone(text).rows.size(), 1u);
}

TEST_F(RussianNumericLocale, LeavesTheCsvSeparatorToTheCaller)
{
    const std::vector<ChartPoint> points = {{1.25e10, 0.5}};
    EXPECT_EQ(common::csvText({.x = "f", .y = "K"}, points, '.'), "f,K\r\n12500000000,0.5\r\n");
    EXPECT_EQ(common::csvText({.x = "f", .y = "K"}, points, ','), "f;K\r\n12500000000;0,5\r\n");
}

} // namespace
