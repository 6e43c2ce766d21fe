/*
 * Rebuilds the label's accessible name from the heading and the label's current text, at
 * construction and after each new caption.
 */
#include "qtdisplay/named_caption.hpp"

#include <QLabel>

namespace qtdisplay {

NamedCaption::NamedCaption(QLabel& label, const QString& heading)
    : FittedCaption(label), label_(label), heading_(heading)
{
    name();
}

void NamedCaption::setCaption(const std::string& text)
{
    FittedCaption::setCaption(text);
    name();
}

void NamedCaption::name() { label_.setAccessibleName(heading_ + ": " + label_.text()); }

} // namespace qtdisplay
