#pragma once

// Recording fakes that also write their names into one journal, so that the
// order of a command's writes across windows can be checked.

#include "support/recording_display.hpp"

#include <string>
#include <utility>
#include <vector>

namespace fakes {

using Journal = std::vector<std::string>;

class JournalCaption : public Caption {
public:
    JournalCaption(Journal& journal, std::string name) : Caption(name), journal_(journal), name_(std::move(name)) {}
    void setCaption(const std::string& caption) override
    {
        Caption::setCaption(caption);
        journal_.push_back(name_);
    }

private:
    Journal& journal_;
    std::string name_;
};

class JournalLines : public Lines {
public:
    JournalLines(Journal& journal, std::string name, std::vector<std::string> initial = {})
        : Lines(std::move(initial)), journal_(journal), name_(std::move(name))
    {
    }
    void append(const std::string& line) override
    {
        Lines::append(line);
        journal_.push_back(name_);
    }

private:
    Journal& journal_;
    std::string name_;
};

template <typename Record>
class JournalSeries : public RecordingSeries<Record> {
public:
    JournalSeries(Journal& journal, std::string name, const Record& record)
        : RecordingSeries<Record>(record), journal_(journal), name_(std::move(name))
    {
    }
    void addPoint(double x, double y) override
    {
        RecordingSeries<Record>::addPoint(x, y);
        journal_.push_back(name_);
    }

private:
    Journal& journal_;
    std::string name_;
};

} // namespace fakes
