#include "program_run.hpp"

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <sys/wait.h>
#include <unistd.h>

namespace cli_tests {

namespace {

// Set at build time: the program as built.
const char* const program = WAVEGUIDE_SWEEP_PROGRAM;

void setEnvironment(const std::string& assignment)
{
    const std::size_t equals = assignment.find('=');
    setenv(assignment.substr(0, equals).c_str(), assignment.substr(equals + 1).c_str(), 1);
}

// In the child: everything is set up with calls that are safe after fork in
// a process with one thread, then the program replaces it.
[[noreturn]] void startChild(const std::vector<std::string>& arguments, const RunSettings& settings, int out, int err)
{
    dup2(out, STDOUT_FILENO);
    dup2(err, STDERR_FILENO);
    setenv("LC_ALL", "C", 1);
    // The system's reasons in the C locale's English, unless a test asks for Russian.
    setenv("LANGUAGE", "en", 1);
    for (const std::string& assignment : settings.environment) setEnvironment(assignment);
    if (settings.fileSizeLimit) {
        const rlimit limit{*settings.fileSizeLimit, *settings.fileSizeLimit};
        setrlimit(RLIMIT_FSIZE, &limit);
        signal(SIGXFSZ, SIG_IGN);
    }
    std::vector<char*> argv = {const_cast<char*>(program)};
    for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    execv(program, argv.data());
    _exit(127);
}

int openForChild(const std::string& path)
{
    const int descriptor = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (descriptor < 0) throw std::runtime_error("cannot open " + path);
    return descriptor;
}

} // namespace

ProgramRun runProgram(const std::vector<std::string>& arguments, const RunSettings& settings)
{
    const TemporaryFolder streams;
    const std::string outPath = settings.outputPath.value_or(streams.file("out"));
    const int out = openForChild(outPath);
    const int err = openForChild(streams.file("err"));
    const pid_t child = fork();
    if (child < 0) throw std::runtime_error("fork failed");
    if (child == 0) startChild(arguments, settings, out, err);
    close(out);
    close(err);
    int waitStatus = 0;
    waitpid(child, &waitStatus, 0);
    const int status = WIFEXITED(waitStatus) ? WEXITSTATUS(waitStatus) : 128 + WTERMSIG(waitStatus);
    return {status, settings.outputPath ? "" : fileBytes(outPath).value_or(""), fileBytes(streams.file("err")).value_or("")};
}

std::optional<std::string> fileBytes(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    if (!file) return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(file), {});
}

std::vector<std::string> folderContents(const std::string& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) names.push_back(entry.path().filename());
    std::sort(names.begin(), names.end());
    return names;
}

TemporaryFolder::TemporaryFolder()
{
    std::string pattern = (std::filesystem::temp_directory_path() / "waveguide-sweep-test-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
    path_ = pattern;
}

TemporaryFolder::~TemporaryFolder()
{
    std::error_code ignored;
    std::filesystem::permissions(path_, std::filesystem::perms::owner_all, std::filesystem::perm_options::add, ignored);
    std::filesystem::remove_all(path_, ignored);
}

} // namespace cli_tests
