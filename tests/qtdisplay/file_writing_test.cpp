#include "qtdisplay/file_writing.hpp"

#include "common/errors.hpp"
#include "qtdisplay/application_start.hpp"
#include "support/file_system.hpp"
#include "support/scoped_environment.hpp"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <chrono>
#include <fcntl.h>
#include <functional>
#include <optional>
#include <ostream>
#include <string>

#include <sys/resource.h>
#include <sys/stat.h>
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

// Writes in a child process, after the program's own start and with the
// signals it was given (the defaults), while this process does what it is
// given meanwhile. Returns the message, or how the child ended when it could
// not tell.
std::string messageInChild(const std::function<std::string()>& writing, const std::function<void()>& meanwhile = [] {})
{
    int channel[2];
    if (pipe(channel) != 0) return "no pipe";
    const pid_t child = fork();
    if (child == 0) {
        close(channel[0]);
        qtdisplay::prepareSignals();
        const std::string message = writing();
        const bool told = write(channel[1], message.data(), message.size()) == ssize_t(message.size());
        _exit(told ? 0 : 1);
    }
    close(channel[1]);
    meanwhile();
    std::string message;
    char chunk[256];
    for (ssize_t got; (got = read(channel[0], chunk, sizeof chunk)) > 0;) message.append(chunk, std::size_t(got));
    close(channel[0]);
    int status = 0;
    waitpid(child, &status, 0);
    if (WIFSIGNALED(status)) return "the child ended by signal " + std::to_string(WTERMSIG(status));
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? message : "the child failed";
}

// Whose files may not grow beyond the limit: the system refuses the write
// there with EFBIG, at a size of the test's choosing, as a full disk does at
// its own.
std::string messageUnderSizeLimit(const QString& path, const QByteArray& bytes, rlim_t limit)
{
    return messageInChild([&] {
        const rlimit size{limit, limit};
        return setrlimit(RLIMIT_FSIZE, &size) == 0 ? messageOf(path, bytes) : "no limit";
    });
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

// Sizes around 16 KiB, where a buffered writer would keep the bytes until
// the file is closed.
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

// A named pipe whose reader leaves while the picture goes in: the pipe is
// filled, and the reader closes once the first bytes reach it.
TEST(FileWritingTest, APipeWhoseReaderLeavesIsReported)
{
    const QTemporaryDir folder;
    const QString path = folder.filePath(u"pipe"_s);
    ASSERT_EQ(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    const int reader = open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    ASSERT_GE(reader, 0);
    const auto leave = [reader] {
        EXPECT_TRUE(testsupport::readable(reader, std::chrono::seconds(20)));
        close(reader);
    };
    // The child's copy of the reader closed, so that only this process reads.
    const auto write = [&] {
        close(reader);
        return messageOf(path, filled(1024 * kib));
    };
    EXPECT_EQ(messageInChild(write, leave),
              "Не удалось записать файл «" + path.toStdString() + "»: Обрыв канала");
}

// A save waits for nobody: a named pipe that no one reads is refused at once
// (ctest's time limit fails the test that would wait).
TEST(FileWritingTest, APipeWithoutAReaderIsRefusedAtOnce)
{
    const QTemporaryDir folder;
    const QString path = folder.filePath(u"pipe"_s);
    ASSERT_EQ(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    EXPECT_EQ(messageOf(path, "x"),
              "Не удалось записать файл «" + path.toStdString() + "»: Нет такого устройства или адреса");
}

// The same Russian however the system is set: the C library's where it has
// Russian messages and gettext is not steered to another language, the
// program's own in the same words otherwise. The case without any locale but
// the built-in ones runs apart.
class RussianReasonTest : public testing::TestWithParam<std::optional<QByteArray>> {};

void reportsAMissingFolderInRussian(const std::optional<QByteArray>& language)
{
    const testsupport::ScopedEnvironment languages("LANGUAGE", language);
    const QTemporaryDir folder;
    const QString path = folder.filePath(u"gone/data.csv"_s);
    EXPECT_EQ(messageOf(path, "x"), "Не удалось записать файл «" + path.toStdString() + "»: Нет такого файла или каталога");
    EXPECT_FALSE(QFile::exists(path));
}

TEST_P(RussianReasonTest, AMissingFolderIsReportedInRussian) { reportsAMissingFolderInRussian(GetParam()); }

INSTANTIATE_TEST_SUITE_P(Languages, RussianReasonTest,
                         testing::Values(anyLanguage, QByteArray("ru"), QByteArray("fr")),
                         [](const auto& info) {
                             return info.param ? "LanguageFirst" + info.param->toStdString() : std::string("AnyLanguage");
                         });

TEST(FileWritingWithoutRussianLocaleTest, AMissingFolderIsReportedInRussian)
{
    reportsAMissingFolderInRussian(anyLanguage);
}

} // namespace
