#include "linecalc/calc/line_entries.hpp"

#include "common/lines/line_error.hpp"

namespace linecalc {

namespace {

using common::lines::fillings;
using common::lines::LineError;
using common::lines::LineFault;
using common::lines::LineParameter;
using common::lines::metals;

// The value typed into an entry, as the physics takes a value of that part
// (`parameter`, the entry's own unless told).
double checked(Entry entry, const TypedValue& typed, LineParameter parameter)
{
    const double value = readValue(entry, typed);
    try {
        checkValue(parameter, value);
    } catch (const LineError& error) {
        throw refusal(error, entry);
    }
    return value;
}

double checked(Entry entry, const TypedValue& typed) { return checked(entry, typed, parameterOf(entry)); }

common::lines::Filling readFilling(const MaterialEntries& entries)
{
    if (entries.filling < fillings().size()) return fillings()[entries.filling].filling;
    const double permittivity = checked(Entry::permittivity, entries.permittivity);
    return {permittivity, checked(Entry::lossTangent, entries.lossTangent)};
}

double readConductivity(const MaterialEntries& entries)
{
    if (entries.metal < metals().size()) return metals()[entries.metal].conductivity;
    return checked(Entry::conductivity, entries.conductivity);
}

// A rule of the physics that takes more than one entry, said for the entry it names.
template <typename Check>
void refusedAsEntries(Check check)
{
    try {
        check();
    } catch (const LineError& error) {
        throw refusal(error);
    }
}

} // namespace

LineParameter parameterOf(Entry entry)
{
    switch (entry) {
    case Entry::innerRadius:
    case Entry::innerDiameter: return LineParameter::innerRadius;
    case Entry::outerRadius:
    case Entry::outerDiameter: return LineParameter::outerRadius;
    case Entry::broadWall: return LineParameter::broadWall;
    case Entry::narrowWall: return LineParameter::narrowWall;
    case Entry::radius: return LineParameter::radius;
    case Entry::permittivity: return LineParameter::permittivity;
    case Entry::lossTangent: return LineParameter::lossTangent;
    case Entry::conductivity: return LineParameter::conductivity;
    case Entry::roughness: return LineParameter::roughness;
    case Entry::length: return LineParameter::length;
    case Entry::breakdownField: return LineParameter::breakdownField;
    case Entry::impedance: return LineParameter::impedance;
    case Entry::frequency:
    case Entry::bandFrom:
    case Entry::bandTo: break;
    }
    return LineParameter::frequency;
}

Entry entryOf(LineParameter parameter)
{
    switch (parameter) {
    case LineParameter::innerRadius: return Entry::innerRadius;
    case LineParameter::outerRadius: return Entry::outerRadius;
    case LineParameter::broadWall: return Entry::broadWall;
    case LineParameter::narrowWall: return Entry::narrowWall;
    case LineParameter::radius: return Entry::radius;
    case LineParameter::permittivity: return Entry::permittivity;
    case LineParameter::lossTangent: return Entry::lossTangent;
    case LineParameter::conductivity: return Entry::conductivity;
    case LineParameter::roughness: return Entry::roughness;
    case LineParameter::frequency: return Entry::frequency;
    case LineParameter::length: return Entry::length;
    case LineParameter::breakdownField: return Entry::breakdownField;
    case LineParameter::impedance: return Entry::impedance;
    case LineParameter::bandLow: return Entry::bandFrom;
    case LineParameter::bandHigh: return Entry::bandTo;
    case LineParameter::marginAboveCutoff:
    case LineParameter::marginBelowNext: break; // the tab has no entry for them
    // The wall's other parts have no entry of their own yet: its metal's.
    case LineParameter::permeability:
    case LineParameter::temperatureCoefficient:
    case LineParameter::platingConductivity:
    case LineParameter::platingThickness:
    case LineParameter::temperature:
    case LineParameter::ballRadius:
    case LineParameter::ballsPerTile:
    case LineParameter::tileArea: return Entry::conductivity;
    case LineParameter::outerThickness: break; // no entry takes it yet
    }
    return Entry::frequency;
}

EntryError refusal(const LineError& error, std::optional<Entry> entry)
{
    const Entry refused = entry.value_or(entryOf(error.parameter()));
    switch (error.fault()) {
    case LineFault::notPositive: return {refused, "должно быть больше нуля"};
    case LineFault::negative: return {refused, "не может быть отрицательным"};
    case LineFault::belowOne: return {refused, "должна быть не меньше 1"};
    case LineFault::beyondFirstOrder:
        return {refused, "значение должно быть не больше 0,1: потери считаются в первом порядке по нему"};
    case LineFault::notAboveInnerRadius:
        if (refused == Entry::outerDiameter) return {refused, "должен быть больше диаметра внутреннего проводника"};
        return {refused, "должен быть больше радиуса внутреннего проводника"};
    case LineFault::widerThanBroadWall: return {refused, "не может быть шире широкой стенки"};
    case LineFault::belowBandLow: return {refused, "значение должно быть выше начала полосы"};
    case LineFault::notFraction: return {refused, "значение должно быть больше нуля и не больше 1"};
    case LineFault::beyondDouble:
        if (refused == Entry::impedance) return {refused, "при таком сопротивлении радиус выходит за пределы счёта"};
        return {refused, "вне пределов счёта"};
    case LineFault::beyondOneMetre:
    case LineFault::belowAbsoluteZero:
    case LineFault::noResistivityLeft: break;
    }
    return {refused, error.what()};
}

Material readMaterial(const MaterialEntries& entries)
{
    const common::lines::Filling filling = readFilling(entries);
    const double conductivity = readConductivity(entries);
    return {filling, {conductivity, checked(Entry::roughness, entries.roughness)}};
}

Operation readOperation(const OperationEntries& entries)
{
    const double frequency = checked(Entry::frequency, entries.frequency);
    const double length = checked(Entry::length, entries.length);
    return {frequency, length, checked(Entry::breakdownField, entries.breakdownField)};
}

Band readBand(const OperationEntries& entries)
{
    const double from = checked(Entry::bandFrom, entries.bandFrom, LineParameter::frequency);
    const double to = checked(Entry::bandTo, entries.bandTo, LineParameter::frequency);
    return {from, require(Entry::bandTo, to, to > from, "должна быть выше начала полосы")};
}

Entry coaxSizeEntry(Entry entry, CoaxSizes sizes)
{
    if (sizes == CoaxSizes::radii) return entry;
    if (entry == Entry::innerRadius) return Entry::innerDiameter;
    if (entry == Entry::outerRadius) return Entry::outerDiameter;
    return entry;
}

double coaxRadius(Entry radius, const TypedValue& typed, CoaxSizes sizes)
{
    const double size = checked(coaxSizeEntry(radius, sizes), typed, parameterOf(radius));
    // Halving a double is exact: d = 2.4 mm is the radius 1.2 mm is, to the bit.
    return sizes == CoaxSizes::diameters ? size / 2 : size;
}

common::lines::CoaxialLine readCoax(const CoaxEntries& entries)
{
    const double inner = coaxRadius(Entry::innerRadius, entries.innerRadius, entries.sizes);
    const double outer = coaxRadius(Entry::outerRadius, entries.outerRadius, entries.sizes);
    try {
        common::lines::checkCoaxialRadii(inner, outer);
    } catch (const LineError& error) {
        throw refusal(error, coaxSizeEntry(entryOf(error.parameter()), entries.sizes));
    }
    const Material material = readMaterial(entries.material);
    return {inner, outer, material.filling, material.wall};
}

common::lines::RectangularLine readRect(const RectEntries& entries)
{
    const double broadWall = checked(Entry::broadWall, entries.broadWall);
    const double narrowWall = checked(Entry::narrowWall, entries.narrowWall);
    refusedAsEntries([&] { common::lines::checkRectangularWalls(broadWall, narrowWall); });
    const Material material = readMaterial(entries.material);
    const common::lines::RectangularLine line{broadWall, narrowWall, material.filling, material.wall};
    // What the walls are together besides: a cutoff within a double.
    refusedAsEntries([&line] { common::lines::checkLine(line); });
    return line;
}

common::lines::CircularLine readCirc(const CircEntries& entries)
{
    const double radius = checked(Entry::radius, entries.radius);
    const Material material = readMaterial(entries.material);
    const common::lines::CircularLine line{radius, material.filling, material.wall};
    refusedAsEntries([&line] { common::lines::checkLine(line); });
    return line;
}

} // namespace linecalc
