#pragma once

// A reader of Touchstone 1.1 two-port files written apart from the writer,
// after the format's rules: "!" starts a comment anywhere on a line; the first
// "#" line holds the options, case-insensitive and in any order, defaults
// GHZ S MA R 50, later ones ignored; every data line holds 9 numbers, its
// frequency above the last. Throws std::runtime_error on a breach.

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace export_tests {

struct TouchstoneFile {
    std::vector<std::string> comments; // the text after each "!"
    std::string unit = "GHZ";
    std::string parameter = "S";
    std::string format = "MA";
    double reference = 50;
    std::vector<std::array<double, 9>> rows; // frequency in Hz, then S11 S21 S12 S22 as pairs
};

TouchstoneFile readTouchstone(std::string_view text);

} // namespace export_tests
