#pragma once

#include <cstdlib>

// What every fuzzer asks of what it drives.
namespace fuzz_checks {

// A property that must hold: its breach is the fuzzer's finding.
inline void check(bool holds)
{
    if (!holds) std::abort();
}

// Work that may end in a refusal of the kind `Refusal` (and no other exception).
template <typename Refusal, typename Work>
void refusedOrDone(Work work)
{
    try {
        work();
    } catch (const Refusal&) {
    }
}

} // namespace fuzz_checks
