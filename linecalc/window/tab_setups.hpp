#pragma once

#include "linecalc/calc/line_entries.hpp"
#include "linecalc/calc/line_results.hpp"
#include "linecalc/calc/line_sweep.hpp"
#include "linecalc/calc/mode_table.hpp"

#include <QString>

#include <cstddef>
#include <functional>
#include <optional>
#include <vector>

namespace linecalc {

class SynthesisPanel;
// Puts SI dimensions into a tab's geometry: the first, and the second where the line has one.
using SynthesisApply = std::function<void(double first, std::optional<double> second)>;

// What one tab's entries hold, whatever its line: one or two dimensions.
struct TabEntries {
    TypedValue first;
    TypedValue second;
    MaterialEntries material;
    OperationEntries operation;
    CoaxSizes sizes = CoaxSizes::radii; // the coaxial tab's alone
};

// What tells the tabs apart: their line's dimensions and its calculations,
// each throwing as the calculation it stands for.
struct TabSetup {
    QString title;
    QString settingsGroup;
    LineKind kind;
    Entry first;
    std::optional<Entry> second;
    TabEntries defaults;
    std::function<LineResults(const TabEntries&)> results;
    std::function<std::vector<ModeRow>(const TabEntries&, std::size_t count)> modes; // none for the TEM line
    std::function<LineSweep(const TabEntries&)> sweep;
    SynthesisPanel* (*synthesis)(SynthesisApply apply);
};

const TabSetup& coaxSetup();
const TabSetup& rectSetup();
const TabSetup& circSetup();

} // namespace linecalc
