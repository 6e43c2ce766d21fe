#pragma once

#include "cli/line_report.hpp"
#include "cli/output_file.hpp"
#include "common/lines/guided_wave.hpp"

#include <CLI/CLI.hpp>

#include <cstddef>
#include <functional>
#include <limits>
#include <string>
#include <vector>

// A line's mode swept over a band, for charts and files: the options that ask
// for it and its report, a row a frequency.
namespace waveguide_sweep {

// More rows than a chart or a file of a band needs.
inline constexpr std::size_t sweepRowsAtMost = 100'000;

struct FrequencySweep {
    double lowest = std::numeric_limits<double>::quiet_NaN(); // --fmin, Hz; NaN: no sweep
    double highest = std::numeric_limits<double>::quiet_NaN(); // --fmax, Hz
    std::size_t points = 101;
    double step = std::numeric_limits<double>::quiet_NaN(); // --step, Hz; NaN: by points
};

bool isSweep(const FrequencySweep& sweep);

// --fmin and --fmax with --points or --step, all excluding `frequency` (--f).
std::vector<CLI::Option*> addFrequencySweep(CLI::App& command, FrequencySweep& sweep, CLI::Option* frequency);

// The sweep's frequencies (Hz, frequency_grid.hpp), at most sweepRowsAtMost;
// a band, count or step that gives none throws common::CommandError, the
// option named first.
std::vector<double> sweepFrequencies(const FrequencySweep& sweep);

// The mode at one frequency and the impedance its row gives: a waveguide
// mode's wave impedance, the coaxial line's Z0.
struct SweptWave {
    common::lines::GuidedWave wave;
    double impedance; // ohm
};

// Writes the notes, one more for the band, then a row a frequency as it is
// made: the mode, whether it propagates, beta or below cutoff the evanescent
// attenuation, the guide wavelength, `impedance`, the conductor, dielectric
// and total loss per metre and over `length` (m), K and the phase. Below
// cutoff a row gives the evanescent attenuation alone, nothing in the cells
// of a propagating mode.
void writeSweepReport(std::vector<std::string> notes, const std::string& mode, const ReportColumn& impedance,
                      const FrequencySweep& sweep, double length, const std::function<SweptWave(double)>& waveAt,
                      ReportFormat format, TextSink& sink);

} // namespace waveguide_sweep
