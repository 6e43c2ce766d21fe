// "-o FILE" is written whole or not at all, whatever the world does to the
// file: no room, no folder, no permission, a size limit, an interrupt; a
// link writes the file it points to, a device or a named pipe is written as
// a shell's redirection writes it; standard output likewise. The reasons
// read in Russian on every machine.

#include "program_run.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace cli_tests {
namespace {

const std::string earlier = "an earlier file\n";

using testsupport::writeBytes;

// glibc's Russian for the reasons met here (ru.po of libc-l10n), the words
// the program's own table gives where the system has none.
const std::string tooLarge = "Файл слишком велик";
const std::string noSpace = "На устройстве не осталось свободного места";
const std::string noSuchFile = "Нет такого файла или каталога";

mode_t permissionsOf(const std::string& path)
{
    struct stat status;
    return ::stat(path.c_str(), &status) == 0 ? status.st_mode & 07777 : 0;
}

std::string cannotWrite(const std::string& path, const std::string& reason)
{
    return "waveguide-sweep: Не удалось записать файл «" + path + "»: " + reason + ".\n";
}

class OutputFileTest : public testing::TestWithParam<const char*> {
protected:
    std::vector<std::string> defaultSweepInto(const std::string& path) const
    {
        return {"rect", "--format", GetParam(), "-o", path};
    }

    TemporaryFolder folder;
    const std::string target = folder.file("section");
};

TEST_P(OutputFileTest, HoldsWhatStandardOutputWouldShow)
{
    const ProgramRun run = runProgram(defaultSweepInto(target));
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(fileBytes(target), runProgram({"rect", "--format", GetParam()}).out);
    EXPECT_EQ(folderContents(folder.path()), std::vector<std::string>{"section"});
}

// Every format of the default sweep is several times this size.
constexpr rlim_t smallDisk = 4096;

TEST_P(OutputFileTest, FullDiskLeavesNoFile)
{
    const ProgramRun run = runProgram(defaultSweepInto(target), {.fileSizeLimit = smallDisk});
    EXPECT_EQ(run.err, cannotWrite(target, tooLarge));
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(folderContents(folder.path()), std::vector<std::string>{});
}

TEST_P(OutputFileTest, FullDiskLeavesTheEarlierFileWhole)
{
    writeBytes(target, earlier);
    const ProgramRun run = runProgram(defaultSweepInto(target), {.fileSizeLimit = smallDisk});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(fileBytes(target), earlier);
    EXPECT_EQ(folderContents(folder.path()), std::vector<std::string>{"section"});
}

INSTANTIATE_TEST_SUITE_P(Formats, OutputFileTest, testing::Values("table", "csv", "s2p"));

// The CSV of a long sweep goes into the file while the sweep runs: the disk
// fills up before the sweep is over.
TEST(OutputFile, FullDiskDuringALongSweepLeavesTheEarlierFileWhole)
{
    const TemporaryFolder folder;
    const std::string target = folder.file("section.csv");
    writeBytes(target, earlier);
    const ProgramRun run = runProgram({"coax", "--lambda-min", "2.7e-5", "--format", "csv", "-o", target},
                                      {.fileSizeLimit = 1536 * 1024});
    EXPECT_EQ(run.err, cannotWrite(target, tooLarge));
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(fileBytes(target), earlier);
    EXPECT_EQ(folderContents(folder.path()), std::vector<std::string>{"section.csv"});
}

TEST(OutputFile, FailedCalculationLeavesTheEarlierFileAlone)
{
    const TemporaryFolder folder;
    const std::string target = folder.file("section.s2p");
    writeBytes(target, earlier);
    const ProgramRun run = runProgram({"rect", "--lambda-max", "1", "--format", "s2p", "-o", target});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(fileBytes(target), earlier);
    EXPECT_EQ(folderContents(folder.path()), std::vector<std::string>{"section.s2p"});
}

TEST(OutputFile, MissingFolderIsReported)
{
    const TemporaryFolder folder;
    const std::string target = folder.file("missing/section.s2p");
    const ProgramRun run = runProgram({"coax", "-o", target});
    EXPECT_EQ(run.err, cannotWrite(target, noSuchFile));
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(folderContents(folder.path()), std::vector<std::string>{});
}

// Root writes into any folder: as root, the program runs as nobody.
TEST(OutputFile, FolderWithoutWritePermissionIsReported)
{
    constexpr uid_t nobody = 65534;
    const TemporaryFolder folder;
    ASSERT_EQ(::chmod(folder.path().c_str(), 0555), 0);
    const std::string target = folder.file("section.s2p");
    const ProgramRun run = runProgram({"coax", "-o", target}, {.user = nobody});
    EXPECT_EQ(run.err, cannotWrite(target, "Отказано в доступе"));
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(folderContents(folder.path()), std::vector<std::string>{});
}

// As on a fresh system without a Russian locale.
TEST(OutputFile, ReadOnlyFileSystemIsReportedInRussianWithoutARussianLocale)
{
    const TemporaryFolder folder;
    const TemporaryFolder noLocales;
    const auto refused = testsupport::inOwnMounts([&]() -> std::optional<std::string> {
        if (auto refused = testsupport::mountReadOnly(folder.path())) return refused;
        const std::string target = folder.file("section.s2p");
        const ProgramRun run =
            runProgram({"coax", "-o", target}, {.environment = {"LANGUAGE=", "LOCPATH=" + noLocales.path()}});
        EXPECT_EQ(run.err, cannotWrite(target, "Файловая система доступна только для чтения"));
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(folderContents(folder.path()), std::vector<std::string>{});
        return std::nullopt;
    });
    if (refused) GTEST_SKIP() << *refused;
}

TEST(OutputFile, FolderAsTheFileIsReported)
{
    const TemporaryFolder folder;
    ASSERT_EQ(::mkdir(folder.file("section").c_str(), 0700), 0);
    const ProgramRun run = runProgram({"coax", "-o", folder.file("section")});
    EXPECT_EQ(run.err, cannotWrite(folder.file("section"), "Это каталог"));
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(folderContents(folder.path()), std::vector<std::string>{"section"});
}

// As any file a program makes: what the umask leaves of read and write for all.
TEST(OutputFile, NewFileTakesThePermissionsTheUmaskLeaves)
{
    const TemporaryFolder folder;
    const mode_t saved = ::umask(027);
    const ProgramRun run = runProgram({"coax", "-o", folder.file("new")});
    ::umask(saved);
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(permissionsOf(folder.file("new")), mode_t(0640));
}

TEST(OutputFile, ReplacedFileKeepsItsPermissions)
{
    const TemporaryFolder folder;
    const std::string target = folder.file("section");
    writeBytes(target, earlier);
    ASSERT_EQ(::chmod(target.c_str(), 0604), 0);
    const ProgramRun run = runProgram({"coax", "-o", target});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(permissionsOf(target), mode_t(0604));
    EXPECT_NE(fileBytes(target), earlier);
}

// The C library's Russian where the system has a Russian locale, as the
// tests' own is; the program's own, in the same words, where it has none or
// LANGUAGE puts another language first.
class ReasonTest : public testing::TestWithParam<std::vector<std::string>> {};

TEST_P(ReasonTest, ReadsInRussian)
{
    const TemporaryFolder folder;
    const std::string target = folder.file("missing/section.s2p");
    const TemporaryFolder noLocales;
    std::vector<std::string> environment = GetParam();
    for (std::string& assignment : environment)
        if (assignment == "LOCPATH=") assignment += noLocales.path();
    EXPECT_EQ(runProgram({"coax", "-o", target}, {.environment = environment}).err, cannotWrite(target, noSuchFile));
}

INSTANTIATE_TEST_SUITE_P(Systems, ReasonTest,
                         testing::Values(std::vector<std::string>{"LANGUAGE="},
                                         std::vector<std::string>{"LANGUAGE=", "LOCPATH="},
                                         std::vector<std::string>{"LANGUAGE=en"}),
                         [](const auto& info) {
                             return info.index == 0 ? "WithARussianLocale"
                                    : info.index == 1 ? "WithoutOne"
                                                      : "WithEnglishFirst";
                         });

TEST(StandardOutput, FullDeviceIsReported)
{
    const ProgramRun run = runProgram({"coax"}, {.outputPath = "/dev/full"});
    EXPECT_EQ(run.err, "waveguide-sweep: Не удалось записать стандартный вывод: " + noSpace + ".\n");
    EXPECT_EQ(run.status, 1);
}

TEST(OutputFile, ALinkWritesTheFileItPointsToAndStays)
{
    const TemporaryFolder folder;
    ASSERT_EQ(::symlink("section.csv", folder.file("link").c_str()), 0);
    const ProgramRun run = runProgram({"coax", "--format", "csv", "-o", folder.file("link")});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(fileBytes(folder.file("section.csv")), runProgram({"coax", "--format", "csv"}).out);
    char target[64] = {};
    EXPECT_EQ(::readlink(folder.file("link").c_str(), target, sizeof target - 1), ssize_t(std::string("section.csv").size()));
    EXPECT_STREQ(target, "section.csv");
    EXPECT_EQ(folderContents(folder.path()), (std::vector<std::string>{"link", "section.csv"}));
}

// NAME_MAX: the last part of a name may take 255 bytes.
TEST(OutputFile, ANameAsLongAsTheSystemAllowsIsWritten)
{
    const TemporaryFolder folder;
    const std::string longest = std::string(251, 'a') + ".s2p";
    const ProgramRun run = runProgram({"coax", "--format", "s2p", "-o", folder.file(longest)});
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(fileBytes(folder.file(longest)), runProgram({"coax", "--format", "s2p"}).out);
    EXPECT_EQ(folderContents(folder.path()), std::vector<std::string>{longest});
}

// The reader is there first, so that the program never waits for it: the
// default table fits in the pipe.
TEST(OutputFile, ANamedPipeIsWrittenToItsReader)
{
    const TemporaryFolder folder;
    const std::string pipe = folder.file("pipe");
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    const int reader = ::open(pipe.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    ASSERT_GE(reader, 0);
    const ProgramRun run = runProgram({"coax", "-o", pipe});
    std::string read(1 << 16, '\0');
    const ssize_t got = ::read(reader, read.data(), read.size());
    ::close(reader);
    read.resize(std::size_t(std::max<ssize_t>(got, 0)));
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(read, runProgram({"coax"}).out);
    struct stat status;
    ASSERT_EQ(::lstat(pipe.c_str(), &status), 0);
    EXPECT_TRUE(S_ISFIFO(status.st_mode));
    EXPECT_EQ(folderContents(folder.path()), std::vector<std::string>{"pipe"});
}

// In a /dev of its own, so that root's real devices never depend on the test.
struct DeviceCase {
    const char* name;
    const char* device;
    int status;
    std::string err;
};

void PrintTo(const DeviceCase& c, std::ostream* out) { *out << c.name; }

class DeviceTest : public testing::TestWithParam<DeviceCase> {};

TEST_P(DeviceTest, IsWrittenAndStays)
{
    const DeviceCase& c = GetParam();
    const auto refused = testsupport::inOwnMounts([&c]() -> std::optional<std::string> {
        if (auto refused = testsupport::mountOwnDevices()) return refused;
        struct stat before, after;
        EXPECT_EQ(::lstat(c.device, &before), 0);
        const TemporaryFolder folder;
        const ProgramRun run = runProgram({"coax", "-o", c.device}, {.outputPath = folder.file("out")});
        EXPECT_EQ(run.status, c.status);
        EXPECT_EQ(run.err, c.err);
        EXPECT_EQ(::lstat(c.device, &after), 0);
        EXPECT_EQ(after.st_mode, before.st_mode);
        EXPECT_EQ(after.st_rdev, before.st_rdev);
        EXPECT_EQ(folderContents("/dev"), (std::vector<std::string>{"full", "null", "stdout"}));
        EXPECT_EQ(fileBytes(folder.file("out")), std::string(c.device) == "/dev/stdout" ? runProgram({"coax"}).out : "");
        return std::nullopt;
    });
    if (refused) GTEST_SKIP() << *refused;
}

INSTANTIATE_TEST_SUITE_P(
    Devices, DeviceTest,
    testing::Values(DeviceCase{"Null", "/dev/null", 0, ""},
                    DeviceCase{"StandardOutput", "/dev/stdout", 0, ""},
                    DeviceCase{"Full", "/dev/full", 1, cannotWrite("/dev/full", noSpace)}),
    [](const auto& info) { return std::string(info.param.name); });

// A disk of 64 KiB, filled by the long sweep's CSV on its way.
TEST(OutputFile, AFullDiskLeavesTheEarlierFileWholeAndNoOther)
{
    const TemporaryFolder folder;
    const auto refused = testsupport::inOwnMounts([&folder]() -> std::optional<std::string> {
        if (auto refused = testsupport::mountSmallDisk(folder.path(), 64 * 1024)) return refused;
        const std::string target = folder.file("section.csv");
        writeBytes(target, earlier);
        const ProgramRun run = runProgram({"coax", "--lambda-min", "2.7e-5", "--format", "csv", "-o", target});
        EXPECT_EQ(run.err, cannotWrite(target, noSpace));
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(fileBytes(target), earlier);
        EXPECT_EQ(folderContents(folder.path()), std::vector<std::string>{"section.csv"});
        return std::nullopt;
    });
    if (refused) GTEST_SKIP() << *refused;
}

// The long sweep takes a tenth of a second or more: the interrupt comes as
// soon as the new file is seen beside the old one, while the CSV goes in.
TEST(OutputFile, AnInterruptDuringALongSweepLeavesTheEarlierFileWholeAndNoOther)
{
    const TemporaryFolder folder;
    const std::string target = folder.file("section.csv");
    writeBytes(target, earlier);
    RunningProgram running({"coax", "--lambda-min", "2.7e-5", "--format", "csv", "-o", target});
    const auto patience = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (folderContents(folder.path()).size() < 2 && std::chrono::steady_clock::now() < patience)
        std::this_thread::sleep_for(std::chrono::microseconds(100));
    ASSERT_EQ(::kill(running.id(), SIGINT), 0);
    const ProgramRun run = running.finished();
    EXPECT_EQ(run.status, 128 + SIGINT);
    EXPECT_EQ(fileBytes(target), earlier);
    EXPECT_EQ(folderContents(folder.path()), std::vector<std::string>{"section.csv"});
}

} // namespace
} // namespace cli_tests
