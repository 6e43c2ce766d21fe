// waveguide-sweep line writes a long report as it makes it: what the program
// holds does not grow with the rows, and still a run that fails on the way
// leaves nothing behind, on standard output, in a file or in a named pipe.

#include "program_run.hpp"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <fstream>
#include <malloc.h>
#include <ostream>
#include <string>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace cli_tests {
namespace {

using Arguments = std::vector<std::string>;
using testsupport::writeBytes;

const std::string earlier = "an earlier file\n";

// WR-90 over 1 to 40 GHz, TE10's cutoff passed on the way.
Arguments wr90Sweep(std::size_t points, const std::string& format)
{
    return {"line",   "rect",         "--a",      "22.86mm", "--b",      "10.16mm", "--fmin", "1GHz",
            "--fmax", "40GHz",        "--points", std::to_string(points), "--format", format};
}

// A coaxial line filled with eps_r 1e40, which nothing forbids: its
// wavenumber 2 pi f sqrt(eps_r) / c passes the largest double near
// 8.58e295 Hz, so that a band up to 9e295 Hz overflows from its row 95 300
// or so on, some 45 MB into the JSON.
const Arguments overflowingLate = {"line",   "coax",    "--a",      "1mm",    "--b",  "2.3mm",   "--fmin",
                                   "1Hz",    "--fmax",  "9e295Hz",  "--points", "100000", "--er", "1e40",
                                   "--format", "json"};
const std::string overflow = "waveguide-sweep: Floating point overflow.\n";

// The program's written text to the end, read from a named pipe while it
// runs, as a reader in a shell pipeline takes it; kept, or only counted where
// holding it would swell the test.
class PipeReader {
public:
    enum Keeps { text, byteCount };

    explicit PipeReader(const std::string& pipe, Keeps keeps = text)
        : pipe_(pipe), reading_([this, pipe, keeps] {
              const int reader = ::open(pipe.c_str(), O_RDONLY | O_CLOEXEC);
              if (reader < 0) return;
              char block[1 << 16];
              for (ssize_t got; (got = ::read(reader, block, sizeof block)) > 0;) {
                  bytes_ += std::size_t(got);
                  if (keeps == text) text_.append(block, std::size_t(got));
              }
              ::close(reader);
          })
    {
    }

    // Once the program has ended.
    std::string textRead()
    {
        finish();
        return text_;
    }
    std::size_t bytesRead()
    {
        finish();
        return bytes_;
    }

private:
    // A writer opened and closed here ends a wait for one where the program
    // never opened the pipe.
    void finish()
    {
        if (!reading_.joinable()) return;
        const int writer = ::open(pipe_.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
        if (writer >= 0) ::close(writer);
        reading_.join();
    }

    std::string pipe_;
    std::string text_;
    std::size_t bytes_ = 0;
    std::thread reading_;
};

// -o FILE, -o PIPE or standard output kept in a file of the test's.
enum class Sink { standardOutput, file, pipe };

struct MemoryCase {
    const char* name;
    const char* format;
    Sink sink;
};

void PrintTo(const MemoryCase& c, std::ostream* out) { *out << c.name; }

// The test's own resident memory, KiB.
long residentKiB()
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with("VmRSS:")) return std::stol(line.substr(6));
    return 0;
}

// A child's peak is at least what the test held when it forked, the copy of
// its memory the child starts as: the test gives back what it no longer uses
// first. Run alone, as ctest runs each test, it holds 3 to 4 MiB; after the
// other tests in one process, some 8 MiB, which still leaves the bound below
// seen, only a program's growth under that hidden.
constexpr long testHeldAtMostKiB = 16 * 1024;

class PeakMemoryTest : public testing::TestWithParam<MemoryCase> {
protected:
    void SetUp() override
    {
        ::malloc_trim(0);
        if (residentKiB() > testHeldAtMostKiB) GTEST_SKIP() << "the test holds " << residentKiB() << " KiB";
    }

    // The run's peak resident memory, its output thrown away as it comes.
    long peakKiBOf(std::size_t points) const
    {
        Arguments arguments = wr90Sweep(points, GetParam().format);
        const TemporaryFolder folder;
        const std::string target = folder.file("report");
        if (GetParam().sink == Sink::standardOutput)
            return runProgram(arguments, {.outputPath = target}).peakMemoryKiB;
        arguments.insert(arguments.end(), {"-o", target});
        if (GetParam().sink == Sink::file) return runProgram(arguments).peakMemoryKiB;
        EXPECT_EQ(::mkfifo(target.c_str(), 0600), 0);
        PipeReader reader(target, PipeReader::byteCount);
        const ProgramRun run = runProgram(arguments);
        EXPECT_GT(reader.bytesRead(), 0u);
        return run.peakMemoryKiB;
    }
};

// A row held, even as its written text, would be some hundred bytes; the
// 100 000 frequencies themselves take 800 kB.
TEST_P(PeakMemoryTest, StaysFlatInTheRows)
{
    const long few = peakKiBOf(1000);
    const long many = peakKiBOf(100000);
    EXPECT_LT(many, 20'000'000 / 1024);
    EXPECT_LT(many - few, 2 * 1024) << few << " KiB for 1000 rows";
}

INSTANTIATE_TEST_SUITE_P(Reports, PeakMemoryTest,
                         testing::Values(MemoryCase{"JsonToStandardOutput", "json", Sink::standardOutput},
                                         MemoryCase{"JsonIntoAFile", "json", Sink::file},
                                         MemoryCase{"JsonIntoANamedPipe", "json", Sink::pipe},
                                         MemoryCase{"CsvIntoAFile", "csv", Sink::file},
                                         MemoryCase{"TableToStandardOutput", "table", Sink::standardOutput}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(LineReport, ANamedPipeTakesWhatStandardOutputWould)
{
    const TemporaryFolder folder;
    const std::string pipe = folder.file("pipe");
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    Arguments arguments = wr90Sweep(20000, "table");
    const ProgramRun shown = runProgram(arguments);
    arguments.insert(arguments.end(), {"-o", pipe});
    PipeReader reader(pipe);
    const ProgramRun run = runProgram(arguments);
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(reader.textRead(), shown.out);
    EXPECT_EQ(folderContents(folder.path()), std::vector<std::string>{"pipe"});
}

TEST(LineReport, AnOverflowLateInTheSweepWritesNothingToStandardOutput)
{
    const ProgramRun run = runProgram(overflowingLate);
    EXPECT_EQ(run.err, overflow);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out.size(), 0u);
}

TEST(LineReport, AnOverflowLateInTheSweepLeavesTheEarlierFileWhole)
{
    const TemporaryFolder folder;
    const std::string target = folder.file("report.json");
    writeBytes(target, earlier);
    Arguments arguments = overflowingLate;
    arguments.insert(arguments.end(), {"-o", target});
    const ProgramRun run = runProgram(arguments);
    EXPECT_EQ(run.err, overflow);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(fileBytes(target), earlier);
    EXPECT_EQ(folderContents(folder.path()), std::vector<std::string>{"report.json"});
}

TEST(LineReport, AnOverflowLateInTheSweepWritesNothingIntoANamedPipe)
{
    const TemporaryFolder folder;
    const std::string pipe = folder.file("pipe");
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    Arguments arguments = overflowingLate;
    arguments.insert(arguments.end(), {"-o", pipe});
    PipeReader reader(pipe);
    const ProgramRun run = runProgram(arguments);
    EXPECT_EQ(run.err, overflow);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(reader.bytesRead(), 0u);
}

std::string cannotWrite(const std::string& path, const std::string& reason)
{
    return "waveguide-sweep: Не удалось записать файл «" + path + "»: " + reason + ".\n";
}

// The file's size limit is met some megabytes into the 47 MB report.
TEST(LineReport, ASizeLimitMetMidReportLeavesTheEarlierFileWhole)
{
    const TemporaryFolder folder;
    const std::string target = folder.file("report.json");
    writeBytes(target, earlier);
    Arguments arguments = wr90Sweep(100000, "json");
    arguments.insert(arguments.end(), {"-o", target});
    const ProgramRun run = runProgram(arguments, {.fileSizeLimit = 4 << 20});
    EXPECT_EQ(run.err, cannotWrite(target, "Файл слишком велик"));
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(fileBytes(target), earlier);
    EXPECT_EQ(folderContents(folder.path()), std::vector<std::string>{"report.json"});
}

// A disk of 1 MiB, full a fiftieth of the way into the report.
TEST(LineReport, AFullDiskMidReportLeavesTheEarlierFileWholeAndNoOther)
{
    const TemporaryFolder folder;
    const auto refused = testsupport::inOwnMounts([&folder]() -> std::optional<std::string> {
        if (auto refused = testsupport::mountSmallDisk(folder.path(), 1 << 20)) return refused;
        const std::string target = folder.file("report.json");
        writeBytes(target, earlier);
        Arguments arguments = wr90Sweep(100000, "json");
        arguments.insert(arguments.end(), {"-o", target});
        const ProgramRun run = runProgram(arguments);
        EXPECT_EQ(run.err, cannotWrite(target, "На устройстве не осталось свободного места"));
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(fileBytes(target), earlier);
        EXPECT_EQ(folderContents(folder.path()), std::vector<std::string>{"report.json"});
        return std::nullopt;
    });
    if (refused) GTEST_SKIP() << *refused;
}

TEST(LineReport, AFullStandardOutputIsReported)
{
    const ProgramRun run = runProgram(wr90Sweep(100000, "json"), {.outputPath = "/dev/full"});
    EXPECT_EQ(run.err, "waveguide-sweep: Не удалось записать стандартный вывод: На устройстве не осталось свободного "
                       "места.\n");
    EXPECT_EQ(run.status, 1);
}

// Root writes into any folder: as root, the program runs as nobody.
TEST(LineReport, AFolderWithoutWritePermissionIsReported)
{
    constexpr uid_t nobody = 65534;
    const TemporaryFolder folder;
    ASSERT_EQ(::chmod(folder.path().c_str(), 0555), 0);
    const std::string target = folder.file("report.json");
    Arguments arguments = wr90Sweep(100000, "json");
    arguments.insert(arguments.end(), {"-o", target});
    const ProgramRun run = runProgram(arguments, {.user = nobody});
    EXPECT_EQ(run.err, cannotWrite(target, "Отказано в доступе"));
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(folderContents(folder.path()), std::vector<std::string>{});
}

} // namespace
} // namespace cli_tests
