/*
 * Thin adapters through which code that knows only the display interfaces reads and sets Qt
 * widgets. Each holds a plain reference and owns nothing, so the widget must outlive its adapter.
 */
#pragma once

// Entry fields, choices and captions on their Qt widgets.

#include "common/display_operations.hpp"

class QComboBox;
class QLabel;
class QLineEdit;

namespace qtdisplay {

class EntryField : public display::Entry {
public:
    explicit EntryField(QLineEdit& edit) : edit_(edit) {}
    std::string text() const override;
    void clear() override;

private:
    QLineEdit& edit_;
};

class ComboChoice : public display::Choice {
public:
    explicit ComboChoice(QComboBox& combo) : combo_(combo) {}
    // Gives -1 when no item has the text shown.
    int selectedIndex() const override;

private:
    QComboBox& combo_;
};

class LabelCaption : public display::Caption {
public:
    explicit LabelCaption(QLabel& label) : label_(label) {}
    void setCaption(const std::string& text) override;

private:
    QLabel& label_;
};

} // namespace qtdisplay
