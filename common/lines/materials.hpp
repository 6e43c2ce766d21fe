#pragma once

#include <span>
#include <string_view>
#include <vector>

namespace common::lines {

// What fills a line: non-magnetic throughout (mu_r = 1), so a filling is its
// relative permittivity eps_r and its loss tangent tan delta.
struct Filling {
    double permittivity = 1; // eps_r
    double lossTangent = 0;  // tan delta
};

// A metal: its conductivity at 20 degrees C (S/m), its relative permeability
// mu_r, and the temperature coefficient of its resistivity at 20 degrees C
// (1/K; 0 for a metal whose conductivity is taken as it is at any temperature).
struct Metal {
    double conductivity;
    double permeability = 1;
    double temperatureCoefficient = 0;
};

// A layer of metal plated over what lies beneath it, thickness in m.
struct Plating {
    Metal metal;
    double thickness;
};

// How a wall's roughness raises its loss (wall_surface.hpp has each model).
enum class RoughnessModel {
    hammerstadJensen, // from the RMS height
    groiss,           // from the RMS height
    huray,            // from the snowballs below
};

// Huray's snowball surface: balls of a radius (m), so many on each tile of an
// area (m^2) of the flat wall.
struct Snowballs {
    double radius = 0;
    double perTile = 0;
    double tileArea = 1;
};

// A metal wall: its base metal (conductivity, S/m at 20 degrees C, mu_r and
// temperature coefficient), the platings over it listed from the surface the
// wave meets inwards, its temperature (K), and its roughness: the RMS height of
// the surface (m; 0 for a smooth wall) that Hammerstad-Jensen's and Groiss's
// models take, or Huray's snowballs. The defaults are a smooth bulk
// non-magnetic wall at 20 degrees C.
struct Wall {
    double conductivity;
    double rmsRoughness = 0;
    double permeability = 1;
    double temperatureCoefficient = 0;
    std::vector<Plating> platings = {};
    double temperature = 293.15;
    RoughnessModel roughnessModel = RoughnessModel::hammerstadJensen;
    Snowballs snowballs = {};

    Metal base() const { return {conductivity, permeability, temperatureCoefficient}; }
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
    double conductivity;           // S/m, at 20 degrees C
    double temperatureCoefficient; // of its resistivity at 20 degrees C, 1/K

    Metal metal() const { return {conductivity, 1, temperatureCoefficient}; }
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
