#include "qtdisplay/file_writing.hpp"

#include "common/errors.hpp"
#include "support/scoped_environment.hpp"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <optional>
#include <ostream>
#include <string>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using namespace Qt::Literals::StringLiterals;

// What a write left to be seen: the error message, empty when it wrote.
std::string messageOf(const QString& path, const QByteArray& bytes)
{
    try {
        qtdisplay::writeFile(path, bytes);
    } catch (const common::CommandError& error) {
        return error.what();
    }
    return {};
}

// Writes in a child process whose files may not grow beyond the limit: the
// system refuses the write there with "File too large", at a size of the
// test's choosing, as a full disk does at its own. Returns the message.
std::string messageUnderSizeLimit(const QString& path, const QByteArray& bytes, rlim_t limit)
{
    int channel[2];
    if (pipe(channel) != 0) return "no pipe";
    const pid_t child = fork();
    if (child == 0) {
        close(channel[0]);
        // Instead of the signal that would end the child, the write fails.
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit size{limit, limit};
        const std::string message = setrlimit(RLIMIT_FSIZE, &size) == 0 ? messageOf(path, bytes) : "no limit";
        const bool told = write(channel[1], message.data(), message.size()) == ssize_t(message.size());
        _exit(told ? 0 : 1);
    }
    close(channel[1]);
    std::string message;
    char chunk[256];
    for (ssize_t got; (got = read(channel[0], chunk, sizeof chunk)) > 0;) message.append(chunk, std::size_t(got));
    close(channel[0]);
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? message : "the child failed";
}

QByteArray filled(qsizetype size)
{
    QByteArray bytes(size, '\0');
    for (qsizetype i = 0; i < size; ++i) bytes[i] = char(i * 7 + i / 251);
    return bytes;
}

QByteArray contentsOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

constexpr qsizetype kib = 1024;

// Sizes around Qt's 16 KiB write buffer: below it the bytes would wait in the
// buffer until the file is closed.
struct SizeLimitCase {
    const char* name;
    qsizetype size;
    rlim_t limit;
    qsizetype before; // the file that was there, 0 for none
};

void PrintTo(const SizeLimitCase& c, std::ostream* out) { *out << c.name; }

// gettext answers in the first language LANGUAGE names, whatever the locale:
// the tests' reasons do not depend on the tester's own choice.
const std::optional<QByteArray> anyLanguage = std::nullopt;

class SizeLimitTest : public ::testing::TestWithParam<SizeLimitCase> {
protected:
    const testsupport::ScopedEnvironment language{"LANGUAGE", anyLanguage};
    QTemporaryDir folder;
};

TEST_P(SizeLimitTest, ARefusedWriteIsReportedAndLeavesWhatWasThere)
{
    const QString path = folder.filePath(u"chart.png"_s);
    const QByteArray before = filled(GetParam().before);
    if (GetParam().before > 0) {
        QFile old(path);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        ASSERT_EQ(old.write(before), before.size());
    }
    const std::string message = messageUnderSizeLimit(path, filled(GetParam().size), GetParam().limit);
    EXPECT_EQ(message, "Не удалось записать файл «" + path.toStdString() + "»: Файл слишком велик");
    // Nothing else in the folder either: no temporary file left behind.
    const QStringList left = QDir(folder.path()).entryList(QDir::Files | QDir::Hidden);
    if (GetParam().before > 0) {
        EXPECT_EQ(left, QStringList{u"chart.png"_s});
        EXPECT_EQ(contentsOf(path), before);
    } else {
        EXPECT_TRUE(left.isEmpty()) << left.join(' ').toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Sizes, SizeLimitTest,
    ::testing::Values(SizeLimitCase{"BelowTheBuffer", 12 * kib, 4 * kib, 0},
                      SizeLimitCase{"AboveTheBuffer", 127 * kib, 64 * kib, 0},
                      SizeLimitCase{"OverAnExistingFile", 12 * kib, 4 * kib, 10 * kib},
                      SizeLimitCase{"OverAFileLargerThanTheLimit", 127 * kib, 64 * kib, 100 * kib}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FileWritingTest, AWriteWithinTheLimitReplacesTheFileWhole)
{
    const QTemporaryDir folder;
    const QString path = folder.filePath(u"data.csv"_s);
    ASSERT_TRUE(QFile(path).open(QIODevice::WriteOnly));
    const QByteArray bytes = filled(40 * kib);
    EXPECT_EQ(messageUnderSizeLimit(path, bytes, 64 * kib), "");
    EXPECT_EQ(contentsOf(path), bytes);
}

// The C library's wording where the system has a Russian locale and gettext
// is not steered to another language; Qt's own otherwise. The case without
// any locale but the built-in ones runs apart.
void reportsAMissingFolderInRussian(const std::optional<QByteArray>& language, const char* reason)
{
    const testsupport::ScopedEnvironment languages("LANGUAGE", language);
    const QTemporaryDir folder;
    const QString path = folder.filePath(u"gone/data.csv"_s);
    EXPECT_EQ(messageOf(path, "x"), "Не удалось записать файл «" + path.toStdString() + "»: " + reason);
    EXPECT_FALSE(QFile::exists(path));
}

TEST(FileWritingTest, AMissingFolderIsReportedInTheCLibrarysRussian)
{
    reportsAMissingFolderInRussian(anyLanguage, "Нет такого файла или каталога");
    reportsAMissingFolderInRussian("ru", "Нет такого файла или каталога");
}

TEST(FileWritingTest, WithGettextSteeredToAnotherLanguageQtsRussianIsTaken)
{
    reportsAMissingFolderInRussian("fr", "Файл или каталог не существует");
}

TEST(FileWritingWithoutRussianLocaleTest, AMissingFolderIsReportedInQtsRussian)
{
    reportsAMissingFolderInRussian(anyLanguage, "Файл или каталог не существует");
}

} // namespace
