#pragma once

#include <array>
#include <string_view>

namespace circguide {

// The items of the wall metal box, in its order: the sweep reads the index
// of the one chosen.
inline constexpr std::array<std::string_view, 3> wallMetals = {"Медь", "Латунь ", "Серебро"};

} // namespace circguide
