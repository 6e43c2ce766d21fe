/*
 * Exercises the checked arithmetic of Ext and Stored: which steps must throw, with what message,
 * and which must quietly give a value. Steps are passed as callables to errorOf, and its text is
 * compared with the one expected, an empty text standing for no error. Expressions run in extended
 * precision and are rounded to double on entering a Stored, so a result can overflow at either
 * stage. The expected numbers rest on a long double with a 64-bit significand and the x87 exponent
 * range.
 */
#include "common/checked.hpp"

#include "support/command_error.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace {

using common::Ext;
using common::Stored;

// The three messages are compared word for word, so a change of wording in the checked types must
// be made here too.
constexpr const char* invalidOperation = "Invalid floating point operation";
constexpr const char* divisionByZero = "Floating point division by zero";
constexpr const char* overflow = "Floating point overflow";

const long double inf = std::numeric_limits<long double>::infinity();
const long double extMax = std::numeric_limits<long double>::max();
const long double extMinNormal = std::numeric_limits<long double>::min();
// This is 2^-16445, and extMinNormal is 2^-16382; the 63 binary places between them are the
// subnormal range.
const long double extMinSubnormal = std::numeric_limits<long double>::denorm_min();
const double doubleMax = std::numeric_limits<double>::max();
const double doubleMinNormal = std::numeric_limits<double>::min();
// One more than the largest int64_t. Both 2^63 and 2^63 - 1 are exact in a 64-bit significand, so
// the truncation cases can sit right at the limit.
const long double twoTo63 = std::ldexp(1.0L, 63);

using testsupport::errorOf;

struct FaultCase {
    std::string name;
    // The result is dropped, so the throw has to come from the step itself and not from reading
    // its value later.
    std::function<void()> operation;
    std::string message;
};

class ThrowingStep : public testing::TestWithParam<FaultCase> {};

// Comparing the message, not just the fact of a throw, keeps the kinds of fault apart: 0 / 0 is an
// invalid operation, while 1 / 0 is a division by zero.
TEST_P(ThrowingStep, ThrowsItsMessage) { EXPECT_EQ(errorOf(GetParam().operation), GetParam().message); }

// Truncation refuses -2^63 although int64_t can hold it: the accepted range is symmetric, and its
// ends, 2^63 - 1 and 1 - 2^63, are tried in CheckedLimits. The square root of the tiniest negative
// number is refused as well, but that of -0.0 passes there.
INSTANTIATE_TEST_SUITE_P(
    CheckedInvalidOperation, ThrowingStep,
    testing::Values(FaultCase{"zeroOverZero", [] { Ext(0) / Ext(0); }, invalidOperation},
                    FaultCase{"infOverInf", [] { Ext(inf) / Ext(-inf); }, invalidOperation},
                    FaultCase{"infMinusInf", [] { Ext(inf) - Ext(inf); }, invalidOperation},
                    FaultCase{"infPlusMinusInf", [] { Ext(inf) + Ext(-inf); }, invalidOperation},
                    FaultCase{"infTimesZero", [] { Ext(inf) * Ext(0); }, invalidOperation},
                    FaultCase{"sqrtOfNegative", [] { common::sqrt(Ext(-4)); }, invalidOperation},
                    FaultCase{"sqrtOfTinyNegative", [] { common::sqrt(Ext(-extMinSubnormal)); }, invalidOperation},
                    FaultCase{"sqrtOfMinusInf", [] { common::sqrt(Ext(-inf)); }, invalidOperation},
                    FaultCase{"lnOfNegative", [] { common::ln(Ext(-1)); }, invalidOperation},
                    FaultCase{"truncTwoTo63", [] { common::truncToInt64(Ext(twoTo63)); }, invalidOperation},
                    FaultCase{"truncMinusTwoTo63", [] { common::truncToInt64(Ext(-twoTo63)); }, invalidOperation},
                    FaultCase{"truncHuge", [] { common::truncToInt64(Ext(1e300)); }, invalidOperation},
                    FaultCase{"truncInf", [] { common::truncToInt64(Ext(-inf)); }, invalidOperation}),
    [](const auto& info) { return info.param.name; });

// The dividend must be finite and not zero for this message: 0 / 0 is invalid, and infinity / 0
// gives infinity without error. The logarithm has its pole at zero, so ln of either zero belongs
// here, while ln(-1) is an invalid operation.
INSTANTIATE_TEST_SUITE_P(
    CheckedDivisionByZero, ThrowingStep,
    testing::Values(FaultCase{"oneOverZero", [] { Ext(1) / Ext(0); }, divisionByZero},
                    FaultCase{"negativeOverZero", [] { Ext(-2.5) / Ext(0); }, divisionByZero},
                    FaultCase{"oneOverNegativeZero", [] { Ext(1) / Ext(-0.0); }, divisionByZero},
                    FaultCase{"subnormalOverZero", [] { Ext(extMinSubnormal) / Ext(0); }, divisionByZero},
                    FaultCase{"lnOfZero", [] { common::ln(Ext(0)); }, divisionByZero},
                    FaultCase{"lnOfNegativeZero", [] { common::ln(Ext(-0.0)); }, divisionByZero}),
    [](const auto& info) { return info.param.name; });

// DBL_MAX is 2^1024 - 2^971 with an odd significand, so DBL_MAX + 2^970 lies
// halfway to 2^1024 and rounds to even, which is beyond the double range.
INSTANTIATE_TEST_SUITE_P(
    CheckedOverflow, ThrowingStep,
    testing::Values(FaultCase{"expOfLarge", [] { common::exp(Ext(20000)); }, overflow},
                    FaultCase{"expJustBeyondRange", [] { common::exp(Ext(11357)); }, overflow},
                    FaultCase{"productBeyondRange", [] { Ext(extMax) * Ext(2); }, overflow},
                    FaultCase{"sumBeyondRange", [] { Ext(extMax) + Ext(extMax); }, overflow},
                    FaultCase{"differenceBeyondRange", [] { Ext(-extMax) - Ext(extMax); }, overflow},
                    FaultCase{"quotientBeyondRange", [] { Ext(extMax) / Ext(0.5); }, overflow},
                    FaultCase{"constructStoredBeyondDouble", [] { Stored s(Ext(1e308) * 10); }, overflow},
                    FaultCase{"assignStoredBeyondDouble",
                              [] {
                                  Stored s;
                                  // The target is declared first so that assignment is tried and
                                  // not construction. Twice -DBL_MAX is an ordinary extended
                                  // value, so the fault arises only as it is stored.
                                  s = Ext(-doubleMax) * 2;
                              },
                              overflow},
                    FaultCase{"assignLongDoubleBeyondDouble",
                              [] {
                                  Stored s;
                                  // A bare long double, with no Ext around it, must be checked
                                  // too. The literal itself is finite, since the extended range
                                  // reaches about 1e4932.
                                  s = 1e400L;
                              },
                              overflow},
                    FaultCase{"toDoubleBeyondDouble", [] { Ext(-1e309L).toDouble(); }, overflow},
                    FaultCase{"toDoubleHalfwayAboveDoubleMax",
                              [] { Ext(doubleMax + std::ldexp(1.0L, 970)).toDouble(); }, overflow}),
    [](const auto& info) { return info.param.name; });

struct SilentCase {
    std::string name;
    // Each operation unwraps or casts its result to long double, which lets Ext, Stored and
    // int64_t results share one table without further rounding.
    std::function<long double()> operation;
    long double expected;
};

class SilentStep : public testing::TestWithParam<SilentCase> {};

TEST_P(SilentStep, GivesItsValueWithoutError)
{
    // It stays 0 if the step throws, which is also what several underflow cases expect; the check
    // of the error text is what tells the two apart.
    long double result = 0;
    EXPECT_EQ(errorOf([&] { result = GetParam().operation(); }), "");
    // The comparison is exact, but -0.0 equals 0.0, so the sign of a zero result is not tested.
    EXPECT_EQ(result, GetParam().expected);
}

// An infinity already among the operands is no overflow and passes through; the overflow cases
// above all start from finite operands. Only combinations with no defined value, such as infinity
// minus infinity, are faults.
INSTANTIATE_TEST_SUITE_P(
    CheckedInfinities, SilentStep,
    testing::Values(SilentCase{"infPlusOne", [] { return (Ext(inf) + 1).value(); }, inf},
                    SilentCase{"minusInfMinusOne", [] { return (Ext(-inf) - 1).value(); }, -inf},
                    SilentCase{"infTimesTwo", [] { return (Ext(inf) * 2).value(); }, inf},
                    SilentCase{"infOverZero", [] { return (Ext(inf) / Ext(0)).value(); }, inf},
                    SilentCase{"oneOverInf", [] { return (Ext(1) / Ext(inf)).value(); }, 0.0L},
                    SilentCase{"expOfMinusInf", [] { return common::exp(Ext(-inf)).value(); }, 0.0L}),
    [](const auto& info) { return info.param.name; });

// Underflow raises no error, neither in the extended step nor in the store. The subnormal results
// are exact: 2^-16382 / 4 is 2^-16384, and as a double 2^-1022 / 4 is 2^-1024.
INSTANTIATE_TEST_SUITE_P(
    CheckedUnderflow, SilentStep,
    testing::Values(
        SilentCase{"expOfLargeNegative", [] { return common::exp(Ext(-20000)).value(); }, 0.0L},
        SilentCase{"extendedSubnormal", [] { return (Ext(extMinNormal) / 4).value(); }, std::ldexp(1.0L, -16384)},
        // Half the smallest subnormal is a tie that rounds to the even neighbour, 0.
        SilentCase{"extendedToZero", [] { return (Ext(extMinSubnormal) / 2).value(); }, 0.0L},
        SilentCase{"extendedProductToZero", [] { return (Ext(extMinNormal) * Ext(extMinNormal)).value(); }, 0.0L},
        SilentCase{"storedSubnormal", [] { return Stored(Ext(doubleMinNormal) / 4).value(); },
                   std::ldexp(1.0L, -1024)},
        // 2^-2044 is a normal extended value, far below the smallest double (2^-1074).
        SilentCase{"storedToZero", [] { return Stored(Ext(doubleMinNormal) * Ext(doubleMinNormal)).value(); }, 0.0L}),
    [](const auto& info) { return info.param.name; });

// These are the nearest neighbours of the faults above, so that a limit moved by one step shows up
// on one side or the other. The integers next to 2^63 need 63 bits and come back from int64_t
// unchanged.
INSTANTIATE_TEST_SUITE_P(
    CheckedLimits, SilentStep,
    testing::Values(
        SilentCase{"sqrtOfNegativeZero", [] { return common::sqrt(Ext(-0.0)).value(); }, 0.0L},
        // Below the halfway point DBL_MAX + 2^970, so the store rounds down.
        SilentCase{"storedJustAboveDoubleMax",
                   [] { return Stored(Ext(doubleMax + std::ldexp(1.0L, 969))).value(); }, doubleMax},
        SilentCase{"truncJustBelowTwoTo63",
                   [] { return static_cast<long double>(common::truncToInt64(Ext(twoTo63 - 1))); }, twoTo63 - 1},
        SilentCase{"truncJustAboveMinusTwoTo63",
                   [] { return static_cast<long double>(common::truncToInt64(Ext(1 - twoTo63))); }, 1 - twoTo63},
        SilentCase{"truncTowardZero",
                   [] { return static_cast<long double>(common::truncToInt64(Ext(-2.9))); }, -2.0L}),
    [](const auto& info) { return info.param.name; });

TEST(CheckedStore, AFailedStepLeavesItsTargetUnchanged)
{
    struct Step {
        std::string name;
        // Takes the target by reference, so that the same object can be read after the throw.
        std::function<void(Stored&)> assign;
    };
    // The two rows fail at different moments: the first throws before the assignment begins, the
    // second within it. The second passes only if the store checks the rounded value before the
    // target changes.
    const std::vector<Step> steps = {
        {"expression fails", [](Stored& s) { s = Ext(s) / Ext(0); }},
        // 2.5e600 is a fine extended value; only its rounding to double fails.
        {"store overflows", [](Stored& s) { s = Ext(s) * 1e300 * 1e300; }},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        // A fresh target for each step, with a value that double holds exactly, so that the
        // comparison below can be exact.
        Stored field = 2.5;
        // Any error will do here, since the messages are covered by ThrowingStep; what counts is
        // that the step did fail.
        EXPECT_NE(errorOf([&] { step.assign(field); }), "");
        EXPECT_EQ(field.value(), 2.5);
    }
}

TEST(CheckedPrecision, IntermediatesHaveTheExtendedRange)
{
    // 1e308 * 10 is beyond the double range; as extended both steps are exact.
    const Stored field = Ext(1e308) * 10 / 10;
    EXPECT_EQ(field.value(), 1e308);
}

TEST(CheckedPrecision, IntermediatesHaveA64BitSignificand)
{
    // 2^-63 is the gap between 1 and the next value with 64 significant bits. In double, with 53,
    // the sum would fall back to 1.
    EXPECT_GT((Ext(1) + std::ldexp(1.0L, -63)).value(), 1.0L);
    // 1 + 2^-64 is halfway between 1 and its successor: ties go to the even 1.
    EXPECT_EQ((Ext(1) + std::ldexp(1.0L, -64)).value(), 1.0L);
}

TEST(CheckedPrecision, RoundsToDoubleOnlyWhenStored)
{
    const long double tiny = std::ldexp(1.0L, -60); // below half a double ulp of 1 (2^-53)
    Stored field = 1.0;
    // The sum 1 + 2^-60 needs 61 significant bits, so it is exact in an Ext and taking 1 away
    // gives tiny back whole. Had the sum been rounded to double, the difference would be 0.
    const Ext sum = field + tiny;
    EXPECT_EQ((sum - 1).value(), tiny);

    field = sum;
    EXPECT_EQ(field.value(), 1.0);
    EXPECT_EQ((field - 1).value(), 0.0L); // later steps read the rounded value
}

TEST(CheckedErrors, NoErrorStateSurvivesAFailure)
{
    EXPECT_EQ(errorOf([] { Ext(0) / Ext(0); }), invalidOperation);
    // The order matters: the sound division has to follow the failed one. Were a floating-point
    // exception flag left set and read again here, 6 / 3 would be reported as a fault instead of
    // giving 2.
    EXPECT_EQ((Ext(6) / Ext(3)).value(), 2.0L);
}

} // namespace
