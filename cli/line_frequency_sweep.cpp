/*
 * Turns a band into a report with a row a frequency. The options write into a FrequencySweep, in
 * which NaN marks what was not given: no lowest frequency means no sweep, no step means a grid by
 * number of points. sweepReport first cuts the band into frequencies, so an unfit band is refused
 * before any wave is worked out, then asks the caller's function for the wave at each. What kind
 * of line it is stays with the caller; only the layout of the cells is settled here.
 */
#include "cli/line_frequency_sweep.hpp"

#include "cli/line_options.hpp"
#include "common/lines/frequency_grid.hpp"
#include "common/lines/quantity_entry.hpp"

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

std::vector<ReportCell> sweepRow(double f, const std::string& mode, const SweptWave& swept, double length)
{
    using common::lines::decibelsPerNeper;
    const common::lines::GuidedWave& wave = swept.wave;
    // Made at full width with default cells, so whatever is not assigned below stays blank.
    std::vector<ReportCell> row(columnCount);
    row[frequency] = f;
    row[modeName] = mode;
    row[propagates] = wave.propagates;
    // Returning before lineSection keeps losses, K and phase out of a row whose mode does not
    // propagate.
    if (!wave.propagates) {
        row[evanescent] = wave.evanescentAttenuation * decibelsPerNeper;
        return row;
    }
    const common::lines::LineSection section = common::lines::lineSection(wave, length);
    row[phaseConstant] = wave.phaseConstant;
    row[guideWavelength] = wave.guideWavelength;
    row[impedanceOf] = swept.impedance;
    row[conductor] = wave.conductorAttenuation * decibelsPerNeper;
    row[dielectric] = wave.dielectricAttenuation * decibelsPerNeper;
    // Already in decibels, unlike the two parts above, which are converted from nepers.
    row[loss] = wave.attenuationDb;
    row[overLength] = section.lossDb;
    row[transmission] = section.transmission;
    row[phase] = section.phase;
    return row;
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
    // The range check limits the rows of a grid by points; a grid by step has its count checked in
    // sweepFrequencies, once it is known.
    CLI::Option* points = command.add_option("--points", sweep.points, "how many frequencies, both ends among them")
                              ->check(CLI::Range(std::size_t{1}, sweepRowsAtMost))
                              ->capture_default_str();
    CLI::Option* step = addQuantity(command, "--step", sweep.step, Quantity::frequency,
                                    "instead of --points: the spacing of the frequencies from --fmin on");
    lowest->needs(highest);
    highest->needs(lowest);
    // This concerns a --points the user typed; the default count does not call for --fmin.
    points->needs(lowest);
    step->needs(lowest)->excludes(points);
    // --fmin must stay first: addOperation takes it by front() to add further exclusions.
    const std::vector<CLI::Option*> options = {lowest, highest, points, step};
    for (CLI::Option* option : options) option->excludes(frequency);
    return options;
}

std::vector<double> sweepFrequencies(const FrequencySweep& sweep)
{
    require(sweep.lowest > 0, "--fmin", "the frequency must be above zero");
    // A band whose ends are equal passes here; the grid functions decide what it gives.
    require(sweep.highest >= sweep.lowest, "--fmax", "the band's upper end cannot lie below --fmin");
    if (std::isnan(sweep.step)) {
        std::vector<double> frequencies = common::lines::sweepPoints(sweep.lowest, sweep.highest, sweep.points);
        // An empty grid is how sweepPoints refuses a band that does not hold so many distinct
        // doubles.
        require(!frequencies.empty(), "--points",
                "the band is too narrow for " + std::to_string(sweep.points) + " distinct frequencies");
        return frequencies;
    }
    require(sweep.step > 0, "--step", "the step must be above zero");
    std::vector<double> frequencies = common::lines::sweepSteps(sweep.lowest, sweep.highest, sweep.step);
    // Both failures are told by one message. From 1 GHz to 2 GHz, a step of 1 kHz would make about
    // a million points, ten times the limit.
    require(!frequencies.empty() && frequencies.size() <= sweepRowsAtMost, "--step",
            "the step is too small for the band: more than " + std::to_string(sweepRowsAtMost) +
                " points, or two of one double");
    return frequencies;
}

Report sweepReport(std::vector<std::string> notes, const std::string& mode, const ReportColumn& impedance,
                   const FrequencySweep& sweep, double length, const std::function<SweptWave(double)>& waveAt)
{
    const std::vector<double> frequencies = sweepFrequencies(sweep);
    Report report;
    report.notes = std::move(notes);
    // Added after the caller's notes, and only now, because the number of points is known once the
    // band is cut.
    report.notes.push_back(mode + " " + bandNote(sweep, frequencies.size(), length));
    report.columns = sweepColumns(impedance);
    report.rows.reserve(frequencies.size());
    for (const double f : frequencies) report.rows.push_back(sweepRow(f, mode, waveAt(f), length));
    return report;
}

} // namespace waveguide_sweep
