#pragma once

#include "linecalc/calc/line_entries.hpp"

#include <array>
#include <string>
#include <string_view>
#include <vector>

// The tabs' "Синтез": dimensions worked out from what a line is to do.
namespace linecalc {

// The coaxial synthesis's three lines, in the order it gives them.
inline constexpr std::array<std::string_view, 3> coaxChoiceNames{"Заданное Z0", "Наименьшие потери",
                                                                 "Наибольшая мощность"};

// A line of the coaxial tab's radius, its other radius worked out.
struct CoaxChoice {
    std::string name; // what it is chosen for
    double innerRadius; // m
    double outerRadius; // m
    double impedance;   // ohm
    CoaxSizes sizes;    // what the tab's sizes are typed as, and its text names
};

// The line of the impedance typed (ohm) that keeps the outer radius b as
// typed (outerGiven) or the inner radius a, then the lines of that radius with
// the least conductor loss and with the most power before breakdown. Throws
// EntryError for the radius kept, the filling, or an impedance that is no
// number above zero or leaves no line of doubles.
std::vector<CoaxChoice> coaxSynthesis(const CoaxEntries& entries, const TypedValue& impedance, bool outerGiven);

// A standard guide that carries the tab's band in TE10 alone, best first.
struct StandardChoice {
    std::string name;   // "WR-90 (R100)"
    // "22,86 × 10,16 мм, 8,2–12,4 ГГц; запас 25,05 % над отсечкой TE10 и 5,453 %
    // под отсечкой следующей волны", led by "вне рекомендуемой полосы: " for
    // a band beyond the guide's recommended one.
    std::string detail;
    double broadWall;   // m
    double narrowWall;  // m
};

// None for a band no standard guide carries; EntryError for a band that cannot be read.
std::vector<StandardChoice> standardGuides(const RectEntries& entries);

// Where no standard guide carries the tab's band: that, and the single-mode
// band of the standard guide nearest it. EntryError for a band that cannot be read.
std::string noStandardGuideText(const RectEntries& entries);

struct RadiusChoice {
    double smallest; // m
    double largest;  // m
};

// The radii of the circular guide with the tab's filling that carry the
// tab's band in TE11 alone within the circular guide's margins. EntryError
// for a band or filling that cannot be read, or a band no radius carries,
// which says how wide a band the margins leave and which radii carry it
// without them.
RadiusChoice singleModeRadii(const CircEntries& entries);

// The margins the radii are found within: "нижний край полосы не ниже 1,1
// отсечки TE11, верхний — не выше 0,95 отсечки TM01".
std::string radiusMarginsText();

// A choice's text: "a = 1,2 мм, b = 4,4 мм, Z0 = 77,9 Ом", or in diameters
// "d = 2,4 мм, D = 8,8 мм, Z0 = 77,9 Ом".
std::string choiceText(const CoaxChoice& choice);
std::string choiceText(const RadiusChoice& choice);

} // namespace linecalc
