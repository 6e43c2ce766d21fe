#pragma once

namespace qtdisplay {

class LineList;

// A screen reader meets a light list as it meets the text box: the same role
// and states, its name, and its text, lines, cursor and selection through the
// accessibility text interface. Once the box holds the lines, the box's own
// interface answers.
void installLineListAccessibility();
void forgetLineListAccessibility(LineList& list);

} // namespace qtdisplay
