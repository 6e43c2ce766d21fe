#pragma once

#include "cli/sweep_output.hpp"
#include "common/display_operations.hpp"

#include <array>
#include <string>
#include <utility>

namespace waveguide_sweep {

// The display operations of a press with no window: the entries hold the
// command line's texts, the labels keep what they show, and the lists and
// charts hand what they are given on to the output.

class GivenEntry : public display::Entry {
public:
    explicit GivenEntry(std::string text) : text_(std::move(text)) {}
    std::string text() const override { return text_; }
    void clear() override { text_.clear(); }

private:
    std::string text_;
};

class GivenChoice : public display::Choice {
public:
    explicit GivenChoice(int index) : index_(index) {}
    int selectedIndex() const override { return index_; }

private:
    int index_;
};

class KeptCaption : public display::Caption {
public:
    void setCaption(const std::string& text) override;
    const std::string& text() const { return text_; }

private:
    std::string text_;
};

// The marks of the line a press shows, handed on to the output.
class ModesToOutput : public display::ModeMarks {
public:
    explicit ModesToOutput(SweepOutput& output) : output_(output) {}
    void show(display::ModesUpTo modes) override { output_.higherModes(std::move(modes)); }
    void clear() override { output_.higherModes(nullptr); }

private:
    SweepOutput& output_;
};

// A list of one line, as the results window's lists get at each press.
class KeptLine : public display::Lines {
public:
    void clear() override { text_.clear(); }
    void append(const std::string& line) override;
    const std::string& text() const { return text_; }

private:
    std::string text_;
};

// The three lists of a sweep. Each point gives each list one line, in an
// order of the line's own; the output gets them as one row once all three
// have come.
class ListRows {
public:
    explicit ListRows(SweepOutput& output) : output_(output) {}
    ListRows(const ListRows&) = delete;
    ListRows& operator=(const ListRows&) = delete;

    display::Lines& frequencies() { return columns_[0]; }
    display::Lines& amplitudes() { return columns_[1]; }
    display::Lines& phases() { return columns_[2]; }

private:
    class Column : public display::Lines {
    public:
        Column(ListRows& rows, std::size_t index) : rows_(rows), index_(index) {}
        // A press empties its lists before its first point only.
        void clear() override {}
        void append(const std::string& line) override { rows_.take(index_, line); }

    private:
        ListRows& rows_;
        std::size_t index_;
    };

    void take(std::size_t column, const std::string& line);

    SweepOutput& output_;
    std::array<std::string, 3> fields_;
    std::array<bool, 3> taken_ = {};
    std::size_t takenCount_ = 0;
    std::array<Column, 3> columns_ = {Column(*this, 0), Column(*this, 1), Column(*this, 2)};
};

// The two charts of a sweep, each point handed on to the output as it comes.
class ChartFeeds {
public:
    explicit ChartFeeds(SweepOutput& output)
        : amplitude_(output, &SweepOutput::amplitudePoint), phase_(output, &SweepOutput::phasePoint)
    {
    }

    display::Series& amplitude() { return amplitude_; }
    display::Series& phase() { return phase_; }

private:
    class Feed : public display::Series {
    public:
        using Take = void (SweepOutput::*)(common::ChartPoint);
        Feed(SweepOutput& output, Take take) : output_(output), take_(take) {}
        // A press empties its charts before its first point only.
        void clear() override {}
        void addPoint(double x, double y) override { (output_.*take_)({x, y}); }

    private:
        SweepOutput& output_;
        Take take_;
    };

    Feed amplitude_, phase_;
};

} // namespace waveguide_sweep
