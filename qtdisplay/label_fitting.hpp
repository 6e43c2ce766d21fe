#pragma once

// Labels size themselves to their text, as the forms were designed: at the
// start and whenever a command gives them a new caption.

#include "qtdisplay/widget_displays.hpp"

class QLabel;
class QWidget;

namespace qtdisplay {

// Gives every label of the window that holds text the room its text needs,
// keeping its top-left corner. Labels holding a picture keep their size.
void fitLabelsToText(QWidget& window);

// A caption that refits its label to each new text, so that a long number is
// not cut off.
class FittedCaption : public LabelCaption {
public:
    explicit FittedCaption(QLabel& label) : LabelCaption(label), label_(label) {}
    void setCaption(const std::string& text) override;

private:
    QLabel& label_;
};

} // namespace qtdisplay
