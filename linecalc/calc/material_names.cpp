#include "linecalc/calc/material_names.hpp"

#include <algorithm>
#include <array>
#include <utility>

namespace linecalc {

std::string_view russianName(std::string_view key)
{
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 17> names{{
        {"vacuum", "Вакуум"},
        {"air", "Воздух"},
        {"ptfe", "Фторопласт-4 (PTFE)"},
        {"polyethylene", "Полиэтилен"},
        {"polystyrene", "Полистирол"},
        {"rexolite", "Рексолит"},
        {"fused quartz", "Кварц плавленый"},
        {"beryllia", "Керамика BeO"},
        {"alumina", "Поликор (Al₂O₃)"},
        {"silver", "Серебро"},
        {"copper", "Медь"},
        {"gold", "Золото"},
        {"aluminium", "Алюминий"},
        {"brass", "Латунь"},
        {"bronze", "Бронза"},
        {"nickel", "Никель"},
        {"stainless steel", "Нержавеющая сталь"},
    }};
    const auto found = std::ranges::find(names, key, &std::pair<std::string_view, std::string_view>::first);
    return found == names.end() ? key : found->second;
}

} // namespace linecalc
