/*
 * Exercises the thin wrappers that read and change Qt widgets: the selected item of an editable
 * combo box, the text of an entry field and the caption of a label. Each test builds a real
 * widget, acts on it directly or through a wrapper made around it, and checks the result on the
 * other side.
 */
#include "qtdisplay/widget_displays.hpp"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include <gtest/gtest.h>

#include <ostream>

#include <functional>

namespace {

struct ChoiceCase {
    const char* name;
    // The user's action on the combo box, run before its selection is read.
    std::function<void(QComboBox&)> act;
    int expected;
};

void PrintTo(const ChoiceCase& c, std::ostream* out) { *out << c.name; }

class ComboChoiceTest : public ::testing::TestWithParam<ChoiceCase> {};

TEST_P(ComboChoiceTest, SelectedItemIsTheOneShown)
{
    QComboBox combo;
    combo.setEditable(true);
    combo.setInsertPolicy(QComboBox::NoInsert);
    // The blank after the second item is deliberate: typing the name without it must not count as
    // that item.
    combo.addItems({"Медь", "Латунь ", "Серебро"});
    // Adding items to an empty combo box makes the first one current, so the choice is taken back
    // to start with none.
    combo.setCurrentIndex(-1);
    GetParam().act(combo);
    EXPECT_EQ(qtdisplay::ComboChoice(combo).selectedIndex(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ComboChoiceTest,
    ::testing::Values(ChoiceCase{"NothingAtStart", [](QComboBox&) {}, -1},
                      ChoiceCase{"PickedFromTheList", [](QComboBox& c) { c.setCurrentIndex(1); }, 1},
                      ChoiceCase{"TypedOverAPick", [](QComboBox& c) {
                                     // Editing the text leaves the current index at 0, so the
                                     // expected -1 shows that the text decides, not the index
                                     // alone.
                                     c.setCurrentIndex(0);
                                     c.setEditText("Золото");
                                 }, -1},
                      ChoiceCase{"TypedAnItemExactly", [](QComboBox& c) { c.setEditText("Серебро"); }, 2},
                      ChoiceCase{"TypedWithoutTheTrailingBlank", [](QComboBox& c) { c.setEditText("Латунь"); }, -1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(EntryField, ReadsAndEmptiesTheText)
{
    QLineEdit edit(QString::fromUtf8("0,03 "));
    qtdisplay::EntryField entry(edit);
    // The comma and the trailing blank come back as typed, with no trimming or conversion.
    EXPECT_EQ(entry.text(), "0,03 ");
    entry.clear();
    EXPECT_EQ(edit.text(), "");
}

// Emptying drops the undo history with the text: undo brings nothing back,
// and the memory of earlier pastes goes with it.
TEST(EntryField, EmptiedTextDoesNotComeBackOnUndo)
{
    QLineEdit edit;
    edit.insert("0,03");
    edit.insert("e-2");
    // Without a history to lose, the check after clearing would prove nothing.
    ASSERT_TRUE(edit.isUndoAvailable());
    qtdisplay::EntryField(edit).clear();
    EXPECT_FALSE(edit.isUndoAvailable());
    edit.undo();
    EXPECT_EQ(edit.text(), "");
}

TEST(LabelCaption, ReplacesTheText)
{
    QLabel label("Label15");
    qtdisplay::LabelCaption(label).setCaption("1E10");
    EXPECT_EQ(label.text(), "1E10");
}

} // namespace
