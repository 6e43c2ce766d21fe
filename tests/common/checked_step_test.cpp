#include "common/checked_step.hpp"

#include "support/command_error.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>

namespace {

using common::Ext;
using common::Stored;
using testsupport::errorOf;

constexpr const char* invalidOperation = "Invalid floating point operation";
constexpr const char* divisionByZero = "Floating point division by zero";
constexpr const char* overflow = "Floating point overflow";

const long double extMax = std::numeric_limits<long double>::max();

struct Record {
    Stored zero = 0.0;
    Stored first = 1.0;
    Stored second = 2.0;
};

struct StepCase {
    std::string name;
    std::function<void(Record&)> step;
    std::string message;
    double first; // the fields the step leaves
    double second;
};

class RunStep : public testing::TestWithParam<StepCase> {};

// Whatever the plain run met, the step ends as if checked at every operation:
// the first fault's error, the fields written before it and no others.
TEST_P(RunStep, EndsAsIfCheckedAtEveryOperation)
{
    Record record;
    EXPECT_EQ(errorOf([&] { common::runStep(record, [&] { GetParam().step(record); }); }), GetParam().message);
    EXPECT_EQ(record.first.value(), GetParam().first);
    EXPECT_EQ(record.second.value(), GetParam().second);
    EXPECT_EQ(record.zero.value(), 0.0);
}

// Each fault is followed by a second of another kind before the step's end, so
// that the flags alone cannot tell which came first.
INSTANTIATE_TEST_SUITE_P(
    FaultsInOrder, RunStep,
    testing::Values(StepCase{"DivisionByZeroThenInvalid",
                             [](Record& r) {
                                 r.first = Ext(5);
                                 const Ext q = Ext(1) / r.zero;
                                 r.second = q - q;
                             },
                             divisionByZero, 5, 2},
                    StepCase{"InvalidThenDivisionByZero",
                             [](Record& r) {
                                 const Ext notANumber = r.zero / r.zero;
                                 r.first = Ext(1) / r.zero;
                                 r.second = notANumber;
                             },
                             invalidOperation, 1, 2},
                    StepCase{"OverflowThenInvalid",
                             [](Record& r) {
                                 r.first = Ext(7);
                                 const Ext big = Ext(extMax) * 2;
                                 r.second = big * r.zero;
                             },
                             overflow, 7, 2},
                    StepCase{"StoreBeyondDoubleThenDivisionByZero",
                             [](Record& r) {
                                 r.first = Ext(1e308) * 10;
                                 r.second = Ext(1) / r.zero;
                             },
                             overflow, 1, 2},
                    // Run twice from where it started, not from where the plain run left it.
                    StepCase{"ReadingItsOwnWrite",
                             [](Record& r) {
                                 r.first = r.first * 3;
                                 r.second = r.zero / r.zero;
                             },
                             invalidOperation, 3, 2},
                    StepCase{"ErrorAfterAFault",
                             [](Record& r) {
                                 const Ext q = Ext(1) / r.zero;
                                 if (q > Ext(0)) throw common::CommandError("beyond");
                             },
                             divisionByZero, 1, 2},
                    StepCase{"ErrorWithoutAFault",
                             [](Record& r) {
                                 r.first = r.first / 4;
                                 throw common::CommandError("beyond");
                             },
                             "beyond", 0.25, 2},
                    StepCase{"NoFault",
                             [](Record& r) {
                                 r.first = r.first / 3;
                                 r.second = r.second * r.first;
                             },
                             "", 1.0 / 3, double(2.0L * (1.0L / 3))}),
    [](const auto& info) { return info.param.name; });

TEST(RunStepTest, RunsACleanStepOnce)
{
    Record record;
    int runs = 0;
    common::runStep(record, [&] { ++runs; });
    EXPECT_EQ(runs, 1);
}

// A fault flagged before the step, by arithmetic outside any, is not the step's.
TEST(RunStepTest, IgnoresFlagsRaisedBeforeIt)
{
    volatile long double zero = 0;
    [[maybe_unused]] volatile long double notANumber = zero / zero;
    Record record;
    EXPECT_EQ(errorOf([&] { common::runStep(record, [&] { record.first = record.first + 1; }); }), "");
    EXPECT_EQ(record.first.value(), 2.0);
}

TEST(RunStepTest, LeavesTheOperationsAfterItCheckedAgain)
{
    Record record;
    errorOf([&] { common::runStep(record, [&] { record.first = Ext(1) / record.zero; }); });
    EXPECT_EQ(errorOf([] { Ext(1) / Ext(0); }), divisionByZero);
    common::runStep(record, [] {});
    EXPECT_EQ(errorOf([] { Ext(0) / Ext(0); }), invalidOperation);
    errorOf([&] { common::runStep(record, [] { throw common::CommandError("beyond"); }); });
    EXPECT_EQ(errorOf([] { Ext(-1e4932L) * 10; }), overflow);
}

} // namespace
