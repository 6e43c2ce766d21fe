#pragma once

#include <optional>
#include <string>
#include <vector>

namespace circguide {

// The entries as typed at a press, the metal as its box shows it.
struct TypedEntries {
    std::string length;    // m
    std::string radius;    // mm
    std::string amplitude; // V/m
    std::string metal;
    std::string lambdaMax; // m
    std::string lambdaMin; // m
};

// The comment lines of a sweep's Touchstone file: the program and the line,
// then the entries of the press that drew the sweep, named as on the form
// with their units; without a press, the first two only.
std::vector<std::string> touchstoneComments(const std::optional<TypedEntries>& atPress);

} // namespace circguide
