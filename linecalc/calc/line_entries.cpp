#include "linecalc/calc/line_entries.hpp"

namespace linecalc {

namespace {

using common::lines::fillings;
using common::lines::metals;

double positive(Entry entry, const TypedValue& typed)
{
    const double value = readValue(entry, typed);
    return require(entry, value, value > 0, "должно быть больше нуля");
}

double notNegative(Entry entry, const TypedValue& typed)
{
    const double value = readValue(entry, typed);
    return require(entry, value, value >= 0, "не может быть отрицательным");
}

common::lines::Filling readFilling(const MaterialEntries& entries)
{
    if (entries.filling < fillings().size()) return fillings()[entries.filling].filling;
    const double permittivity = readValue(Entry::permittivity, entries.permittivity);
    require(Entry::permittivity, permittivity, permittivity >= 1, "должна быть не меньше 1");
    return {permittivity, notNegative(Entry::lossTangent, entries.lossTangent)};
}

double readConductivity(const MaterialEntries& entries)
{
    if (entries.metal < metals().size()) return metals()[entries.metal].conductivity;
    return positive(Entry::conductivity, entries.conductivity);
}

} // namespace

Material readMaterial(const MaterialEntries& entries)
{
    const common::lines::Filling filling = readFilling(entries);
    const double conductivity = readConductivity(entries);
    return {filling, {conductivity, notNegative(Entry::roughness, entries.roughness)}};
}

Operation readOperation(const OperationEntries& entries)
{
    const double frequency = positive(Entry::frequency, entries.frequency);
    const double length = notNegative(Entry::length, entries.length);
    return {frequency, length, positive(Entry::breakdownField, entries.breakdownField)};
}

Band readBand(const OperationEntries& entries)
{
    const double from = positive(Entry::bandFrom, entries.bandFrom);
    const double to = positive(Entry::bandTo, entries.bandTo);
    return {from, require(Entry::bandTo, to, to > from, "должна быть выше начала полосы")};
}

common::lines::CoaxialLine readCoax(const CoaxEntries& entries)
{
    const double a = positive(Entry::innerRadius, entries.innerRadius);
    const double b = positive(Entry::outerRadius, entries.outerRadius);
    require(Entry::outerRadius, b, b > a, "должен быть больше радиуса внутреннего проводника");
    const Material material = readMaterial(entries.material);
    return {a, b, material.filling, material.wall};
}

common::lines::RectangularLine readRect(const RectEntries& entries)
{
    const double a = positive(Entry::broadWall, entries.broadWall);
    const double b = positive(Entry::narrowWall, entries.narrowWall);
    require(Entry::narrowWall, b, b <= a, "не может быть шире широкой стенки");
    const Material material = readMaterial(entries.material);
    return {a, b, material.filling, material.wall};
}

common::lines::CircularLine readCirc(const CircEntries& entries)
{
    const double radius = positive(Entry::radius, entries.radius);
    const Material material = readMaterial(entries.material);
    const common::lines::CircularLine line{radius, material.filling, material.wall};
    require(Entry::radius, radius, common::lines::isGuide(line.guide()), "вне пределов счёта");
    return line;
}

} // namespace linecalc
