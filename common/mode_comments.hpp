#pragma once

#include "common/chart_point.hpp"
#include "common/display_operations.hpp"

#include <optional>
#include <span>
#include <string>
#include <vector>

namespace common {

// The higher modes of the swept line whose cutoff lies within the band of
// the given points; none without a line or points.
std::optional<ModeCutoffs> higherModesInBand(const display::ModesUpTo& modes, std::span<const ChartPoint> points);

// The Touchstone comment lines on the higher modes of the swept line whose
// cutoff lies within the band of the file's points, for a simulator's user
// who no longer sees the chart: "Высшие типы волн в полосе:", then one line
// a mode, "TE11 fкр 17537610798.6694 Гц", with "." as the file's numbers
// have it; or "Высших типов волн в полосе нет". None without a line or points.
// No " = " in them: readers such as scikit-rf take "name = value" comments
// for variables, one value a name, and would keep only the last mode.
std::vector<std::string> higherModeComments(const display::ModesUpTo& modes, std::span<const ChartPoint> points);

} // namespace common
