/*
 * Turns the calls a sweep makes during a press into one of three text formats, chosen by outputIn
 * and written to a TextSink. Values, rows, chart points and modes may come interleaved; finish
 * must come last and once, since it adds the mode lines and hands on what is held. The table and
 * Touchstone outputs give the sink nothing before finish, while the CSV output passes full pieces
 * during the sweep. The sink is held by reference, so it must outlive the output, and its own
 * finish is left to the caller.
 */
#include "cli/sweep_output.hpp"

#include "common/chart_columns.hpp"
#include "common/csv_export.hpp"
#include "common/mode_comments.hpp"
#include "common/number_display.hpp"
#include "common/touchstone_export.hpp"

#include <algorithm>
#include <utility>

namespace waveguide_sweep {

namespace {

// The values first, though a press may show some after its points, then the
// higher modes whose cutoff lies in the band, a "# cutoff_NAME Hz" line each.
class TableOutput : public SweepOutput {
public:
    explicit TableOutput(TextSink& sink) : sink_(sink) {}

    void value(std::string_view name, std::string_view text) override
    {
        values_ += "# ";
        values_ += name;
        values_ += ' ';
        values_ += text;
        values_ += '\n';
    }

    void row(std::span<const std::string_view, 3> lines) override
    {
        rows_ += lines[0];
        rows_ += '\t';
        rows_ += lines[1];
        rows_ += '\t';
        rows_ += lines[2];
        rows_ += '\n';
    }

    // Only the band's edges are kept: they are all the modes need.
    void amplitudePoint(common::ChartPoint point) override
    {
        // The first point serves as both edges, and later ones only widen them: x of 3, 1, 2 gives
        // 3..3, then 1..3, then no change. Without a point the band stays empty.
        if (band_.empty()) band_ = {point, point};
        band_[0].x = std::min(band_[0].x, point.x);
        band_[1].x = std::max(band_[1].x, point.x);
    }
    void phasePoint(common::ChartPoint) override {}
    void touchstoneComments(std::vector<std::string>) override {}
    void higherModes(display::ModesUpTo modes) override { modes_ = std::move(modes); }

    void finish() override
    {
        // Must run before values_ is handed on, because value() appends the cutoff lines to it,
        // after the labels already there.
        if (const auto inBand = common::higherModesInBand(modes_, band_))
            for (const common::ModeCutoff& mode : *inBand)
                value("cutoff_" + mode.name, common::formatNumber(mode.frequency, '.'));
        sink_.take(values_);
        sink_.take(rows_);
    }

private:
    TextSink& sink_;
    std::string values_;
    std::string rows_;
    std::vector<common::ChartPoint> band_;
    display::ModesUpTo modes_;
};

// The lists' lines already carry ".", so the fields are split by ",". The
// lines go on a piece at a time, the piece kept for the next ones.
class CsvOutput : public SweepOutput {
public:
    explicit CsvOutput(TextSink& sink) : sink_(sink)
    {
        // The header goes into the piece at construction, so a sweep without rows still yields it
        // at finish.
        const std::string_view header[] = {common::chartColumns.frequency, common::chartColumns.amplitude,
                                           common::chartColumns.phase};
        piece_.reserve(pieceSize);
        csv_.appendRow(piece_, header);
    }

    void value(std::string_view, std::string_view) override {}

    void row(std::span<const std::string_view, 3> lines) override
    {
        csv_.appendRow(piece_, lines);
        // The piece goes on from 1048576 - 256 = 1048320 characters. At 1048319 it stays, and a
        // further row of up to 256 still fits without a reallocation.
        if (piece_.size() < pieceSize - rowRoom) return;
        sink_.take(piece_);
        // The sink leaves the piece empty and may have taken its buffer, so the room is asked for
        // again.
        piece_.reserve(pieceSize);
    }

    void amplitudePoint(common::ChartPoint) override {}
    void phasePoint(common::ChartPoint) override {}
    void touchstoneComments(std::vector<std::string>) override {}
    void higherModes(display::ModesUpTo) override {}
    void finish() override { sink_.take(piece_); }

private:
    static constexpr std::size_t pieceSize = 1 << 20;
    static constexpr std::size_t rowRoom = 256; // far more than a row of three numbers takes

    TextSink& sink_;
    const common::CsvWriter csv_{'.'};
    std::string piece_;
};

// Holds the whole sweep, as the text is built from both complete charts.
class TouchstoneOutput : public SweepOutput {
public:
    explicit TouchstoneOutput(TextSink& sink) : sink_(sink) {}

    void value(std::string_view, std::string_view) override {}
    void row(std::span<const std::string_view, 3>) override {}
    void amplitudePoint(common::ChartPoint point) override { amplitude_.push_back(point); }
    void phasePoint(common::ChartPoint point) override { phase_.push_back(point); }
    void touchstoneComments(std::vector<std::string> comments) override { comments_ = std::move(comments); }
    void higherModes(display::ModesUpTo modes) override { modes_ = std::move(modes); }

    void finish() override
    {
        // Waits for finish because the band comes from all the amplitude points; these lines
        // follow the comments given earlier.
        for (std::string& line : common::higherModeComments(modes_, amplitude_)) comments_.push_back(std::move(line));
        // Built in full before the sink is called, so a throw here hands on nothing.
        std::string text = common::touchstoneText({.amplitude = amplitude_, .phase = phase_}, comments_);
        sink_.take(text);
    }

private:
    TextSink& sink_;
    std::vector<common::ChartPoint> amplitude_, phase_;
    std::vector<std::string> comments_;
    display::ModesUpTo modes_;
};

} // namespace

std::unique_ptr<SweepOutput> outputIn(OutputFormat format, TextSink& sink)
{
    switch (format) {
    case OutputFormat::table: return std::make_unique<TableOutput>(sink);
    case OutputFormat::csv: return std::make_unique<CsvOutput>(sink);
    case OutputFormat::s2p: return std::make_unique<TouchstoneOutput>(sink);
    }
    // Reached only by a value that is none of the enumerators.
    return nullptr;
}

} // namespace waveguide_sweep
