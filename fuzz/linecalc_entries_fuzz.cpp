#include "fuzz_checks.hpp"
#include "common/errors.hpp"
#include "linecalc/calc/line_results.hpp"
#include "linecalc/calc/line_sweep.hpp"
#include "linecalc/calc/mode_table.hpp"
#include "linecalc/calc/sweep_files.hpp"
#include "linecalc/calc/synthesis.hpp"
#include "linecalc/calc/converted_text.hpp"
#include "linecalc/calc/units.hpp"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

// Any texts in linecalc's entries, in any of their units and with any
// material chosen: each tab's results, table, sweep, files and synthesis come
// out or are refused with EntryError or CommandError, never another exception
// or a hang; a value read is finite, and a unit's conversion of a number
// reads back as a number.
namespace {

using fuzz_checks::check;
using fuzz_checks::refusedOrDone;

using namespace linecalc;

// The input's lines, one an entry; the first bytes choose the units and materials.
class Fields {
public:
    explicit Fields(std::string_view data) : data_(data) {}

    std::size_t choice(std::size_t count)
    {
        if (data_.empty()) return 0;
        const auto byte = static_cast<unsigned char>(data_.front());
        data_.remove_prefix(1);
        return byte % count;
    }

    TypedValue inOneOf(std::span<const Unit> units) { return {text(), &units[choice(units.size())]}; }
    TypedValue length() { return inOneOf(lengthUnits()); }
    TypedValue frequency() { return inOneOf(frequencyUnits()); }
    TypedValue fixed(Entry entry) { return {text(), &fixedUnit(entry)}; }

    std::string text()
    {
        const std::size_t end = data_.find('\n');
        const std::string_view field = data_.substr(0, end);
        data_.remove_prefix(end == std::string_view::npos ? data_.size() : end + 1);
        return std::string(field);
    }

private:
    std::string_view data_;
};

MaterialEntries material(Fields& fields)
{
    MaterialEntries entries;
    entries.filling = fields.choice(common::lines::fillings().size() + 1);
    entries.metal = fields.choice(common::lines::metals().size() + 1);
    entries.permittivity = fields.fixed(Entry::permittivity);
    entries.lossTangent = fields.fixed(Entry::lossTangent);
    entries.conductivity = fields.inOneOf(conductivityUnits());
    entries.roughness = fields.inOneOf(roughnessUnits());
    return entries;
}

OperationEntries operation(Fields& fields)
{
    OperationEntries entries;
    entries.frequency = fields.frequency();
    entries.length = fields.length();
    entries.breakdownField = fields.inOneOf(fieldUnits());
    entries.bandFrom = fields.frequency();
    entries.bandTo = fields.frequency();
    return entries;
}

constexpr std::size_t fuzzedPoints = 16;

void sweepFiles(const LineSweep& sweep)
{
    sweepCsv(sweep, ',');
    sweepJson(sweep);
    refusedOrDone<common::CommandError>([&] { sectionTouchstone(sweep, "line"); });
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Fields fields(std::string_view(reinterpret_cast<const char*>(data), size));
    const TypedValue first = fields.length();
    const TypedValue second = fields.length();
    const MaterialEntries materials = material(fields);
    const OperationEntries operations = operation(fields);
    const TypedValue impedance = fields.fixed(Entry::impedance);

    refusedOrDone<common::CommandError>([&] { check(std::isfinite(readValue(Entry::frequency, first))); });
    const auto units = lengthUnits();
    const std::string converted = convertedTypedText(first.text, units[0], units[units.size() - 1]);
    check(typedNumber(first.text).has_value() == typedNumber(converted).has_value() || converted == first.text);

    const CoaxEntries coax{first, second, materials, operations,
                           fields.choice(2) == 1 ? CoaxSizes::diameters : CoaxSizes::radii};
    refusedOrDone<common::CommandError>([&] { resultValues(coaxResults(coax)); });
    refusedOrDone<common::CommandError>([&] { sweepFiles(coaxSweep(coax, fuzzedPoints)); });
    refusedOrDone<common::CommandError>([&] { coaxSynthesis(coax, impedance, fields.choice(2) == 1); });

    const RectEntries rect{first, second, materials, operations};
    refusedOrDone<common::CommandError>([&] { resultValues(rectResults(rect)); });
    refusedOrDone<common::CommandError>([&] {
        for (const ModeRow& row : rectModeRows(rect)) modeTexts(row);
    });
    refusedOrDone<common::CommandError>([&] { sweepFiles(rectSweep(rect, fuzzedPoints)); });
    refusedOrDone<common::CommandError>([&] { standardGuides(rect); });
    refusedOrDone<common::CommandError>([&] { noStandardGuideText(rect); });

    const CircEntries circ{first, materials, operations};
    refusedOrDone<common::CommandError>([&] { resultValues(circResults(circ)); });
    refusedOrDone<common::CommandError>([&] {
        for (const ModeRow& row : circModeRows(circ)) modeTexts(row);
    });
    refusedOrDone<common::CommandError>([&] { sweepFiles(circSweep(circ, fuzzedPoints)); });
    refusedOrDone<common::CommandError>([&] { choiceText(singleModeRadii(circ)); });
    return 0;
}
