#pragma once

// Checks shared by the tests of both columns: how many points and lines a
// press left, and which labels it set.

#include "support/recording_display.hpp"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

namespace coaxrect::testing_columns {

// Every series and list of a column holds `expected` entries.
inline testing::AssertionResult allHold(std::initializer_list<std::size_t> sizes, std::size_t expected)
{
    for (std::size_t size : sizes) {
        if (size == expected) continue;
        auto failure = testing::AssertionFailure() << "series and lists hold";
        for (std::size_t each : sizes) failure << ' ' << each;
        return failure << "; expected " << expected;
    }
    return testing::AssertionSuccess();
}

inline const std::string unchanged = "unchanged";

// Marks the labels, so that a later press shows which it set.
inline void markUnchanged(const std::vector<fakes::Caption*>& labels)
{
    for (fakes::Caption* label : labels) label->text = unchanged;
}

// The first `count` labels, in the order a press sets them, were set; the rest kept their mark.
inline testing::AssertionResult firstSet(const std::vector<fakes::Caption*>& labels, std::size_t count)
{
    for (std::size_t k = 0; k < labels.size(); ++k)
        if ((labels[k]->text != unchanged) != (k < count))
            return testing::AssertionFailure() << "label " << k << " in order " << (k < count ? "kept" : "set")
                                               << " its text; expected the first " << count << " set";
    return testing::AssertionSuccess();
}

} // namespace coaxrect::testing_columns
