#pragma once

#include "qtdisplay/label_fitting.hpp"

#include <QString>

class QLabel;

namespace qtdisplay {

// A value label that a screen reader speaks with what it is: its accessible
// name is the heading and the value, "Волновое сопротивление Z0, Ом: 77.9…",
// the placeholder until the first value. Refits to each value.
class NamedCaption : public FittedCaption {
public:
    NamedCaption(QLabel& label, const QString& heading);
    void setCaption(const std::string& text) override;

private:
    void name();

    QLabel& label_;
    const QString heading_;
};

} // namespace qtdisplay
