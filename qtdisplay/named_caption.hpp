#pragma once

#include "qtdisplay/label_fitting.hpp"

#include <QString>

class QLabel;

namespace qtdisplay {

// A value label that a screen reader speaks with what it is: its accessible
// name is the heading and the value, "Волновое сопротивление Z0, Ом: 77.9…",
// the placeholder until the first value. A label placed by hand refits to
// each value; one in a layout keeps the room and alignment its layout gives it.
class NamedCaption : public LabelCaption {
public:
    enum class Placed { byHand, byLayout };

    NamedCaption(QLabel& label, const QString& heading, Placed placed = Placed::byHand);
    void setCaption(const std::string& text) override;

private:
    void name();

    QLabel& label_;
    const QString heading_;
    const Placed placed_;
};

} // namespace qtdisplay
