#pragma once

#include "common/lines/coax_line.hpp"
#include "common/lines/guide_modes.hpp"
#include "common/lines/line_error.hpp"
#include "common/lines/materials.hpp"
#include "linecalc/calc/typed_entry.hpp"
#include "linecalc/calc/units.hpp"

#include <cstddef>
#include <optional>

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
    TypedValue conductivity{"5,8e7", &conductivityUnits()[0]};
    TypedValue roughness{"0", &roughnessUnits()[0]};
};

using common::lines::Material;

Material readMaterial(const MaterialEntries& entries);

// Where the line is looked at, and the band of the charts.
struct OperationEntries {
    TypedValue frequency{"10", &frequencyUnits()[0]};
    TypedValue length{"1", &unitNamed(lengthUnits(), "м")};
    TypedValue breakdownField{"3", &fieldUnits()[0]};
    TypedValue bandFrom{"8", &frequencyUnits()[0]};
    TypedValue bandTo{"12", &frequencyUnits()[0]};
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

// What the coaxial line's two sizes are typed as: radii a and b, or the
// diameters d and D datasheets give.
enum class CoaxSizes { radii, diameters };

struct CoaxEntries {
    TypedValue innerRadius{"1,2", &lengthUnits()[0]}; // a, or d where `sizes` says so
    TypedValue outerRadius{"4,4", &lengthUnits()[0]}; // b, or D
    MaterialEntries material;
    OperationEntries operation;
    CoaxSizes sizes = CoaxSizes::radii;
};

// The entry of the coaxial line's inner (innerRadius) or outer (outerRadius)
// size as `sizes` has it typed; any other entry as it is.
Entry coaxSizeEntry(Entry entry, CoaxSizes sizes);

// A size typed as `sizes` says, as a radius (m): a diameter halved, exactly.
// Throws EntryError as its entry's reading does.
double coaxRadius(Entry radius, const TypedValue& typed, CoaxSizes sizes);

struct RectEntries {
    TypedValue broadWall{"22,86", &lengthUnits()[0]};
    TypedValue narrowWall{"10,16", &lengthUnits()[0]};
    MaterialEntries material;
    OperationEntries operation{.bandFrom = {"8,2", &frequencyUnits()[0]}, .bandTo = {"12,4", &frequencyUnits()[0]}}; // WR-90's band
};

struct CircEntries {
    TypedValue radius{"12", &lengthUnits()[0]};
    MaterialEntries material;
    // TE11 alone: from 7.32 GHz to TM01's 9.56 GHz, within the margins.
    OperationEntries operation{.frequency = {"8,5", &frequencyUnits()[0]}, .bandFrom = {"8,1", &frequencyUnits()[0]}, .bandTo = {"9", &frequencyUnits()[0]}};
};

// The entry that gives a value of that part of a line, and back; a band's
// ends are frequencies too.
common::lines::LineParameter parameterOf(Entry entry);
Entry entryOf(common::lines::LineParameter parameter);

// A value the physics refuses, said for its entry (or `entry`) in the tab's words.
EntryError refusal(const common::lines::LineError& error, std::optional<Entry> entry = std::nullopt);

common::lines::CoaxialLine readCoax(const CoaxEntries& entries);
common::lines::RectangularLine readRect(const RectEntries& entries);
common::lines::CircularLine readCirc(const CircEntries& entries);

} // namespace linecalc
