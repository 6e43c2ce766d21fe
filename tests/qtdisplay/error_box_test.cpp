/*
 * Shows error reports in a real message box and checks its text, its details and its place on the
 * screen. boxShowing() opens the box, measures it, opens the details, measures again and closes
 * it, and hands the tests a copy of all this, as the box is gone by then. Long messages must be
 * shortened inside their quote and stay whole in the details, while a short one appears unchanged.
 */
#include "qtdisplay/error_box.hpp"

#include "common/error_report.hpp"
#include "common/errors.hpp"
#include "support/message_box_catcher.hpp"

#include <QAbstractButton>
#include <QMessageBox>
#include <QScreen>
#include <QWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <ostream>
#include <string>

namespace {

using namespace Qt::Literals::StringLiterals;

// The box as the user meets it, and again with its details opened.
struct SeenBox {
    QString text;
    QString details;
    QRect frame;
    QRect frameWithDetails;
    QRect available;
    QRect parent;
};

// Blocks until the box is closed, which the second callback does from inside the box's own event
// loop.
SeenBox boxShowing(const std::string& message)
{
    QWidget window;
    window.resize(600, 400);
    window.move(100, 100);
    window.show();
    std::optional<SeenBox> seen;
    testsupport::answerModalWindows([&] { qtdisplay::showErrorReport(&window, message); }, [&](QWidget& shown) {
        auto* box = qobject_cast<QMessageBox*>(&shown);
        // Only the first message box is recorded; other windows are passed over.
        if (!box || seen) return;
        seen = SeenBox{box->text(), box->detailedText(), box->frameGeometry(), box->frameGeometry(),
                       box->screen()->availableGeometry(), window.frameGeometry()};
        // The button that opens the details has the action role and exists only if the box has
        // detailed text. Without details nothing is clicked, and both frames come out equal.
        for (QAbstractButton* button : box->buttons())
            if (box->buttonRole(button) == QMessageBox::ActionRole) button->click();
        seen->frameWithDetails = box->frameGeometry();
        // Ends the modal box; without this click showErrorReport would not return.
        box->button(QMessageBox::Ok)->click();
    });
    // Throws if no box came up, so the test fails instead of comparing empty values.
    return seen.value();
}

// Builds messages of a known length: "123456\n" has seven characters, so 4681 of them make exactly
// 32 767.
std::string repeated(const std::string& piece, int times)
{
    std::string text;
    for (int i = 0; i < times; ++i) text += piece;
    return text;
}

// A message too large for any screen, and how it starts and ends when shortened.
struct LongMessageCase {
    const char* name;
    std::string message;
    QString start;
    QString end;
};

// Keeps a failure readable by printing the name and not a message of thousands of characters.
void PrintTo(const LongMessageCase& c, std::ostream* out) { *out << c.name; }

class LongMessageTest : public ::testing::TestWithParam<LongMessageCase> {};

TEST_P(LongMessageTest, IsShortenedInItsQuoteToFitTheScreenAndWholeInTheDetails)
{
    const SeenBox box = boxShowing(GetParam().message);
    EXPECT_TRUE(box.available.contains(box.frame)) << box.frame.height() << " px high";
    EXPECT_TRUE(box.available.contains(box.frameWithDetails)) << box.frameWithDetails.height() << " px high";
    // Placed again at its new size: over the middle of its window, as far as the screen allows.
    const QPoint wanted = box.parent.center();
    // The box's centre may come no closer to a screen edge than half its width. With a screen from
    // 0 to 1023, a box 900 wide and a window centred on 400, the centre is held between 450 and
    // 573 and so lands on 450. The tolerance of one pixel takes up the halving of odd sizes.
    EXPECT_NEAR(box.frame.center().x(), std::clamp(wanted.x(), box.available.left() + box.frame.width() / 2,
                                                   box.available.right() - box.frame.width() / 2), 1);
    EXPECT_NEAR(box.frame.center().y(), std::clamp(wanted.y(), box.available.top() + box.frame.height() / 2,
                                                   box.available.bottom() - box.frame.height() / 2), 1);
    EXPECT_TRUE(box.text.contains(u"…"_s));
    EXPECT_TRUE(box.text.startsWith(GetParam().start)) << box.text.left(100).toStdString();
    // The end after the quote must survive the shortening, since it says what went wrong. The path
    // case is passed in without a full stop and is expected to be shown with one.
    EXPECT_TRUE(box.text.endsWith(GetParam().end)) << box.text.right(100).toStdString();
    // The details hold the report text of the whole message, not of the shortened one.
    EXPECT_EQ(box.details, QString::fromStdString(common::errorReportText(GetParam().message)));
}

// A line entry holds at most 32 767 characters, as many as 5 000 pasted lines
// fill; a path a few thousand.
INSTANTIATE_TEST_SUITE_P(
    Messages, LongMessageTest,
    ::testing::Values(LongMessageCase{"ManyLines", common::ConversionError(repeated("123456\n", 4681)).what(),
                                      u"'123456\n"_s, u"123456\n' is not a valid floating point value."_s},
                      LongMessageCase{"OneLongLine", common::ConversionError(repeated("1", 32767)).what(), u"'1"_s,
                                      u"1' is not a valid floating point value."_s},
                      // Wider than the box lets its text be, though the box is narrower than the screen.
                      LongMessageCase{"LineWiderThanTheBox", common::ConversionError(repeated("1", 1000)).what(),
                                      u"'1"_s, u"1' is not a valid floating point value."_s},
                      LongMessageCase{"LongPath",
                                      "Не удалось записать файл «/" + repeated("папка/", 600) +
                                          "график.png»: Нет такого файла или каталога",
                                      u"Не удалось записать файл «/"_s,
                                      u"график.png»: Нет такого файла или каталога."_s}),
    [](const auto& info) { return std::string(info.param.name); });

// The counterpart to the long messages: a text that fits keeps its quote in full, and empty
// details mean the box offers no button to open them.
TEST(ShortMessage, IsShownAsItIsWithNoDetails)
{
    const std::string message = common::ConversionError("12x").what();
    const SeenBox box = boxShowing(message);
    EXPECT_EQ(box.text, u"'12x' is not a valid floating point value."_s);
    EXPECT_TRUE(box.details.isEmpty());
    EXPECT_TRUE(box.available.contains(box.frame));
}

} // namespace
