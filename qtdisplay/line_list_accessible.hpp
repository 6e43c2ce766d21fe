#pragma once

class QPlainTextEdit;
class QString;

namespace qtdisplay {

class LightView;

// What a list tells the one accessible object a screen reader knows it by,
// whichever of its views holds the lines.
class SpokenList {
public:
    virtual bool holdsItsLines() const = 0;
    virtual LightView& lightView() const = 0;
    virtual QPlainTextEdit& textBox() const = 0;
    // Hands the lines to the box, for an edit.
    virtual QPlainTextEdit& turnIntoTextBox() = 0;
    virtual bool isReadOnly() const = 0;
    virtual QString toPlainText() const = 0;
    virtual void setPlainText(const QString& text) = 0;

protected:
    ~SpokenList() = default;
};

// A screen reader meets a list as it meets the text box, through its life:
// the same role and states, its name, and its text, lines, cursor and
// selection through the accessibility text interface; the box's own
// interface answers for the text once the box holds the lines.
void installListAccessibility();

} // namespace qtdisplay
