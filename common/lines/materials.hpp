#pragma once

#include <span>
#include <string_view>

namespace common::lines {

// What fills a line: non-magnetic throughout (mu_r = 1), so a filling is its
// relative permittivity eps_r and its loss tangent tan delta.
struct Filling {
    double permittivity = 1; // eps_r
    double lossTangent = 0;  // tan delta
};

// A metal wall: its conductivity (S/m), non-magnetic too, and the RMS height
// of its surface's roughness (m), 0 for a smooth wall.
struct Wall {
    double conductivity;
    double rmsRoughness = 0;
};

// What a line is made of: its filling and its walls.
struct Material {
    Filling filling;
    Wall wall;
};

struct NamedFilling {
    std::string_view name;
    Filling filling; // near 10 GHz and room temperature
};

struct NamedMetal {
    std::string_view name;
    double conductivity; // S/m, at 20 degrees C
};

// The handbook fillings and metals, by lower-case English name ("ptfe",
// "copper"), in the order a list shows them.
std::span<const NamedFilling> fillings();
std::span<const NamedMetal> metals();

// The entry of that name or of a common alias of it ("teflon" for PTFE,
// "aluminum", "stainless"), whatever the case of its letters; none for a name
// the table lacks.
const NamedFilling* fillingNamed(std::string_view name);
const NamedMetal* metalNamed(std::string_view name);

} // namespace common::lines
