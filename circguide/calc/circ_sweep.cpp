#include "circguide/calc/circ_sweep.hpp"

#include "common/checked_step.hpp"
#include "common/constants.hpp"
#include "common/decimal_separator.hpp"
#include "common/line_modes.hpp"
#include "common/number_entry.hpp"
#include "common/shown_number.hpp"
#include "common/sweep_bound.hpp"

#include <algorithm>
#include <cstdio>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <utility>

namespace circguide {

namespace {

using common::dbPerNeper;
using common::Ext;
using common::show;
using common::twoPi;
using common::wallLossDb;

constexpr Ext c = common::speedOfLight;
constexpr Ext mmPerMetre{1000};
// The wall loss of the fundamental mode, TE11, after Pozar, "Microwave
// Engineering", 4th ed., sec. 3.4:
//     alpha = Rs / (a eta sqrt(1 - (fc/f)^2)) ((fc/f)^2 + 1 / (p'11^2 - 1))  Np/m,
// Rs = sqrt(pi f mu0 / sigma), mu0 = 4 pi 1e-7 H/m, eta = 120 pi ohm.
// p'11 is the first zero of J1' (Abramowitz and Stegun, table 9.5), and the
// critical frequency fc = c p'11 / (2 pi a). The sweep takes the
// sqrt(f / sigma) of Rs as 1 / sqrt(c sigma / f).
constexpr Ext fundamentalRoot{1.841L}; // p'11
constexpr Ext lossTerm{0.418L};        // 1 / (p'11^2 - 1)
constexpr Ext stepsPerBand{20};
constexpr Ext endTolerance{1};         // Hz the sweep may run past the top of the band
constexpr std::size_t modesInLine = 3; // higher modes named below the charts

Ext numberIn(const display::Entry& entry) { return common::readCircNumber(entry.text()); }

// Conductivity of the selected wall metal, S/m; none for no selection.
std::optional<Stored> selectedConductivity(const display::Choice& materials)
{
    switch (materials.selectedIndex()) {
    case 0: return 5.8e7; // copper
    case 1: return 2.0e7; // brass
    case 2: return 6.1e7; // silver
    default: return std::nullopt;
    }
}

// Reads the entries; returns the section length, which is not part of the record.
Stored readEntries(const CircControls& controls, CircState& s)
{
    const Stored L = numberIn(controls.Edit1);
    s.fieldAmplitude = numberIn(controls.Edit5);
    s.radius = numberIn(controls.Edit2);
    if (const auto sigma = selectedConductivity(controls.ComboBox1)) s.sigma = *sigma;
    s.lambdaMax = numberIn(controls.Edit3);
    s.lambdaMin = numberIn(controls.Edit4);
    return L;
}

void computeBand(CircState& s)
{
    s.freqMin = c / s.lambdaMax;
    s.freqMax = c / s.lambdaMin;
    s.radius = s.radius / mmPerMetre;
    s.lambdaCrit = (twoPi * s.radius) / fundamentalRoot;
    s.freqCrit = c / s.lambdaCrit;
    s.freq = s.freqMin;
    s.freqStep = (s.freqMax - s.freqMin) / stepsPerBand;
}

// The end test of the sweep: equality still goes on.
bool sweepGoesOn(const CircState& s, Stored freq) { return s.freqMax + endTolerance >= freq; }

// The first point is always computed, the rest while the end test holds.
void refuseOverlongSweep(const CircState& s)
{
    common::refuseOverlongSweep(s.freq, s.freqStep,
                                [&s, first = true](Stored freq) mutable {
                                    return std::exchange(first, false) || sweepGoesOn(s, freq);
                                });
}

// (freqCrit/freq)^2, afresh from the stored fields at each use.
Ext cutoffRatioSquared(const CircState& s)
{
    const Ext r = s.freqCrit / s.freq;
    return r * r;
}

void computePoint(CircState& s, Stored L)
{
    s.lossFactor = cutoffRatioSquared(s) + lossTerm;
    s.dispFactor = sqrt(1 - cutoffRatioSquared(s));
    s.skinFactor = sqrt((c * s.sigma) / s.freq);
    s.alphaDb = (wallLossDb * s.lossFactor) / (s.radius * s.dispFactor * s.skinFactor);
    s.alphaNp = s.alphaDb / dbPerNeper;
    s.ampK = exp((-s.alphaNp) * L);
    s.lambda = c / s.freq;
    s.lambdaGuide = s.lambda / sqrt(1 - cutoffRatioSquared(s));
    s.beta = twoPi / s.lambdaGuide;
    const Ext x = (s.beta * L) / twoPi;
    s.phase = (x - trunc(x)) * twoPi;
}

// GHz to four significant digits, with the user's decimal separator: the
// line below the charts is read at a glance, the lists hold the full figures.
std::string gigahertz(double hertz)
{
    char text[32];
    std::snprintf(text, sizeof text, "%#.4g", hertz / 1e9);
    std::string shown = text;
    std::ranges::replace(shown, '.', common::decimalSeparator());
    return shown;
}

// "Fкр TE11: 8.790 ГГц; высшие типы: TM01 11.48, TE21 14.58, TE01/TM11 18.30 ГГц"
std::string modesLine(const CircState& s, std::span<const common::ModeCutoff> higher)
{
    std::string line = "Fкр TE11: " + gigahertz(s.freqCrit.value());
    for (std::size_t k = 0; k < higher.size(); ++k)
        line += (k == 0 ? " ГГц; высшие типы: " : ", ") + higher[k].name + " " + gigahertz(higher[k].frequency);
    return line + " ГГц";
}

void showModes(CircControls& controls, const CircState& s)
{
    const display::ModesUpTo modes = display::workedOutOnce(display::listedModes(
        [radius = s.radius.value()](double upTo) { return common::circularModes(radius, upTo); }));
    controls.Marks1.show(modes);
    controls.Marks2.show(modes);
    const double anyCutoff = std::numeric_limits<double>::infinity();
    controls.ModesLine.setCaption(modesLine(s, common::circularModes(s.radius.value(), anyCutoff, modesInLine)));
}

void showPoint(CircControls& controls, const CircState& s)
{
    controls.Series1.addPoint(s.freq.value(), s.ampK.value());
    controls.Series2.addPoint(s.freq.value(), s.phase.value());
    show(controls.Memo1, s.freq);
    show(controls.Memo2, s.ampK);
    show(controls.Memo4, s.phase);
}

} // namespace

void refreshwin(CircControls& controls)
{
    controls.Series1.clear();
    controls.Series2.clear();
    controls.Marks1.clear();
    controls.Marks2.clear();
    controls.Memo1.clear();
    controls.Memo2.clear();
    controls.Memo4.clear();
}

void Button1Click(CircControls& controls, CircState& state)
{
    refreshwin(controls);
    const Stored L = readEntries(controls, state);
    computeBand(state);
    refuseOverlongSweep(state);
    showModes(controls, state);
    do {
        common::runStep(state, [&state, L] { computePoint(state, L); });
        showPoint(controls, state);
        common::runStep(state, [&state] { state.freq = state.freq + state.freqStep; });
    } while (sweepGoesOn(state, state.freq));
}

} // namespace circguide
