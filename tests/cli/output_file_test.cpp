// "-o FILE" is written whole or not at all, whatever the world does to the
// file: no room, no folder, no permission; standard output likewise.

#include "program_run.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace cli_tests {
namespace {

const std::string earlier = "an earlier file\n";

void write(const std::string& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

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
    EXPECT_EQ(run.err, cannotWrite(target, "File too large"));
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(folderContents(folder.path()), std::vector<std::string>{});
}

TEST_P(OutputFileTest, FullDiskLeavesTheEarlierFileWhole)
{
    write(target, earlier);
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
    write(target, earlier);
    const ProgramRun run = runProgram({"coax", "--lambda-min", "2.7e-5", "--format", "csv", "-o", target},
                                      {.fileSizeLimit = 1536 * 1024});
    EXPECT_EQ(run.err, cannotWrite(target, "File too large"));
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(fileBytes(target), earlier);
    EXPECT_EQ(folderContents(folder.path()), std::vector<std::string>{"section.csv"});
}

TEST(OutputFile, FailedCalculationLeavesTheEarlierFileAlone)
{
    const TemporaryFolder folder;
    const std::string target = folder.file("section.s2p");
    write(target, earlier);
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
    EXPECT_EQ(run.err, cannotWrite(target, "No such file or directory"));
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(folderContents(folder.path()), std::vector<std::string>{});
}

TEST(OutputFile, FolderWithoutWritePermissionIsReported)
{
    if (geteuid() == 0) GTEST_SKIP() << "root writes into any folder";
    const TemporaryFolder folder;
    ASSERT_EQ(::chmod(folder.path().c_str(), 0500), 0);
    const std::string target = folder.file("section.s2p");
    const ProgramRun run = runProgram({"coax", "-o", target});
    EXPECT_EQ(run.err, cannotWrite(target, "Permission denied"));
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(folderContents(folder.path()), std::vector<std::string>{});
}

TEST(OutputFile, FolderAsTheFileIsReported)
{
    const TemporaryFolder folder;
    ASSERT_EQ(::mkdir(folder.file("section").c_str(), 0700), 0);
    const ProgramRun run = runProgram({"coax", "-o", folder.file("section")});
    EXPECT_EQ(run.err, cannotWrite(folder.file("section"), "Is a directory"));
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
    write(target, earlier);
    ASSERT_EQ(::chmod(target.c_str(), 0604), 0);
    const ProgramRun run = runProgram({"coax", "-o", target});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(permissionsOf(target), mode_t(0604));
    EXPECT_NE(fileBytes(target), earlier);
}

// As the windows word it: the C library's Russian where the system has a
// Russian locale, as the tests' own is; its English where it has none.
TEST(OutputFile, ReasonReadsInRussianWhereTheSystemHasARussianLocale)
{
    const TemporaryFolder folder;
    const std::string target = folder.file("missing/section.s2p");
    const ProgramRun russian = runProgram({"coax", "-o", target}, {.environment = {"LANGUAGE="}});
    const std::string start = "waveguide-sweep: Не удалось записать файл «" + target + "»: ";
    ASSERT_EQ(russian.err.rfind(start, 0), 0u) << russian.err;
    const std::string reason = russian.err.substr(start.size());
    EXPECT_GT(reason.size(), 4u) << reason;
    EXPECT_EQ(reason.find_first_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"), std::string::npos) << reason;

    const TemporaryFolder noLocales;
    const ProgramRun english =
        runProgram({"coax", "-o", target}, {.environment = {"LANGUAGE=", "LOCPATH=" + noLocales.path()}});
    EXPECT_EQ(english.err, cannotWrite(target, "No such file or directory"));
}

TEST(StandardOutput, FullDeviceIsReported)
{
    const ProgramRun run = runProgram({"coax"}, {.outputPath = "/dev/full"});
    EXPECT_EQ(run.err, "waveguide-sweep: Не удалось записать стандартный вывод: No space left on device.\n");
    EXPECT_EQ(run.status, 1);
}

} // namespace
} // namespace cli_tests
