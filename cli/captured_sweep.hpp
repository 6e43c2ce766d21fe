#pragma once

#include "common/chart_point.hpp"
#include "common/display_operations.hpp"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace waveguide_sweep {

// A value a window's label shows, under the name the table gives it.
struct ShownValue {
    std::string name;
    std::string text;
};

// A list's lines, each ended by a line feed, in blocks of text that are
// filled one after the other: a long sweep is kept without an allocation per
// line, and without copying what is kept as it grows.
class ListText {
public:
    void clear();
    void append(std::string_view line);
    std::size_t size() const { return lines_; }
    // Of all the lines, line feeds included.
    std::size_t characters() const;

private:
    friend class LineReader;
    std::vector<std::string> blocks_;
    std::size_t lines_ = 0;
};

// Reads a list's lines one after the other, for as long as the list is not changed.
class LineReader {
public:
    explicit LineReader(const ListText& list) : blocks_(list.blocks_) {}
    // The next line without its line feed; empty after the last.
    std::string_view next();

private:
    const std::vector<std::string>& blocks_;
    std::size_t block_ = 0;
    std::size_t offset_ = 0;
};

// What one press shows in the windows: the labels, the three lists and,
// when asked for, the two charts, every number with "." whatever the regional settings; and the
// comment lines the chart menu would give its Touchstone file.
struct CapturedSweep {
    std::vector<ShownValue> values;
    ListText frequencies;
    ListText amplitudes;
    ListText phases;
    std::vector<common::ChartPoint> amplitudeChart;
    std::vector<common::ChartPoint> phaseChart;
    std::vector<std::string> touchstoneComments;
};

// The display operations of a press with no window: the entries hold the
// command line's texts, the rest keep what they are given.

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

class KeptLines : public display::Lines {
public:
    explicit KeptLines(ListText& lines) : lines_(lines) {}
    void clear() override { lines_.clear(); }
    void append(const std::string& line) override { lines_.append(line); }

private:
    ListText& lines_;
};

// Without a place to keep them in, the points are let go.
class KeptPoints : public display::Series {
public:
    explicit KeptPoints(std::vector<common::ChartPoint>* points) : points_(points) {}
    void clear() override
    {
        if (points_) points_->clear();
    }
    void addPoint(double x, double y) override
    {
        if (points_) points_->push_back({x, y});
    }

private:
    std::vector<common::ChartPoint>* points_;
};

} // namespace waveguide_sweep
