#include "qtdisplay/widget_displays.hpp"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

namespace qtdisplay {

std::string EntryField::text() const { return edit_.text().toStdString(); }
// Setting the text also drops the undo history: an emptied field neither keeps
// the memory of earlier pastes nor brings their text back on undo.
void EntryField::clear() { edit_.setText(QString()); }

// In a combo box that can be typed into, the item selected is the one whose
// text the box shows: typing over a selection leaves none.
int ComboChoice::selectedIndex() const { return combo_.findText(combo_.currentText()); }

void LabelCaption::setCaption(const std::string& text) { label_.setText(QString::fromStdString(text)); }

} // namespace qtdisplay
