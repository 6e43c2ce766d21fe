#pragma once

// Recording fakes that also write their names into one journal, so that the
// order of a command's writes across windows can be checked.

#include "coaxrect/calc/calc_state.hpp"
#include "support/recording_display.hpp"

#include <string>
#include <utility>
#include <vector>

namespace coaxrect::testing_journal {

using Journal = std::vector<std::string>;

class JournalCaption : public fakes::Caption {
public:
    JournalCaption(Journal& journal, std::string name) : fakes::Caption(name), journal_(journal), name_(std::move(name)) {}
    void setCaption(const std::string& caption) override
    {
        fakes::Caption::setCaption(caption);
        journal_.push_back(name_);
    }

private:
    Journal& journal_;
    std::string name_;
};

class JournalLines : public fakes::Lines {
public:
    JournalLines(Journal& journal, std::string name, std::vector<std::string> initial = {})
        : fakes::Lines(std::move(initial)), journal_(journal), name_(std::move(name)) {}
    void append(const std::string& line) override
    {
        fakes::Lines::append(line);
        journal_.push_back(name_);
    }

private:
    Journal& journal_;
    std::string name_;
};

// Keeps with every point the record as it stood when the point arrived.
class JournalSeries : public fakes::Series {
public:
    JournalSeries(Journal& journal, std::string name, const CalcState& state)
        : journal_(journal), name_(std::move(name)), state_(state) {}
    void addPoint(double x, double y) override
    {
        fakes::Series::addPoint(x, y);
        journal_.push_back(name_);
        records.push_back(state_);
    }
    std::vector<CalcState> records;

private:
    Journal& journal_;
    std::string name_;
    const CalcState& state_;
};

} // namespace coaxrect::testing_journal
