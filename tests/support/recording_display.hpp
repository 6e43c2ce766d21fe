#pragma once

// Recording fakes of the display operations, for running calculations
// without widgets.

#include "common/display_operations.hpp"

#include <iomanip>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace fakes {

class Entry : public display::Entry {
public:
    explicit Entry(std::string text = "") : text_(std::move(text)) {}
    std::string text() const override { return text_; }
    void clear() override { text_.clear(); }
    void type(std::string text) { text_ = std::move(text); }

private:
    std::string text_;
};

class Choice : public display::Choice {
public:
    explicit Choice(int index = -1) : index_(index) {}
    int selectedIndex() const override { return index_; }
    void select(int index) { index_ = index; }

private:
    int index_;
};

class Caption : public display::Caption {
public:
    explicit Caption(std::string text = "") : text(std::move(text)) {}
    void setCaption(const std::string& caption) override { text = caption; }
    std::string text;
};

class Lines : public display::Lines {
public:
    explicit Lines(std::vector<std::string> initial = {}) : lines(std::move(initial)) {}
    void clear() override { lines.clear(); }
    void append(const std::string& line) override { lines.push_back(line); }
    std::vector<std::string> lines;
};

struct Point {
    double x;
    double y;
    bool operator==(const Point&) const = default;
};

inline void PrintTo(const Point& point, std::ostream* out)
{
    *out << std::setprecision(17) << '(' << point.x << ", " << point.y << ')';
}

// Keeps the points in arrival order: a calculation's order is what is under test.
class Series : public display::Series {
public:
    void clear() override { points.clear(); }
    void addPoint(double x, double y) override { points.push_back({x, y}); }
    std::vector<Point> points;
};

// Keeps with every point the record as it stood when the point arrived, so
// that the quantities of every point can be checked, not only the last one's.
template <typename Record>
class RecordingSeries : public Series {
public:
    explicit RecordingSeries(const Record& record) : record_(record) {}
    void addPoint(double x, double y) override
    {
        Series::addPoint(x, y);
        records.push_back(record_);
    }
    std::vector<Record> records;

private:
    const Record& record_;
};

// Keeps the line's modes as last shown; none when cleared or never shown.
class ModeMarks : public display::ModeMarks {
public:
    void show(display::ModesUpTo modes) override
    {
        source = std::move(modes);
        ++shows;
    }
    void clear() override { source = nullptr; }
    // The modes the chart would draw up to the frequency; none without a line.
    common::ModeCutoffs upTo(double frequency) const { return source ? source(frequency).modes : common::ModeCutoffs{}; }

    display::ModesUpTo source;
    int shows = 0;
};

} // namespace fakes
