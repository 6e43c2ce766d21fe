#pragma once

#include <string_view>

namespace linecalc {

// The Russian name the window shows for a handbook filling or metal of
// common/lines/materials.hpp, by its English key; the key itself for one
// without a name here.
std::string_view russianName(std::string_view key);

// The list's last choice, after the handbook's: a value typed in.
inline constexpr std::string_view otherMaterial = "Другой";

} // namespace linecalc
