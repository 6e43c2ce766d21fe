// A file is written whole or refused, whatever the name is: a link, a
// device, a named pipe, a name as long as the system allows; an interrupt or
// a full disk on the way leaves what was there.

#include "common/whole_file.hpp"
#include "support/file_system.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <ostream>
#include <string>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>
#include <vector>

namespace {

using testsupport::fileBytes;
using testsupport::folderContents;
using testsupport::TemporaryFolder;
using testsupport::writeBytes;

const std::string earlier = "an earlier file\n";
const std::string written("the new bytes\r\n\0 whole\n", 24);

// The error's message; empty when the write went through.
std::string messageOf(const std::string& name, const std::string& bytes)
{
    try {
        common::writeWholeFile(name, bytes);
    } catch (const common::CommandError& error) {
        return error.what();
    }
    return {};
}

std::string cannotWrite(const std::string& name, const std::string& reason)
{
    return "Не удалось записать файл «" + name + "»: " + reason;
}

std::string linkTarget(const std::string& link)
{
    char target[4096];
    const ssize_t length = readlink(link.c_str(), target, sizeof target);
    return length < 0 ? std::string() : std::string(target, std::size_t(length));
}

struct stat statusOf(const std::string& path)
{
    struct stat status {};
    lstat(path.c_str(), &status);
    return status;
}

// Every name under the folder, in its subfolders too, links not followed.
std::vector<std::string> everythingIn(const std::string& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
        names.push_back(entry.path().lexically_relative(folder));
    std::sort(names.begin(), names.end());
    return names;
}

// A name that is a link, however it is made: the file it stands for is
// written, and the links stay as they were.
struct LinkCase {
    const char* name;
    std::vector<std::pair<std::string, std::string>> links; // the link, what it points to; the first is written
    std::string written;                                   // the file that gets the bytes
    bool existed;                                          // it was there, with the earlier bytes
    std::vector<std::string> after;                        // all there is in the folder afterwards
};

void PrintTo(const LinkCase& c, std::ostream* out) { *out << c.name; }

class LinkTest : public testing::TestWithParam<LinkCase> {
protected:
    TemporaryFolder folder;
    // "@" stands for the folder's own absolute name.
    std::string pointing(const std::string& target) const
    {
        return target.starts_with('@') ? folder.path() + target.substr(1) : target;
    }
};

TEST_P(LinkTest, TheFileTheLinkPointsToIsWrittenAndTheLinksStay)
{
    const LinkCase& c = GetParam();
    ASSERT_EQ(mkdir(folder.file("other").c_str(), 0700), 0);
    if (c.existed) writeBytes(folder.file(c.written), earlier);
    for (const auto& [link, target] : c.links) ASSERT_EQ(symlink(pointing(target).c_str(), folder.file(link).c_str()), 0);

    EXPECT_EQ(messageOf(folder.file(c.links.front().first), written), "");
    EXPECT_EQ(fileBytes(folder.file(c.written)), written);
    for (const auto& [link, target] : c.links) EXPECT_EQ(linkTarget(folder.file(link)), pointing(target));
    EXPECT_EQ(everythingIn(folder.path()), c.after);
}

INSTANTIATE_TEST_SUITE_P(
    Links, LinkTest,
    testing::Values(
        LinkCase{"ToAFile", {{"link.csv", "data.csv"}}, "data.csv", true, {"data.csv", "link.csv", "other"}},
        LinkCase{"ToAMissingFile", {{"link.csv", "data.csv"}}, "data.csv", false, {"data.csv", "link.csv", "other"}},
        LinkCase{"ThroughAChainAcrossFolders",
                 {{"first", "second"}, {"second", "other/third"}, {"other/third", "../data.csv"}},
                 "data.csv",
                 true,
                 {"data.csv", "first", "other", "other/third", "second"}},
        LinkCase{"ByItsAbsoluteName",
                 {{"link.csv", "@/other/data.csv"}},
                 "other/data.csv",
                 false,
                 {"link.csv", "other", "other/data.csv"}}),
    [](const auto& info) { return std::string(info.param.name); });

class WholeFileTest : public testing::Test {
protected:
    TemporaryFolder folder;
};

TEST_F(WholeFileTest, LinksInALoopAreRefused)
{
    ASSERT_EQ(symlink("second", folder.file("first").c_str()), 0);
    ASSERT_EQ(symlink("first", folder.file("second").c_str()), 0);
    EXPECT_EQ(messageOf(folder.file("first"), written),
              cannotWrite(folder.file("first"), "Слишком много уровней символьных ссылок"));
    EXPECT_EQ(folderContents(folder.path()), (std::vector<std::string>{"first", "second"}));
}

// NAME_MAX on Linux file systems: 255 bytes for the last part of a name.
TEST_F(WholeFileTest, ANameAsLongAsTheSystemAllowsIsWritten)
{
    const std::string longest(255, 'a');
    writeBytes(folder.file(longest), earlier);
    EXPECT_EQ(messageOf(folder.file(longest), written), "");
    EXPECT_EQ(fileBytes(folder.file(longest)), written);
    EXPECT_EQ(folderContents(folder.path()), std::vector<std::string>{longest});

    const std::string longer(256, 'a');
    EXPECT_EQ(messageOf(folder.file(longer), written), cannotWrite(folder.file(longer), "Слишком длинное имя файла"));
    EXPECT_EQ(folderContents(folder.path()), std::vector<std::string>{longest});
}

// The reader is there before the write, so that nothing blocks: what is
// written fits in the pipe.
TEST_F(WholeFileTest, ANamedPipeIsWrittenToItsReader)
{
    const std::string pipe = folder.file("pipe");
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    const int reader = open(pipe.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    ASSERT_GE(reader, 0);
    EXPECT_EQ(messageOf(pipe, written), "");
    std::string read(written.size() + 1, '\0');
    EXPECT_EQ(::read(reader, read.data(), read.size()), ssize_t(written.size()));
    read.resize(written.size());
    EXPECT_EQ(read, written);
    close(reader);
    EXPECT_TRUE(S_ISFIFO(statusOf(pipe).st_mode));
    EXPECT_EQ(folderContents(folder.path()), std::vector<std::string>{"pipe"});
}

// As /dev/stdout is: a link the system follows to whatever the descriptor holds.
TEST_F(WholeFileTest, ADescriptorsNameWritesWhatTheDescriptorHolds)
{
    int channel[2];
    ASSERT_EQ(pipe2(channel, O_CLOEXEC | O_NONBLOCK), 0);
    EXPECT_EQ(messageOf("/proc/self/fd/" + std::to_string(channel[1]), written), "");
    close(channel[1]);
    std::string read(written.size() + 1, '\0');
    EXPECT_EQ(::read(channel[0], read.data(), read.size()), ssize_t(written.size()));
    read.resize(written.size());
    EXPECT_EQ(read, written);
    close(channel[0]);
}

// Where devices of its own can be made, as the kernel's null and full are:
// root's /dev/null must stay a device.
struct DeviceCase {
    const char* name;
    const char* device;
    const char* reason; // nullptr: written
};

void PrintTo(const DeviceCase& c, std::ostream* out) { *out << c.name; }

class DeviceTest : public testing::TestWithParam<DeviceCase> {};

TEST_P(DeviceTest, IsWrittenAndStaysTheDevice)
{
    const DeviceCase& c = GetParam();
    const auto refused = testsupport::inOwnMounts([&c]() -> std::optional<std::string> {
        if (auto refused = testsupport::mountOwnDevices()) return refused;
        const dev_t before = statusOf(c.device).st_rdev;
        EXPECT_EQ(messageOf(c.device, written), c.reason ? cannotWrite(c.device, c.reason) : "");
        EXPECT_TRUE(S_ISCHR(statusOf(c.device).st_mode));
        EXPECT_EQ(statusOf(c.device).st_rdev, before);
        EXPECT_EQ(folderContents("/dev"), (std::vector<std::string>{"full", "null", "stdout"}));
        return std::nullopt;
    });
    if (refused) GTEST_SKIP() << *refused;
}

INSTANTIATE_TEST_SUITE_P(Devices, DeviceTest,
                         testing::Values(DeviceCase{"Null", "/dev/null", nullptr},
                                         DeviceCase{"Full", "/dev/full", "На устройстве не осталось свободного места"}),
                         [](const auto& info) { return std::string(info.param.name); });

// A disk of 64 KiB, the new file larger.
TEST_F(WholeFileTest, AFullDiskLeavesTheEarlierFileWholeAndNoOther)
{
    const std::string disk = folder.file("disk");
    ASSERT_EQ(mkdir(disk.c_str(), 0700), 0);
    const auto refused = testsupport::inOwnMounts([&disk]() -> std::optional<std::string> {
        if (auto refused = testsupport::mountSmallDisk(disk, 64 * 1024)) return refused;
        const std::string target = disk + "/data.csv";
        writeBytes(target, earlier);
        EXPECT_EQ(messageOf(target, std::string(256 * 1024, 'x')),
                  cannotWrite(target, "На устройстве не осталось свободного места"));
        EXPECT_EQ(fileBytes(target), earlier);
        EXPECT_EQ(folderContents(disk), std::vector<std::string>{"data.csv"});
        return std::nullopt;
    });
    if (refused) GTEST_SKIP() << *refused;
}

// A child holds the file half written until it is told to go on; the test
// sends it the signal meanwhile.
struct InterruptCase {
    const char* name;
    int signal;
    bool ignoredBefore; // as nohup leaves SIGHUP
    int status;         // as a shell gives it
    bool written;
};

void PrintTo(const InterruptCase& c, std::ostream* out) { *out << c.name; }

class InterruptTest : public testing::TestWithParam<InterruptCase> {
protected:
    TemporaryFolder folder;
};

TEST_P(InterruptTest, LeavesTheEarlierFileAndNoOther)
{
    const InterruptCase& c = GetParam();
    const std::string target = folder.file("data.csv");
    writeBytes(target, earlier);
    int ready[2], go[2];
    ASSERT_EQ(pipe(ready), 0);
    ASSERT_EQ(pipe(go), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        if (c.ignoredBefore) std::signal(c.signal, SIG_IGN);
        char byte = 0;
        try {
            common::WholeFile file(target);
            file.write(written.substr(0, 5));
            if (::write(ready[1], &byte, 1) != 1 || ::read(go[0], &byte, 1) != 1) _exit(2);
            file.write(written.substr(5));
            file.finish();
        } catch (const common::CommandError&) {
            _exit(1);
        }
        _exit(0);
    }
    char byte = 0;
    ASSERT_EQ(::read(ready[0], &byte, 1), 1);
    ASSERT_EQ(kill(child, c.signal), 0);
    // An ignored signal is dropped as it is sent.
    if (c.ignoredBefore) {
        ASSERT_EQ(::write(go[1], &byte, 1), 1);
    }
    EXPECT_EQ(testsupport::waitForExit(child), c.status);
    EXPECT_EQ(fileBytes(target), c.written ? written : earlier);
    EXPECT_EQ(folderContents(folder.path()), std::vector<std::string>{"data.csv"});
    for (const int descriptor : {ready[0], ready[1], go[0], go[1]}) close(descriptor);
}

INSTANTIATE_TEST_SUITE_P(Signals, InterruptTest,
                         testing::Values(InterruptCase{"Interrupt", SIGINT, false, 128 + SIGINT, false},
                                         InterruptCase{"Termination", SIGTERM, false, 128 + SIGTERM, false},
                                         InterruptCase{"HangUp", SIGHUP, false, 128 + SIGHUP, false},
                                         InterruptCase{"HangUpUnderNohup", SIGHUP, true, 0, true}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
