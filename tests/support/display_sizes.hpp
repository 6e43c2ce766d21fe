#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <initializer_list>

namespace testsupport {

// Every series and list of a command, by its size, holds `expected` entries.
inline ::testing::AssertionResult allHold(std::initializer_list<std::size_t> sizes, std::size_t expected)
{
    for (std::size_t size : sizes) {
        if (size == expected) continue;
        auto failure = ::testing::AssertionFailure() << "series and lists hold";
        for (std::size_t each : sizes) failure << ' ' << each;
        return failure << "; expected " << expected;
    }
    return ::testing::AssertionSuccess();
}

} // namespace testsupport
