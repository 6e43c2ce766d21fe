#include "coaxrect/calc/coax_sweep.hpp"

#include "common/checked_step.hpp"
#include "common/constants.hpp"
#include "common/line_modes.hpp"
#include "common/number_entry.hpp"
#include "common/shown_number.hpp"
#include "common/sweep_bound.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <utility>

namespace coaxrect {

namespace {

using common::dbPerNeper;
using common::Ext;
using common::pi;
using common::roundedPi;
using common::show;
using common::twoPi;

// The conductor loss of a coaxial line (Pozar, "Microwave Engineering", 4th
// ed., sec. 2.7): alpha = Rs / (2 eta ln(b/a)) (1/a + 1/b) Np/m, with
// Rs = sqrt(pi f mu0 / sigma) and eta = 120 pi ohm; W stands for 2 eta.
constexpr Ext W{753.98223686155037726L};    // 240 pi, ohm
constexpr Ext step{111111119.119L};         // Hz
constexpr Ext conductivity{5.8e7L};         // S/m, copper; no entry sets it
constexpr Ext magneticConstant{1.256e-6L};  // H/m

Ext numberIn(const display::Entry& entry) { return common::readCoaxNumber(entry.text()); }

void readEntries(const CoaxControls& controls, CalcState& s)
{
    s.coaxLength = numberIn(controls.Edit2);
    s.coaxA = numberIn(controls.Edit3);
    s.coaxB = numberIn(controls.Edit4);
    s.coaxLambdaMin = numberIn(controls.Edit5);
    s.coaxLambdaMax = numberIn(controls.Edit6);
}

void computeBand(CalcState& s)
{
    s.coaxSigma = conductivity;
    s.coaxMu0 = magneticConstant;
    s.coaxC = common::speedOfLight;
    s.coaxFreq = s.coaxC / s.coaxLambdaMax;
    s.coaxFmax = s.coaxC / s.coaxLambdaMin;
}

// 2 pi times the fractional part of the number of wavelengths along the line.
// The whole wavelengths are cut to a 64-bit integer, so that a length of 2^63
// wavelengths or more is an error.
Ext phaseAt(const CalcState& s, Stored f)
{
    const Ext x = (f / s.coaxC) * s.coaxLength;
    const Ext n = static_cast<long double>(common::truncToInt64(x));
    return ((x - n) * 2) * pi;
}

// Rs / (2 eta b) at frequency f; p stands for pi.
Ext surfaceTermAt(const CalcState& s, Stored f, Ext p) { return sqrt(((p * f) * s.coaxMu0) / s.coaxSigma) / (W * s.coaxB); }

Ext geometryFactorOf(const CalcState& s) { return (s.coaxB / s.coaxA + 1) / ln(s.coaxB / s.coaxA); }

// The line at one frequency; p stands for pi in the surface term.
void computePoint(CalcState& s, Stored f, Ext p)
{
    s.coaxSurfaceTerm = surfaceTermAt(s, f, p);
    s.coaxGeometryFactor = geometryFactorOf(s);
    s.coaxK = exp((s.coaxSurfaceTerm * s.coaxGeometryFactor) * (-s.coaxLength));
    s.coaxPhase = phaseAt(s, f);
}

void showBand(CoaxControls& controls, const CalcState& s)
{
    show(controls.Label15, s.coaxFreq);
    show(controls.Label16, s.coaxFmax);
}

void showBandEdges(CoaxControls& controls, const CalcState& s)
{
    show(controls.Label29, s.coaxPhaseAtFmin);
    show(controls.Label28, s.coaxK);
    show(controls.Label27, s.coaxPhase);
}

void showPoint(CoaxControls& controls, const CalcState& s)
{
    controls.Form2.Series1.addPoint(s.coaxFreq.value(), s.coaxK.value());
    controls.Form3.Series1.addPoint(s.coaxFreq.value(), s.coaxPhase.value());
    show(controls.Form2.Memo1, s.coaxK);
    show(controls.Form3.Memo1, s.coaxPhase);
    show(controls.Memo1, s.coaxFreq);
}

bool sweepGoesOn(const CalcState& s, Stored freq) { return freq < s.coaxFmax; }

// The attenuation at frequency f, dB/m, by the band edges' formula.
Ext lossDbAt(const CalcState& s, Stored f) { return (dbPerNeper * surfaceTermAt(s, f, pi)) * geometryFactorOf(s); }

// The modes up to a little beyond the estimates of TE31's and TM01's cutoffs,
// n c / (pi (a + b)) and c / (2 (b - a)), for the charts to start from, so
// that the marks of a press over the line's band work out nothing more.
display::KnownModes chartModes(double a, double b)
{
    const double c = common::speedOfLight.value();
    const double upTo = 1.1 * std::max(3 * c / (std::numbers::pi * (a + b)), c / (2 * (b - a)));
    return display::listedUpTo(common::coaxialModes(a, b, upTo), upTo);
}

// Zero, shown as missing, for a mode the line has none of, or one beyond a double.
double cutoffOf(double a, double b, common::ModeKind kind, int n)
{
    const double cutoff = common::coaxialCutoff(a, b, kind, n, 1);
    return std::isfinite(cutoff) ? cutoff : 0;
}

// For the results window, once the whole press has gone well.
CoaxResults resultsOf(const CalcState& s)
{
    CoaxResults r;
    r.bandLow = s.coaxC / s.coaxLambdaMax;
    r.bandHigh = s.coaxFmax;
    // eta0 = mu0 c, sqrt(mu0 / eps0) with eps0 = 1 / (mu0 c^2).
    r.impedance = ((s.coaxMu0 * s.coaxC) / twoPi) * ln(s.coaxB / s.coaxA);
    r.lossAtFmin = lossDbAt(s, r.bandLow);
    r.lossAtFmax = lossDbAt(s, r.bandHigh);
    const double a = s.coaxA.value(), b = s.coaxB.value();
    using enum common::ModeKind;
    r.cutoffTE11 = cutoffOf(a, b, TE, 1);
    r.cutoffTE21 = cutoffOf(a, b, TE, 2);
    r.cutoffTE31 = cutoffOf(a, b, TE, 3);
    r.cutoffTM01 = cutoffOf(a, b, TM, 0);
    return r;
}

} // namespace

CoaxResults Button1Click(CoaxControls& controls, CalcState& state)
{
    readEntries(controls, state);
    computeBand(state);
    showBand(controls, state);
    computePoint(state, state.coaxFmax, pi);
    state.coaxPhaseAtFmin = phaseAt(state, state.coaxFreq);
    showBandEdges(controls, state);
    common::refuseOverlongSweep(state.coaxFreq, step, [&state](Stored f) { return sweepGoesOn(state, f); });
    while (sweepGoesOn(state, state.coaxFreq)) {
        common::runStep(state, [&state] { computePoint(state, state.coaxFreq, roundedPi); });
        showPoint(controls, state);
        common::runStep(state, [&state] { state.coaxFreq = state.coaxFreq + step; });
    }
    CoaxResults results = resultsOf(state);
    const double a = state.coaxA.value(), b = state.coaxB.value();
    markModes(controls.Form2, controls.Form3,
              display::workedOutOnce(
                  display::listedModes([a, b](double upTo) { return common::coaxialModes(a, b, upTo); }),
                  chartModes(a, b)));
    return results;
}

} // namespace coaxrect
