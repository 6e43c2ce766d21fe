#pragma once

// Recording fakes that also write their names into one journal, so that the
// order of a command's writes across windows can be checked.

#include "support/recording_display.hpp"

#include <string>
#include <utility>
#include <vector>

namespace fakes {

using Journal = std::vector<std::string>;

// A display's name, written into the journal at each of its writes.
class JournalName {
public:
    JournalName(Journal& journal, std::string name) : journal_(journal), name_(std::move(name)) {}
    void write() const { journal_.push_back(name_); }

private:
    Journal& journal_;
    std::string name_;
};

class JournalCaption : public Caption {
public:
    JournalCaption(Journal& journal, const std::string& name) : Caption(name), name_(journal, name) {}
    void setCaption(const std::string& caption) override
    {
        Caption::setCaption(caption);
        name_.write();
    }

private:
    JournalName name_;
};

class JournalLines : public Lines {
public:
    JournalLines(Journal& journal, const std::string& name, std::vector<std::string> initial = {})
        : Lines(std::move(initial)), name_(journal, name)
    {
    }
    void append(const std::string& line) override
    {
        Lines::append(line);
        name_.write();
    }

private:
    JournalName name_;
};

template <typename Record>
class JournalSeries : public RecordingSeries<Record> {
public:
    JournalSeries(Journal& journal, const std::string& name, const Record& record)
        : RecordingSeries<Record>(record), name_(journal, name)
    {
    }
    void addPoint(double x, double y) override
    {
        RecordingSeries<Record>::addPoint(x, y);
        name_.write();
    }

private:
    JournalName name_;
};

} // namespace fakes
