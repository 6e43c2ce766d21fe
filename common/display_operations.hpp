#pragma once

// The few display operations a calculation needs. The windows implement them
// on real widgets; tests implement them with recording fakes.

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

} // namespace display
