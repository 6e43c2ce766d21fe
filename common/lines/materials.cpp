#include "common/lines/materials.hpp"

#include <algorithm>
#include <array>
#include <string>
#include <utility>

namespace common::lines {

namespace {

// eps_r and tan delta at 10 GHz: Pozar, Microwave Engineering, 4th ed.,
// Appendix G (dielectric constants and loss tangents), which takes most of
// them from von Hippel, Dielectric Materials and Applications; Rexolite 1422
// from its maker's data sheet (C-Lec Plastics: 2.53 from 1 MHz to 500 GHz,
// dissipation factor 0.00066 at 10 GHz), where Pozar gives cross-linked
// polystyrene in general; alumina of 99.5 % purity, what line spacers and
// substrates are made of, 9.8 / 0.0001 (Microwaves101, hard substrate
// materials; Pozar's 9.5 to 10.0 / 0.0003 spans purities). Air is taken
// as vacuum, as line handbooks take an air-filled line: dry air at sea level
// has 1.0006 (Ulaby, Fundamentals of Applied Electromagnetics), which lowers a
// line's impedance by 0.03 % and is for a typed eps_r to say.
// Measured elsewhere they agree within the spread of samples: PTFE 2.05 /
// 0.0002 at 10 GHz (Riddle, Baker-Jarvis and Krupka, IEEE Trans. MTT 51(3),
// 2003), fused quartz 3.78 / 0.0001 (McMahill's Mcalc substrate table).
constexpr std::array namedFillings{
    NamedFilling{"vacuum", {1.0, 0.0}},
    NamedFilling{"air", {1.0, 0.0}},
    NamedFilling{"ptfe", {2.08, 0.0004}},          // Teflon
    NamedFilling{"polyethylene", {2.25, 0.0004}},
    NamedFilling{"polystyrene", {2.54, 0.00033}},
    NamedFilling{"rexolite", {2.53, 0.00066}},     // cross-linked polystyrene
    NamedFilling{"fused quartz", {3.78, 0.0001}},
    NamedFilling{"beryllia", {6.4, 0.0003}},
    NamedFilling{"alumina", {9.8, 0.0001}},        // 99.5 %
};

// Conductivities at 20 degrees C: Pozar, Microwave Engineering, 4th ed.,
// Appendix F (conductivities for some materials); copper that of the
// International Annealed Copper Standard, 100 % IACS = 58.0 MS/m (IEC 60028),
// what copper lines are rated by (Pozar's figure is 5.813e7).
// Temperature coefficients of resistivity at 20 degrees C: annealed copper's
// 0.00393 / K from IEC 60028, beside its conductivity; the others from the
// table "Electrical resistivity and conductivity" of the English Wikipedia,
// which takes them from Serway's Principles of Physics and the CRC Handbook of
// Chemistry and Physics. Bronze, an alloy of too many recipes for one figure,
// keeps its conductivity at any temperature.
constexpr std::array namedMetals{
    NamedMetal{"silver", 6.173e7, 3.8e-3},
    NamedMetal{"copper", 5.8e7, 3.93e-3},
    NamedMetal{"gold", 4.098e7, 3.4e-3},
    NamedMetal{"aluminium", 3.816e7, 3.9e-3},
    NamedMetal{"brass", 2.564e7, 1.5e-3},
    NamedMetal{"bronze", 1.00e7, 0},
    NamedMetal{"nickel", 1.449e7, 6.0e-3},
    NamedMetal{"stainless steel", 1.1e6, 0.94e-3},
};

// The names engineers also write, for the table's own.
constexpr std::array<std::pair<std::string_view, std::string_view>, 4> aliases{{
    {"teflon", "ptfe"},
    {"aluminum", "aluminium"},
    {"stainless", "stainless steel"},
    {"quartz", "fused quartz"},
}};

std::string lowerCase(std::string_view name)
{
    std::string lower(name);
    for (char& c : lower)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return lower;
}

template <typename Named>
const Named* findNamed(std::span<const Named> table, std::string_view name)
{
    std::string key = lowerCase(name);
    const auto alias = std::ranges::find(aliases, key, &std::pair<std::string_view, std::string_view>::first);
    if (alias != aliases.end()) key = alias->second;
    const auto found = std::ranges::find(table, std::string_view(key), &Named::name);
    return found == table.end() ? nullptr : &*found;
}

} // namespace

std::span<const NamedFilling> fillings()
{
    return namedFillings;
}

std::span<const NamedMetal> metals()
{
    return namedMetals;
}

const NamedFilling* fillingNamed(std::string_view name) { return findNamed(fillings(), name); }

const NamedMetal* metalNamed(std::string_view name) { return findNamed(metals(), name); }

} // namespace common::lines
