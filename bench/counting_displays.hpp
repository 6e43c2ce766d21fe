#pragma once

// Displays that only count what a press shows: the yardstick of every
// press benchmark, a press's calculation and its number display and nothing
// else.

#include "common/display_operations.hpp"

#include <cstddef>
#include <string>
#include <vector>

namespace counting {

class CountingCaption : public display::Caption {
public:
    void setCaption(const std::string&) override {}
};

class CountingLines : public display::Lines {
public:
    void clear() override {}
    void append(const std::string& line) override
    {
        characters += line.size();
        ++lines;
    }
    std::size_t characters = 0;
    std::size_t lines = 0;
};

// Counts, and records the points only when asked to.
class CountingSeries : public display::Series {
public:
    void clear() override {}
    void addPoint(double x, double y) override
    {
        sum += x + y;
        if (recorded) recorded->insert(recorded->end(), {x, y});
    }
    double sum = 0;
    std::vector<double>* recorded = nullptr;
};

} // namespace counting
