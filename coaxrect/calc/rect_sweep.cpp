#include "coaxrect/calc/rect_sweep.hpp"

#include "common/line_modes.hpp"

#include "common/checked_step.hpp"
#include "common/constants.hpp"
#include "common/number_entry.hpp"
#include "common/shown_number.hpp"
#include "common/sweep_bound.hpp"

namespace coaxrect {

namespace {

using common::dbPerNeper;
using common::Ext;
using common::roundedPi;
using common::show;
using common::wallLossDb;

constexpr Ext c = common::speedOfLight;
constexpr Ext m{1};                  // mode indices of the fundamental mode, TE10
constexpr Ext n{0};
constexpr Ext roundedTwoPi{6.28L};   // 2 pi as rounded in every wave number
// The wall loss of TE10 (Pozar, "Microwave Engineering", 4th ed., sec. 3.3):
//     alpha = Rs / (b eta sqrt(1 - (fc/f)^2)) (1 + (2b/a) (fc/f)^2)  Np/m,
// Rs = sqrt(pi f mu0 / sigma), mu0 = 4 pi 1e-7 H/m, eta = 120 pi ohm; the
// sweep takes the sqrt(f / sigma) of Rs as 1 / sqrt((c / f) sigma).
constexpr Ext step{11111111.15429L}; // Hz

Ext numberIn(const display::Entry& entry) { return common::readCoaxNumber(entry.text()); }

// No result depends on this entry, but a text that is no number, or one beyond
// the double range, still ends the command.
void convertOnly(const display::Entry& entry) { [[maybe_unused]] const Stored value = numberIn(entry); }

void readEntries(const RectControls& controls, CalcState& s)
{
    convertOnly(controls.Edit7);
    s.rectLength = numberIn(controls.Edit8);
    s.rectA = numberIn(controls.Edit9);
    s.rectB = numberIn(controls.Edit10);
    s.rectLambdaMin = numberIn(controls.Edit11);
    s.rectLambdaMax = numberIn(controls.Edit12);
    s.rectSigma = numberIn(controls.Edit14);
    convertOnly(controls.Edit16);
}

void computeBand(CalcState& s)
{
    s.rectFmin = c / s.rectLambdaMax;
    s.rectFreq = s.rectFmin;
    s.rectFmax = c / s.rectLambdaMin;
}

// The n term vanishes for TE10 but is still worked out, so that b = 0 is 0/0.
// The terms are taken one after the other: with a and b both zero, a's
// division by zero is the error.
void computeMode(CalcState& s)
{
    const Ext mTerm = sqrt((m / s.rectA) * (m / s.rectA));
    s.rectLambdaCr = 2 / (mTerm + (n / s.rectB) * (n / s.rectB));
    s.rectFcr = c / s.rectLambdaCr;
    s.rectFcut = (s.rectFmin + s.rectFmin) / 2;
    s.rectLambdaCut = c / s.rectFcut;
    s.rectWaveNumber = roundedTwoPi / s.rectLambdaCut;
    s.rectG = roundedTwoPi / s.rectLambdaCr;
    s.rectH = sqrt(s.rectWaveNumber * s.rectWaveNumber - s.rectG * s.rectG);
    s.rectLambdaG = roundedTwoPi / s.rectH;
}

// The section's amplitude ratio from the wall loss of TE10 in dB/m; c / f is
// the free-space wavelength.
Ext transferAt(const CalcState& s, Stored f)
{
    const Ext lossFactor = ((s.rectFcr / f) * (s.rectFcr / f) * ((2 * s.rectB) / s.rectA) + 1) * wallLossDb;
    const Ext skinTerm = sqrt((c / f) * s.rectSigma) * s.rectB;
    const Ext dispersion = sqrt(1 - (s.rectFcr / f) * (s.rectFcr / f));
    const Ext alphaDb = lossFactor / (dispersion * skinTerm);
    return exp((alphaDb * (-s.rectLength)) / dbPerNeper);
}

// 2 pi times the fractional part of the number of guide wavelengths along the
// section, its cutoff taken from 2a directly.
Ext phaseAt(const CalcState& s, Stored f)
{
    const Ext beyondCutoff = sqrt(1 - (c / ((2 * s.rectA) * f)) * (c / ((2 * s.rectA) * f)));
    const Ext wavelengths = (beyondCutoff * (((roundedTwoPi * f) * s.rectLength) / c)) / roundedTwoPi;
    return ((wavelengths - trunc(wavelengths)) * 2) * roundedPi;
}

// The frequency is kept with K and the phase, so that the results window lists
// a row that belongs together.
void evaluateAt(CalcState& s, Stored f)
{
    s.rectTransfer = transferAt(s, f);
    s.rectPhase = phaseAt(s, f);
    s.rectPointFreq = f;
}

void showBand(RectControls& controls, const CalcState& s)
{
    show(controls.Label19, s.rectFmin);
    show(controls.Label20, s.rectFmax);
}

void showUpperEdge(RectControls& controls, const CalcState& s)
{
    show(controls.Label23, s.rectPhase);
    show(controls.Label24, s.rectTransfer);
}

void showPoint(RectControls& controls, const CalcState& s)
{
    controls.Form5.Series1.addPoint(s.rectFreq.value(), s.rectPhase.value());
    controls.Form4.Series1.addPoint(s.rectFreq.value(), s.rectTransfer.value());
    show(controls.Memo2, s.rectFreq);
    show(controls.Form4.Memo1, s.rectTransfer);
    show(controls.Form5.Memo1, s.rectPhase);
}

bool sweepGoesOn(const CalcState& s, Stored freq) { return freq < s.rectFmax; }

} // namespace

void Button3Click(RectControls& controls, CalcState& state)
{
    readEntries(controls, state);
    computeBand(state);
    computeMode(state);
    showBand(controls, state);
    evaluateAt(state, state.rectFmax);
    showUpperEdge(controls, state);
    common::refuseOverlongSweep(state.rectFreq, step, [&state](Stored f) { return sweepGoesOn(state, f); });
    while (sweepGoesOn(state, state.rectFreq)) {
        common::runStep(state, [&state] { evaluateAt(state, state.rectFreq); });
        showPoint(controls, state);
        common::runStep(state, [&state] { state.rectFreq = step + state.rectFreq; });
    }
    markModes(controls.Form4, controls.Form5,
              display::workedOutOnce(
                  display::listedModes([a = state.rectA.value(), b = state.rectB.value()](double upTo) {
                      return common::rectangularModes(a, b, upTo);
                  })));
}

} // namespace coaxrect
