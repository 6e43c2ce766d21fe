/*
 * Runs small pieces of work through runCommand and checks that an exception thrown in them ends in
 * a message box, while work that finishes normally shows none. boxShownBy wraps the call and
 * returns what the box showed, or an empty result if there was none.
 */
#include "qtdisplay/command.hpp"

#include "common/errors.hpp"
#include "support/message_box_catcher.hpp"
#include "qtdisplay/line_list.hpp"
#include "qtdisplay/text_lines.hpp"

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

using testsupport::boxShownBy;

class CommandTest : public ::testing::Test {
protected:
    CommandTest() { window.show(); }

    // Declared in order of dependence: the list is a child of the window and the lines write into
    // the list, so they are destroyed in reverse.
    QWidget window;
    qtdisplay::LineList box{&window};
    qtdisplay::TextLines lines{box};
};

TEST_F(CommandTest, ErrorIsShownInAStopBoxWithOneOkButton)
{
    const auto shown = boxShownBy([&] {
        qtdisplay::runCommand(&window, [] { throw common::FloatError(common::FloatFault::divisionByZero); });
    });
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->text, "Floating point division by zero.");
    EXPECT_EQ(shown->icon, QMessageBox::Critical);
    EXPECT_EQ(shown->buttons, QMessageBox::Ok);
    // The title is the program's name: here, this test executable's.
    EXPECT_EQ(shown->title, "Qtdisplay_tests");
}

TEST_F(CommandTest, WhatWasShownBeforeTheErrorStays)
{
    boxShownBy([&] {
        qtdisplay::runCommand(&window, [&] {
            lines.append("1");
            throw common::ConversionError("x");
        });
    });
    EXPECT_EQ(qtdisplay::TextLines::linesOf(box.toPlainText()), QStringList({"1"}));
}

TEST_F(CommandTest, CommandWithoutErrorShowsNoBoxAndItsWorkIsInTheWidgets)
{
    const auto shown = boxShownBy([&] { qtdisplay::runCommand(&window, [&] { lines.append("1"); }); });
    EXPECT_FALSE(shown);
    EXPECT_EQ(qtdisplay::TextLines::linesOf(box.toPlainText()), QStringList({"1"}));
}

TEST_F(CommandTest, MouseGrabIsReleasedBeforeTheBox)
{
    window.show();
    window.grabMouse();
    ASSERT_EQ(QWidget::mouseGrabber(), &window);
    // Starts as the window, so that the test fails too if the timer below never fires.
    QWidget* grabberWhileShown = &window;
    boxShownBy([&] {
        // Queued before the command runs, it fires in the event loop of the open box and so sees
        // who holds the mouse at that time.
        QTimer::singleShot(0, [&] { grabberWhileShown = QWidget::mouseGrabber(); });
        qtdisplay::runCommand(&window, [] { throw common::CommandError("x"); });
    });
    EXPECT_NE(grabberWhileShown, &window);
}

} // namespace
