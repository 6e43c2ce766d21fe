#pragma once

#include <string>

namespace coaxrect {

// What the user types in each column of the main window; the defaults are
// the texts its fields start with.
struct CoaxEntries {
    std::string length = "15";       // Edit2
    std::string a = "1.2e-3";        // Edit3
    std::string b = "4.4e-3";        // Edit4
    std::string lambdaMin = "10e-3"; // Edit5
    std::string lambdaMax = "30";    // Edit6
};

struct RectEntries {
    std::string amplitude = "30";     // Edit7
    std::string length = "25";        // Edit8
    std::string a = "23e-3";          // Edit9
    std::string b = "10e-3";          // Edit10
    std::string lambdaMin = "23e-3";  // Edit11
    std::string lambdaMax = "45e-3";  // Edit12
    std::string sigma = "2.7e+7";     // Edit14
    std::string pulseTime = "1.2e-9"; // Edit16
};

} // namespace coaxrect
