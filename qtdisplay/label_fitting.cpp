/*
 * Resizes labels to their text, for a whole window or at each new caption.
 */
#include "qtdisplay/label_fitting.hpp"

#include <QLabel>

namespace qtdisplay {

void fitLabelsToText(QWidget& window)
{
    for (QLabel* label : window.findChildren<QLabel*>()) {
        if (!label->text().isEmpty()) label->adjustSize();
    }
}

void FittedCaption::setCaption(const std::string& text)
{
    LabelCaption::setCaption(text);
    // Comes after the new text, which decides the size.
    label_.adjustSize();
}

} // namespace qtdisplay
