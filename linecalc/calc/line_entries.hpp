#pragma once

#include "common/lines/circular_guide.hpp"
#include "common/lines/coax_line.hpp"
#include "common/lines/materials.hpp"
#include "common/lines/rectangular_guide.hpp"
#include "linecalc/calc/typed_entry.hpp"

#include <cstddef>

// What the tabs' entries hold, and their reading into a line: each reading
// throws EntryError for the first entry, in the tab's reading order, that
// cannot be read or that the line cannot have.
namespace linecalc {

// The filling and the walls: a handbook's by its place in the list of
// common::lines::fillings() or metals(), or, at the place after the last,
// typed in.
struct MaterialEntries {
    std::size_t filling = 1; // air
    TypedValue permittivity{"1"};
    TypedValue lossTangent{"0"};
    std::size_t metal = 1;
    TypedValue conductivity{"5,8e7"};
    TypedValue roughness{"0", 1e-6}; // мкм
};

struct Material {
    common::lines::Filling filling;
    common::lines::Wall wall;
};

Material readMaterial(const MaterialEntries& entries);

// Where the line is looked at, and the band of the charts.
struct OperationEntries {
    TypedValue frequency{"10", 1e9};
    TypedValue length{"1", 1};
    TypedValue breakdownField{"3", 1e6}; // МВ/м
    TypedValue bandFrom{"8", 1e9};
    TypedValue bandTo{"12", 1e9};
};

struct Operation {
    double frequency;      // Hz
    double length;         // m
    double breakdownField; // V/m
};

struct Band {
    double from; // Hz
    double to;
};

Operation readOperation(const OperationEntries& entries);
Band readBand(const OperationEntries& entries);

struct CoaxEntries {
    TypedValue innerRadius{"1,2", 1e-3};
    TypedValue outerRadius{"4,4", 1e-3};
    MaterialEntries material;
    OperationEntries operation;
};

struct RectEntries {
    TypedValue broadWall{"22,86", 1e-3};
    TypedValue narrowWall{"10,16", 1e-3};
    MaterialEntries material;
    OperationEntries operation{.bandFrom = {"8,2", 1e9}, .bandTo = {"12,4", 1e9}}; // WR-90's band
};

struct CircEntries {
    TypedValue radius{"12", 1e-3};
    MaterialEntries material;
    // TE11 alone: from 7.32 GHz to TM01's 9.56 GHz, within the margins.
    OperationEntries operation{.frequency = {"8,5", 1e9}, .bandFrom = {"8,1", 1e9}, .bandTo = {"9", 1e9}};
};

common::lines::CoaxialLine readCoax(const CoaxEntries& entries);
common::lines::RectangularGuide readRect(const RectEntries& entries);
common::lines::CircularGuide readCirc(const CircEntries& entries);

} // namespace linecalc
