#include "cli/line_frequency_sweep.hpp"

#include "cli/line_options.hpp"
#include "cli/report_writer.hpp"
#include "common/lines/frequency_grid.hpp"
#include "common/lines/quantity_entry.hpp"

#include <algorithm>
#include <array>
#include <cmath>

namespace waveguide_sweep {

namespace {

using common::lines::Quantity;

// The places of a row's cells, in the order of sweepColumns: a change to one needs the same change
// in the other. columnCount must stay last, as it gives the row's width.
enum Column : std::size_t {
    frequency,
    modeName,
    propagates,
    phaseConstant,
    evanescent,
    guideWavelength,
    impedanceOf,
    conductor,
    dielectric,
    loss,
    overLength,
    transmission,
    phase,
    columnCount
};

// The caller gives the impedance's heading and key, since a guide's wave impedance and a coaxial
// line's Z0 are different quantities in the same place.
std::vector<ReportColumn> sweepColumns(const ReportColumn& impedance)
{
    return {{"f (GHz)", "frequency_hz", 1e9},
            {"mode", "mode"},
            {"propagates", "propagates"},
            {"beta (rad/m)", "phase_constant_rad_per_m"},
            {"evanescent (dB/m)", "evanescent_attenuation_db_per_m"},
            {"guide wavelength (mm)", "guide_wavelength_m", 1e-3},
            impedance,
            {"conductor (dB/m)", "conductor_loss_db_per_m"},
            {"dielectric (dB/m)", "dielectric_loss_db_per_m"},
            {"loss (dB/m)", "loss_db_per_m"},
            {"over length (dB)", "loss_over_length_db"},
            {"K", "transmission"},
            {"phase (rad)", "phase_rad"}};
}

using SweepRow = std::array<ReportCell, columnCount>;

// The row of one frequency over the last one's cells.
void fillRow(SweepRow& row, double f, const SweptWave& swept, double length)
{
    using common::lines::decibelsPerNeper;
    const common::lines::GuidedWave& wave = swept.wave;
    std::fill(row.begin() + phaseConstant, row.end(), std::monostate());
    row[frequency] = f;
    row[propagates] = wave.propagates;
    if (!wave.propagates) {
        row[evanescent] = wave.evanescentAttenuation * decibelsPerNeper;
        return;
    }
    const common::lines::LineSection section = common::lines::lineSection(wave, length);
    row[phaseConstant] = wave.phaseConstant;
    row[guideWavelength] = wave.guideWavelength;
    row[impedanceOf] = swept.impedance;
    row[conductor] = wave.conductorAttenuation * decibelsPerNeper;
    row[dielectric] = wave.dielectricAttenuation * decibelsPerNeper;
    row[loss] = wave.attenuationDb;
    row[overLength] = section.lossDb;
    row[transmission] = section.transmission;
    row[phase] = section.phase;
}

// `points` is the number of frequencies really made, not sweep.points, which says nothing when the
// spacing was given by --step.
std::string bandNote(const FrequencySweep& sweep, std::size_t points, double length)
{
    using common::lines::exactText;
    const std::string spacing = std::isnan(sweep.step) ? "" : " in steps of " + exactText(sweep.step) + " Hz";
    return "from " + exactText(sweep.lowest) + " Hz to " + exactText(sweep.highest) + " Hz" + spacing + ", " +
           std::to_string(points) + " points, over " + exactText(length) + " m";
}

} // namespace

// The lower end is enough to tell, as --fmin and --fmax each need the other.
bool isSweep(const FrequencySweep& sweep) { return !std::isnan(sweep.lowest); }

std::vector<CLI::Option*> addFrequencySweep(CLI::App& command, FrequencySweep& sweep, CLI::Option* frequency)
{
    CLI::Option* lowest = addQuantity(command, "--fmin", sweep.lowest, Quantity::frequency,
                                      "a sweep over a band instead of --f: its lowest frequency");
    CLI::Option* highest = addQuantity(command, "--fmax", sweep.highest, Quantity::frequency,
                                       "the sweep's highest frequency");
    CLI::Option* points =
        addCount(command, "--points", sweep.points, sweepRowsAtMost, "how many frequencies, both ends among them");
    CLI::Option* step = addQuantity(command, "--step", sweep.step, Quantity::frequency,
                                    "instead of --points: the spacing of the frequencies from --fmin on");
    lowest->needs(highest);
    highest->needs(lowest);
    points->needs(lowest);
    step->needs(lowest)->excludes(points);
    const std::vector<CLI::Option*> options = {lowest, highest, points, step};
    for (CLI::Option* option : options) option->excludes(frequency);
    return options;
}

std::vector<double> sweepFrequencies(const FrequencySweep& sweep)
{
    require(sweep.lowest > 0, "--fmin", "the frequency must be above zero");
    require(sweep.highest >= sweep.lowest, "--fmax", "the band's upper end cannot lie below --fmin");
    if (std::isnan(sweep.step)) {
        // One point is one frequency: a band of two ends would silently lose its upper one.
        require(sweep.points > 1 || sweep.highest == sweep.lowest, "--points",
                "one point needs --fmax equal to --fmin; a band of two ends takes at least 2");
        std::vector<double> frequencies = common::lines::sweepPoints(sweep.lowest, sweep.highest, sweep.points);
        require(!frequencies.empty(), "--points",
                "the band is too narrow for " + std::to_string(sweep.points) + " distinct frequencies");
        return frequencies;
    }
    require(sweep.step > 0, "--step", "the step must be above zero");
    std::vector<double> frequencies = common::lines::sweepSteps(sweep.lowest, sweep.highest, sweep.step);
    require(!frequencies.empty() && frequencies.size() <= sweepRowsAtMost, "--step",
            "the step is too small for the band: more than " + std::to_string(sweepRowsAtMost) +
                " points, or two of one double");
    return frequencies;
}

void writeSweepReport(std::vector<std::string> notes, const std::string& mode, const ReportColumn& impedance,
                      const FrequencySweep& sweep, double length, const std::function<SweptWave(double)>& waveAt,
                      ReportFormat format, TextSink& sink)
{
    const std::vector<double> frequencies = sweepFrequencies(sweep);
    notes.push_back(mode + " " + bandNote(sweep, frequencies.size(), length));
    writeReport(
        notes, sweepColumns(impedance),
        [&](const RowTaker& take) {
            SweepRow row;
            row[modeName] = mode;
            for (const double f : frequencies) {
                fillRow(row, f, waveAt(f), length);
                take(row);
            }
        },
        format, sink);
}

} // namespace waveguide_sweep
