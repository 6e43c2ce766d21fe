// The screenshots in the tree are of the current build: the texts each window
// shows now are those written beside its picture when it was taken (the
// pictures themselves follow the fonts, so they are not compared). The README
// and the software-centre metadata show each picture, and what the README
// quotes of the first results is what the windows show.

#include "doc/first_results.hpp"
#include "support/file_system.hpp"

#include <QApplication>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <string>

namespace doc_tests {
namespace {

using testsupport::fileBytes;

const std::string sourceFolder = PROJECT_SOURCE_DIR;
const std::string screenshots = sourceFolder + "/doc/screenshots/";

class ScreenshotsTest : public testing::Test {
protected:
    ScreenshotsTest() { QApplication::processEvents(); }

    FirstResults results;
};

TEST_F(ScreenshotsTest, ShowWhatTheWindowsShowNow)
{
    for (const ShownWindow& shown : results.windows()) {
        const std::string taken = fileBytes(screenshots + shown.program.toStdString() + ".txt").value_or("(none)");
        EXPECT_EQ(shownTexts(*shown.window).join('\n').toStdString() + '\n', taken)
            << shown.program.toStdString() << ": the windows changed since the screenshot; run scripts/screenshots";
    }
}

TEST_F(ScreenshotsTest, AreShownByTheReadmeAndTheMetadata)
{
    const std::string readme = fileBytes(sourceFolder + "/README.md").value_or("");
    for (const ShownWindow& shown : results.windows()) {
        const std::string program = shown.program.toStdString();
        const std::string picture = fileBytes(screenshots + program + ".png").value_or("");
        EXPECT_EQ(picture.substr(0, 8), "\x89PNG\r\n\x1a\n") << program << ": no PNG picture";
        EXPECT_NE(readme.find("(doc/screenshots/" + program + ".png)"), std::string::npos) << program;
        const std::string metadata =
            fileBytes(sourceFolder + "/desktop/org.waveguides." + program + ".metainfo.xml").value_or("");
        EXPECT_NE(metadata.find("/doc/screenshots/" + program + ".png</image>"), std::string::npos) << program;
    }
}

// The README quotes the windows' texts in «»; each quote is the whole of a
// text one of them holds.
TEST_F(ScreenshotsTest, ReadmeQuotesWhatTheWindowsShow)
{
    QStringList held;
    for (const ShownWindow& shown : results.everyWindow()) held << heldTexts(*shown.window);
    const QString readme = QString::fromStdString(fileBytes(sourceFolder + "/README.md").value_or(""));
    int quotes = 0;
    const QRegularExpression quoted(QString::fromUtf8("«([^»]*)»"));
    for (const QRegularExpressionMatch& quote : quoted.globalMatch(readme)) {
        ++quotes;
        // A quote may break across the README's lines where the window has a blank.
        const QString text = quote.captured(1).replace('\n', ' ');
        EXPECT_TRUE(held.contains(text)) << text.toStdString();
    }
    EXPECT_GE(quotes, 10);
}

} // namespace
} // namespace doc_tests
