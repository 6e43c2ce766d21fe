/*
 * Checks the two readers that turn typed text into an extended-precision number, and the later
 * step that stores such a number as a double. Text outside a reader's rules raises ConversionError
 * with the whole entry quoted, while a value too large for its target can raise FloatError, on
 * storing or, for readCoaxNumber, already on reading. The readers differ in their rules for
 * blanks, separators, bare exponents and extreme powers, so each has its own tables. Tests that
 * change the process-wide separator or the C locale use fixtures that restore it.
 */
#include "common/number_entry.hpp"

#include "common/decimal_separator.hpp"
#include "common/number_display.hpp"

#include <gtest/gtest.h>

#include <bit>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace {

using common::ConversionError;
using common::FloatError;
using common::FloatFault;
using common::Stored;

constexpr long double inf = std::numeric_limits<long double>::infinity();
constexpr double doubleMax = std::numeric_limits<double>::max();

// Builds digit strings far longer than a long double can hold, which shows that the length of the
// text alone neither overflows nor loses digits.
std::string zeros(std::size_t count) { return std::string(count, '0'); }

// 1 + 2^-64 written out in full: exactly halfway between 1 and the next
// extended value, so correct rounding (ties to even) gives 1 and anything
// beyond it gives 1 + 2^-63.
const std::string halfwayAboveOne = "1." + zeros(19) + "542101086242752217003726400434970855712890625";

// The expected value is a long double, so fractions in the tables carry the L suffix: 0.03 without
// it would first be rounded to double and differ from the extended result.
struct Accepted {
    std::string text;
    long double value;
};

// The message is compared in full, including blanks and control characters from the entry.
struct Rejected {
    std::string text;
    std::string message;
};

// What a stored field holds after the entry's value is assigned to it;
// nullopt where storing overflows.
struct StoredCase {
    std::string text;
    std::optional<double> stored;
};

// Negative zero compares equal to zero, so the sign bit is checked separately; without that,
// \"-0\" read as 0 would pass.
void expectValue(long double actual, long double expected)
{
    EXPECT_EQ(actual, expected);
    EXPECT_EQ(std::signbit(actual), std::signbit(expected));
}

// Reading and storing are separate steps: the value arrives already read, and assigning it to the
// field is what rounds it to double or overflows.
void expectStored(common::Ext value, std::optional<double> expected)
{
    Stored field;
    if (!expected) {
        // Reaching the line after the assignment means nothing was thrown, which must be reported
        // as a failure or the case would pass unnoticed.
        try {
            field = value;
            ADD_FAILURE() << "storing did not overflow";
        } catch (const FloatError& e) {
            EXPECT_EQ(e.fault(), FloatFault::overflow);
            EXPECT_STREQ(e.what(), "Floating point overflow");
        }
        // Leaves before the assignment below, which would throw again outside the try block.
        return;
    }
    field = value;
    EXPECT_EQ(field.value(), *expected);
}

// Takes the reader as a callable with the text as its one argument, so both readers can share the
// check.
template <class Read>
void expectConversionError(Read read, const Rejected& c)
{
    // An exception of another type, such as FloatError, is not caught here and fails the test
    // through the framework.
    try {
        const long double value = read(c.text).value();
        ADD_FAILURE() << "read as " << value;
    } catch (const ConversionError& e) {
        EXPECT_EQ(e.what(), c.message);
    }
}

// ---- circguide ------------------------------------------------------------

struct CircAccepted : Accepted {
    // The separator passed to the reader, independent of the process-wide setting.
    char separator;
};

struct CircRejected : Rejected {
    char separator;
};

TEST(ReadCircNumber, AcceptsEveryFormOfTheRules)
{
    // Long entries test that digits and exponent are combined before the range is judged. In the
    // entry with 5000 zeros after the comma, the digit 1 stands in decimal place 5001, so the
    // exponent 5001 brings it back to exactly 1. A huge negative exponent gives a zero that keeps
    // its sign, and a zero mantissa stays zero under a huge positive one.
    const std::vector<CircAccepted> cases = {
        // blanks and signs
        {{"5", 5}, '.'},
        {{"   5", 5}, '.'},
        {{"5   ", 5}, '.'},
        {{"  -2.5  ", -2.5L}, '.'},
        {{"+7", 7}, '.'},
        {{"-0", -0.0L}, '.'},
        // the separator alone or at either end
        {{".", 0}, '.'},
        {{"-.", -0.0L}, '.'},
        {{"5.", 5}, '.'},
        {{".5", 0.5L}, '.'},
        {{"0.03", 0.03L}, '.'},
        {{"0,03", 0.03L}, ','},
        {{",", 0}, ','},
        {{"5,", 5}, ','},
        {{",5", 0.5L}, ','},
        {{" -1,5e2 ", -150}, ','},
        // exponent forms, digits optional
        {{"1e", 1}, '.'},
        {{"1e+", 1}, '.'},
        {{"1E-", 1}, '.'},
        {{"1e ", 1}, '.'},
        {{"1E3", 1000}, '.'},
        {{"-2.5E+7", -2.5e7L}, '.'},
        {{"1.2e-3", 1.2e-3L}, '.'},
        {{"1e" + zeros(30) + "3", 1000}, '.'},
        // long digit strings, correctly rounded
        {{zeros(30) + "1.5", 1.5L}, '.'},
        {{"3.14159265358979323846264338327950288", 3.14159265358979323846264338327950288L}, '.'},
        {{halfwayAboveOne, 1}, '.'},
        {{halfwayAboveOne + "1", 1 + 0x1p-63L}, '.'},
        // a long mantissa brought back by a large exponent
        {{"1" + zeros(5000) + "e-5000", 1}, '.'},
        {{"0," + zeros(5000) + "1e5001", 1}, ','},
        // beyond the double range but within extended
        {{"1e4000", 1e4000L}, '.'},
        {{"-1,1e4932", -1.1e4932L}, ','},
        // underflow is silent
        {{"1e-4940", 1e-4940L}, '.'},
        {{"1e-5000", 0}, '.'},
        {{"-1e-99999999999999999999", -0.0L}, '.'},
        {{"0e99999999999999999999", 0}, '.'},
    };
    for (const CircAccepted& c : cases) {
        // Quotes the entry in the trace so that leading and trailing blanks show in a failure.
        SCOPED_TRACE("'" + c.text + "' with '" + c.separator + "'");
        expectValue(common::readCircNumber(c.text, c.separator).value(), c.value);
    }
}

TEST(ReadCircNumber, RejectsTextOutsideTheRulesQuotingItWhole)
{
    // Blanks are accepted around the number but not after the sign or between digits, and tabs and
    // line ends do not count as blanks. Values beyond the extended range are reported here as
    // invalid text, where readCoaxNumber raises an overflow or gives infinity.
    const std::vector<CircRejected> cases = {
        {{"", "'' is not a valid floating point value"}, '.'},
        {{"   ", "'   ' is not a valid floating point value"}, '.'},
        {{"+", "'+' is not a valid floating point value"}, '.'},
        {{"-", "'-' is not a valid floating point value"}, ','},
        {{"- 5", "'- 5' is not a valid floating point value"}, '.'},
        {{"+-5", "'+-5' is not a valid floating point value"}, '.'},
        {{"e5", "'e5' is not a valid floating point value"}, '.'},
        {{"1e+-5", "'1e+-5' is not a valid floating point value"}, '.'},
        {{"1e5.5", "'1e5.5' is not a valid floating point value"}, '.'},
        {{"1..5", "'1..5' is not a valid floating point value"}, '.'},
        // only the given separator
        {{" 1,5 ", "' 1,5 ' is not a valid floating point value"}, '.'},
        {{"1.5", "'1.5' is not a valid floating point value"}, ','},
        // no thousands separators
        {{"1,000", "'1,000' is not a valid floating point value"}, '.'},
        {{"1 000", "'1 000' is not a valid floating point value"}, ','},
        {{"1.000,5", "'1.000,5' is not a valid floating point value"}, ','},
        // nothing else may follow or lead
        {{"12x", "'12x' is not a valid floating point value"}, '.'},
        {{"1e5 x", "'1e5 x' is not a valid floating point value"}, '.'},
        {{"\t5", "'\t5' is not a valid floating point value"}, '.'},
        {{"5\n", "'5\n' is not a valid floating point value"}, '.'},
        {{"0x10", "'0x10' is not a valid floating point value"}, '.'},
        {{"inf", "'inf' is not a valid floating point value"}, '.'},
        {{"nan", "'nan' is not a valid floating point value"}, '.'},
        // beyond the extended range
        {{"1e99999999999999999999", "'1e99999999999999999999' is not a valid floating point value"}, '.'},
        {{"1.2e4932", "'1.2e4932' is not a valid floating point value"}, '.'},
        {{" -1e5000 ", "' -1e5000 ' is not a valid floating point value"}, '.'},
    };
    for (const CircRejected& c : cases) {
        SCOPED_TRACE("'" + c.text + "' with '" + c.separator + "'");
        // Binds the separator, since expectConversionError passes the text alone.
        expectConversionError([&c](std::string_view text) { return common::readCircNumber(text, c.separator); }, c);
    }
}

TEST(ReadCircNumber, StoredValueRoundsToDoubleAndOverflowsBeyondIt)
{
    // 1e4000 is a good entry for the reader and fails only when stored. Values too small for a
    // double become zero without an error.
    const std::vector<StoredCase> cases = {
        {"1e4000", std::nullopt},
        {"-1e309", std::nullopt},
        {"1.797693134862316e308", std::nullopt}, // past the midpoint above the largest double
        {"1.7976931348623157e308", doubleMax},
        {"4.9406564584124654e-324", std::numeric_limits<double>::denorm_min()},
        {"2e-324", 0.0}, // under half the smallest subnormal
        {"1e-400", 0.0},
    };
    for (const StoredCase& c : cases) {
        SCOPED_TRACE(c.text);
        expectStored(common::readCircNumber(c.text, '.'), c.stored);
    }
}

// The separator is process-wide, so it is saved when the fixture is built and restored when it is
// destroyed, even if an expectation fails.
class ProcessWideSeparator : public ::testing::Test {
protected:
    ~ProcessWideSeparator() override { common::setDecimalSeparator(saved_); }

private:
    char saved_ = common::decimalSeparator();
};

TEST_F(ProcessWideSeparator, FollowsTheCurrentSetting)
{
    // With no separator argument the reader looks up the setting at each call, so a change takes
    // effect at once and the previous separator is then refused.
    common::setDecimalSeparator(',');
    EXPECT_EQ(common::readCircNumber("2,5").value(), 2.5L);
    EXPECT_THROW(common::readCircNumber("2.5"), ConversionError);
    common::setDecimalSeparator('.');
    EXPECT_EQ(common::readCircNumber("2.5").value(), 2.5L);
    EXPECT_THROW(common::readCircNumber("2,5"), ConversionError);
}

// The window library sets the C locale from the environment; a comma locale
// must not change how either entry reads.
class CommaLocale : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The first locale that is installed is used; setlocale returns null for one that is not
        // and leaves the current locale alone.
        for (const char* name : {"ru_RU.UTF-8", "de_DE.UTF-8", "fr_FR.UTF-8"}) {
            if (std::setlocale(LC_NUMERIC, name)) return;
        }
        // Without a comma locale the test would prove nothing, so it is skipped rather than
        // passed.
        GTEST_SKIP() << "no locale with a decimal comma installed";
    }
    void TearDown() override { std::setlocale(LC_NUMERIC, saved_.c_str()); }

private:
    // Called with a null name, setlocale only queries. The text is copied because a later
    // setlocale call may overwrite the returned string. This happens at construction, before SetUp
    // changes the locale.
    std::string saved_ = std::setlocale(LC_NUMERIC, nullptr);
};

TEST_F(CommaLocale, LeavesBothEntriesAlone)
{
    EXPECT_EQ(common::readCircNumber("0.5", '.').value(), 0.5L);
    EXPECT_EQ(common::readCircNumber("0,5", ',').value(), 0.5L);
    EXPECT_EQ(common::readCoaxNumber("0.5").value(), 0.5L);
    EXPECT_THROW(common::readCoaxNumber("0,5"), ConversionError);
}

// Every number the display shows reads back, once stored, as a double shown
// with the same text.
TEST(ReadCircNumber, ReadsBackWhatTheDisplayShows)
{
    // A value whose 15-digit text lies beyond the largest double cannot be stored.
    constexpr double largestShown = 1.79769313486231e308;
    // The fixed seed gives the same values on each run, so a failure can be repeated.
    std::mt19937_64 random(20240611);
    for (int i = 0; i < 100000; ++i) {
        std::uint64_t bits = random();
        // The mask keeps the sign and the 52 fraction bits and clears the exponent. Random bits
        // alone would give a subnormal about once in 2000 draws.
        if (i % 10 == 0) bits &= 0x800F'FFFF'FFFF'FFFFu; // subnormals
        const double value = std::bit_cast<double>(bits);
        // Random bits can also form infinities and NaN, whose display text is not an entry the
        // reader accepts.
        if (!std::isfinite(value) || std::fabs(value) > largestShown) continue;
        for (const char separator : {'.', ','}) {
            const std::string text = common::formatNumber(value, separator);
            const Stored stored = common::readCircNumber(text, separator);
            // Texts are compared, not doubles: 15 digits do not tell all neighbouring doubles
            // apart, so the stored value may differ from the original. ASSERT ends the test at the
            // first mismatch instead of flooding the output.
            ASSERT_EQ(common::formatNumber(stored.value(), separator), text) << "from " << value;
        }
    }
}

// ---- coaxrect -------------------------------------------------------------

TEST(ReadCoaxNumber, AcceptsEveryFormOfTheRules)
{
    // What decides is the power left after subtracting the digits behind the point: 1.0e5121 has
    // power 5120 and gives infinity, while 1 in decimal place 201 with e5120 has power 4919 and
    // gives 1e4919. At -5120 and below the result is zero even when the mantissa would make up for
    // it: 1 with 200 zeros and e-5119 gives 1e-4919, but with e-5120 gives 0.
    const std::vector<Accepted> cases = {
        // blanks, signs, full stop
        {"5", 5},
        {"   5", 5},
        {"-2.5", -2.5L},
        {"+7", 7},
        {"-0", -0.0L},
        {"5.", 5},
        {".5", 0.5L},
        {"0.03", 0.03L},
        // exponent forms
        {"1E3", 1000},
        {"1e+3", 1000},
        {"1e-3", 1e-3L},
        {"-2.5E+7", -2.5e7L},
        {"1.2e-3", 1.2e-3L},
        // correctly rounded
        {"3.14159265358979323846264338327950288", 3.14159265358979323846264338327950288L},
        {halfwayAboveOne, 1},
        {halfwayAboveOne + "1", 1 + 0x1p-63L},
        // the power of ten is the exponent less the digits after the point
        {"1e5120", inf},
        {"-1e5120", -inf},
        {"10e5120", inf},
        {"1.0e5121", inf},
        {"1e99999999999999999999", inf},
        {"0." + zeros(200) + "1e5120", 1e4919L},
        {"1e-5119", 0}, // scaled, underflows silently
        {"1.0e-5119", 0},
        {"1e-5120", 0},
        {"-1e-5120", -0.0L},
        {"1" + zeros(200) + "e-5119", 1e-4919L},
        {"1" + zeros(200) + "e-5120", 0},
        // zero stays zero at any power
        {"0e5120", 0},
        {"-0e99999", -0.0L},
        {"0.000e-99999999999999999999", 0},
        // beyond double, within extended; tiny
        {"1e4932", 1e4932L},
        {"1e-4940", 1e-4940L},
    };
    for (const Accepted& c : cases) {
        SCOPED_TRACE(c.text);
        expectValue(common::readCoaxNumber(c.text).value(), c.value);
    }
}

TEST(ReadCoaxNumber, RejectsTextOutsideTheRulesQuotingItWhole)
{
    // Stricter than readCircNumber, which accepts a lone separator, an exponent without digits and
    // trailing blanks.
    const std::vector<Rejected> cases = {
        {"", "'' is not a valid floating point value"},
        {"   ", "'   ' is not a valid floating point value"},
        {"+", "'+' is not a valid floating point value"},
        {"-", "'-' is not a valid floating point value"},
        // a point without a digit
        {".", "'.' is not a valid floating point value"},
        {"+.", "'+.' is not a valid floating point value"},
        {".e5", "'.e5' is not a valid floating point value"},
        {"e5", "'e5' is not a valid floating point value"},
        // an exponent needs a digit
        {"2.5e", "'2.5e' is not a valid floating point value"},
        {"1e+", "'1e+' is not a valid floating point value"},
        {"1E-", "'1E-' is not a valid floating point value"},
        // nothing may follow, not even a blank
        {"-3 ", "'-3 ' is not a valid floating point value"},
        {" 5 ", "' 5 ' is not a valid floating point value"},
        {"1e5 ", "'1e5 ' is not a valid floating point value"},
        {"12x", "'12x' is not a valid floating point value"},
        {"1,5", "'1,5' is not a valid floating point value"},
        {"1,000", "'1,000' is not a valid floating point value"},
        {"1 000", "'1 000' is not a valid floating point value"},
        {"1..5", "'1..5' is not a valid floating point value"},
        {"5.5.", "'5.5.' is not a valid floating point value"},
        {"--1", "'--1' is not a valid floating point value"},
        {"\t1", "'\t1' is not a valid floating point value"},
        {"0x1", "'0x1' is not a valid floating point value"},
        {"inf", "'inf' is not a valid floating point value"},
    };
    for (const Rejected& c : cases) {
        SCOPED_TRACE("'" + c.text + "'");
        expectConversionError(common::readCoaxNumber, c);
    }
}

TEST(ReadCoaxNumber, OverflowsBeyondTheExtendedRangeBelowTheSaturatingPower)
{
    // Each entry has a power below 5120, so it is scaled and then overflows instead of becoming
    // infinite: 1.0e5120 and 0.1e5120 both have power 5119. The last has a power of just 4930, but
    // its 200 zeros bring the value to 1e5130.
    const std::vector<std::string> cases = {
        "1e5119",
        "10e5119",
        "1.0e5120",
        "0.1e5120",
        "1.2e4932",
        "-1e5000",
        "1" + zeros(200) + "e4930",
    };
    for (const std::string& text : cases) {
        SCOPED_TRACE(text);
        // A ConversionError would escape this handler and fail the test, so overflow is kept apart
        // from invalid text.
        try {
            const long double value = common::readCoaxNumber(text).value();
            ADD_FAILURE() << "read as " << value;
        } catch (const FloatError& e) {
            EXPECT_EQ(e.fault(), FloatFault::overflow);
            EXPECT_STREQ(e.what(), "Floating point overflow");
        }
    }
}

TEST(ReadCoaxNumber, StoredValueRoundsToDoubleAndOverflowsBeyondIt)
{
    // Overflow on storing concerns finite values: 1e4932 is finite in extended precision and
    // throws, while 1e5120 was read as infinity and is stored as such.
    const std::vector<StoredCase> cases = {
        {"1e4932", std::nullopt},
        {"1.797693134862316e308", std::nullopt},
        {"1.7976931348623157e308", doubleMax},
        {"1e5120", std::numeric_limits<double>::infinity()}, // already infinite: no overflow
        {"2e-324", 0.0},
    };
    for (const StoredCase& c : cases) {
        SCOPED_TRACE(c.text);
        expectStored(common::readCoaxNumber(c.text), c.stored);
    }
}

} // namespace
