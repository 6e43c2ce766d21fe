#include "qtdisplay/named_caption.hpp"

#include <QLabel>

namespace qtdisplay {

NamedCaption::NamedCaption(QLabel& label, const QString& heading, Placed placed)
    : LabelCaption(label), label_(label), heading_(heading), placed_(placed)
{
    name();
}

void NamedCaption::setCaption(const std::string& text)
{
    LabelCaption::setCaption(text);
    if (placed_ == Placed::byHand) label_.adjustSize();
    name();
}

void NamedCaption::name() { label_.setAccessibleName(heading_ + ": " + label_.text()); }

} // namespace qtdisplay
