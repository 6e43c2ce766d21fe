#pragma once

#include "common/checked.hpp"

#include <cfenv>

namespace common {

namespace detail {

inline constexpr int faultFlags = FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW;

// The long double arithmetic's own flags are in the x87 status word, whose bits
// glibc's FE_ constants are. The clobber keeps the read after the step's stores.
inline bool faultFlagged()
{
    unsigned short status;
    asm volatile("fnstsw %0" : "=am"(status) : : "memory");
    return (status & faultFlags) != 0;
}
inline void clearFaultFlags() { std::feclearexcept(faultFlags); }

class PlainArithmetic {
public:
    PlainArithmetic() { checkEachOperation = false; }
    ~PlainArithmetic() { checkEachOperation = true; }
    PlainArithmetic(const PlainArithmetic&) = delete;
    PlainArithmetic& operator=(const PlainArithmetic&) = delete;
};

// Whether the step ran to its end in plain arithmetic without a fault. An
// exception after a fault counts as the fault: checked, the fault comes first.
template <class Step>
bool ranPlainWithoutFault(Step& step)
{
    const PlainArithmetic plain;
    try {
        step();
    } catch (const FloatError&) {
        return false;
    } catch (...) {
        if (faultFlagged()) return false;
        throw;
    }
    return !faultFlagged();
}

} // namespace detail

// Runs one step of a calculation on its record at the cost of plain long double.
//
// The step's additions, subtractions, multiplications and divisions are not
// checked one by one: the x87 exception flags they raise are read once, at the
// end. Sticky flags tell that a fault happened, not which came first, so on any
// fault the record goes back to how the step found it and the step runs again
// checked at every operation. It then stops at the same failing operation, with
// the same error and the same fields written, as if it had been checked from
// the start: both runs do the same long double operations in the same order.
// Square roots, logarithms, exponentials, cuts and stores stay checked in the
// plain run; their error, too, only sends the step to be run again.
//
// The step changes nothing but the record.
template <class Record, class Step>
void runStep(Record& record, Step step)
{
    if (detail::faultFlagged()) detail::clearFaultFlags(); // left by code outside a step
    const Record before = record;
    if (detail::ranPlainWithoutFault(step)) return;
    detail::clearFaultFlags();
    record = before;
    step();
}

} // namespace common
