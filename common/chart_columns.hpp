#pragma once

#include <string_view>

namespace common {

// The names of the columns a sweep's points are saved under, in every
// program's files.
struct ChartColumnNames {
    std::string_view frequency;
    std::string_view amplitude;
    std::string_view phase;
};

inline constexpr ChartColumnNames chartColumns{.frequency = "Частота (Гц)", .amplitude = "K", .phase = "Фаза (рад)"};

} // namespace common
