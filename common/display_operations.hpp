#pragma once

// The few display operations a calculation needs. The windows implement them
// on real widgets; tests implement them with recording fakes.

#include "common/mode_cutoffs.hpp"

#include <functional>
#include <string>

namespace display {

class Entry {
public:
    virtual ~Entry() = default;
    virtual std::string text() const = 0;
    virtual void clear() = 0;
};

class Choice {
public:
    virtual ~Choice() = default;
    virtual int selectedIndex() const = 0; // -1 when nothing is selected
};

class Caption {
public:
    virtual ~Caption() = default;
    virtual void setCaption(const std::string& text) = 0;
};

class Lines {
public:
    virtual ~Lines() = default;
    virtual void clear() = 0;
    virtual void append(const std::string& line) = 0;
};

class Series {
public:
    virtual ~Series() = default;
    virtual void clear() = 0;
    virtual void addPoint(double x, double y) = 0;
};

// The higher modes of a line with their cutoffs up to a frequency (Hz): a
// chart asks for as far as it shows, however far it is zoomed out.
using ModesUpTo = std::function<common::ModeCutoffs(double upTo)>;

// What is known of a line's modes: all those up to a frequency.
struct KnownModes {
    double upTo = -1;
    common::ModeCutoffs modes;
};

// The same line, its modes worked out once for as far as any asker has asked
// yet, from what is known already: the two charts of one sweep ask for the
// same, and its calculation may have worked out some.
ModesUpTo workedOutOnce(ModesUpTo modes, KnownModes known = {});

// The cutoff lines on a chart: those of one line, or none.
class ModeMarks {
public:
    virtual ~ModeMarks() = default;
    virtual void show(ModesUpTo modes) = 0;
    virtual void clear() = 0;
};

} // namespace display
