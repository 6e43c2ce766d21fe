// The glossary gives each text in Russian that the programs' windows hold,
// captions, entries' items, buttons, tabs and menus, in English: a table a
// program in doc/glossary.md, whose first column is the window's text, "*"
// standing for a part that changes, such as a number.

#include "doc/first_results.hpp"
#include "support/file_system.hpp"

#include <QApplication>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>

namespace doc_tests {
namespace {

const std::string sourceFolder = PROJECT_SOURCE_DIR;

struct Entry {
    QString russian; // as the table gives it
    QRegularExpression wholeText;

    bool glosses(const QString& text) const { return wholeText.match(text).hasMatch(); }
};

// The first column of each program's table.
std::map<QString, std::vector<Entry>> glossaryEntries()
{
    const QString glossary = QString::fromStdString(
        testsupport::fileBytes(sourceFolder + "/doc/glossary.md").value_or(""));
    std::map<QString, std::vector<Entry>> entries;
    QString program;
    for (const QString& line : glossary.split('\n')) {
        if (line.startsWith("## ")) {
            program = line.mid(3).remove('`').trimmed();
            entries[program];
        }
        if (!line.startsWith("| ") || line.startsWith("| Russian") || program.isEmpty()) continue;
        const QString russian = line.section('|', 1, 1).trimmed();
        const QString pattern = QRegularExpression::escape(russian).replace("\\*", ".*");
        entries[program].push_back({russian, QRegularExpression(QRegularExpression::anchoredPattern(pattern))});
    }
    return entries;
}

bool isRussian(const QString& text)
{
    static const QRegularExpression cyrillic("\\p{Cyrillic}");
    return text.contains(cyrillic);
}

TEST(Glossary, GivesEveryRussianTextOfTheWindowsInEnglish)
{
    FirstResults results;
    QApplication::processEvents();
    const auto entries = glossaryEntries();
    for (const ShownWindow& shown : results.everyWindow()) {
        const auto found = entries.find(shown.program);
        ASSERT_NE(found, entries.end()) << "no table for " << shown.program.toStdString();
        for (QString text : heldTexts(*shown.window)) {
            text = text.replace('\n', ' ').trimmed();
            if (!isRussian(text)) continue;
            const bool glossed = std::any_of(found->second.begin(), found->second.end(),
                                             [&](const Entry& entry) { return entry.glosses(text); });
            EXPECT_TRUE(glossed) << shown.program.toStdString() << ": | " << text.toStdString() << " |";
        }
    }
}

// An entry the windows no longer hold would gloss nothing.
TEST(Glossary, GlossesOnlyWhatTheWindowsHold)
{
    FirstResults results;
    QApplication::processEvents();
    std::map<QString, QStringList> held;
    for (const ShownWindow& shown : results.everyWindow())
        for (const QString& text : heldTexts(*shown.window)) held[shown.program] << QString(text).replace('\n', ' ').trimmed();
    for (const auto& [program, entries] : glossaryEntries()) {
        for (const Entry& entry : entries) {
            const QStringList& texts = held[program];
            EXPECT_TRUE(std::any_of(texts.begin(), texts.end(), [&](const QString& text) { return entry.glosses(text); }))
                << program.toStdString() << ": " << entry.russian.toStdString();
        }
    }
}

} // namespace
} // namespace doc_tests
