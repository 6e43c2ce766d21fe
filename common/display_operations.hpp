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

// What is known of a line's modes: all those up to a frequency (Hz).
struct KnownModes {
    double upTo = -1;
    common::ModeCutoffs modes;
};

// The higher modes of a line with their cutoffs up to a frequency: a chart
// asks for as far as it shows, however far it is zoomed out. The answer is
// complete up to the frequency asked, or up to a lower one where the line's
// list ends early; asking further then gives nothing more.
using ModesUpTo = std::function<KnownModes(double upTo)>;

// A line of these modes alone.
ModesUpTo modesOf(common::ModeCutoffs modes);

// A line whose modes a finder of common/line_modes.hpp lists up to a
// frequency, the lowest listedModesAtMost of them: a full list is complete up
// to its last mode only.
ModesUpTo listedModes(std::function<common::ModeCutoffs(double upTo)> find);
// What such a finder's list up to the frequency tells of its line.
KnownModes listedUpTo(common::ModeCutoffs modes, double upTo);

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
