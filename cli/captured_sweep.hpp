#pragma once

#include "common/chart_point.hpp"
#include "common/display_operations.hpp"

#include <string>
#include <utility>
#include <vector>

namespace waveguide_sweep {

// A value a window's label shows, under the name the table gives it.
struct ShownValue {
    std::string name;
    std::string text;
};

// What one press shows in the windows: the labels, the three lists and the
// two charts, every number with "." whatever the regional settings; and the
// comment lines the chart menu would give its Touchstone file.
struct CapturedSweep {
    std::vector<ShownValue> values;
    std::vector<std::string> frequencies;
    std::vector<std::string> amplitudes;
    std::vector<std::string> phases;
    std::vector<common::ChartPoint> amplitudeChart;
    std::vector<common::ChartPoint> phaseChart;
    std::vector<std::string> touchstoneComments;
};

// The display operations of a press with no window, each into its part of a
// CapturedSweep.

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
    explicit KeptLines(std::vector<std::string>& lines) : lines_(lines) {}
    void clear() override { lines_.clear(); }
    void append(const std::string& line) override;

private:
    std::vector<std::string>& lines_;
};

class KeptPoints : public display::Series {
public:
    explicit KeptPoints(std::vector<common::ChartPoint>& points) : points_(points) {}
    void clear() override { points_.clear(); }
    void addPoint(double x, double y) override { points_.push_back({x, y}); }

private:
    std::vector<common::ChartPoint>& points_;
};

} // namespace waveguide_sweep
