#include "qtdisplay/widget_displays.hpp"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

namespace qtdisplay {

std::string EntryField::text() const { return edit_.text().toStdString(); }
void EntryField::clear() { edit_.clear(); }

int ComboChoice::selectedIndex() const { return combo_.currentIndex(); }

void LabelCaption::setCaption(const std::string& text) { label_.setText(QString::fromStdString(text)); }

} // namespace qtdisplay
