#include "program_run.hpp"

#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <stdexcept>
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
[[noreturn]] void startChild(const std::string& program, const std::vector<std::string>& arguments,
                             const RunSettings& settings, int out, int err)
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
    }
    if (settings.user && geteuid() == 0 && (setgid(*settings.user) != 0 || setuid(*settings.user) != 0)) _exit(126);
    std::vector<char*> argv = {const_cast<char*>(program.c_str())};
    for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    execv(program.c_str(), argv.data());
    _exit(127);
}

int openForChild(const std::string& path)
{
    const int descriptor = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (descriptor < 0) throw std::runtime_error("cannot open " + path);
    return descriptor;
}

// Another user may not reach the program where it was built (under a home
// folder closed to others, as root's is): that user runs a copy the test's
// folder lets everyone reach.
std::string programFor(const RunSettings& settings, const TemporaryFolder& folder)
{
    if (!settings.user || geteuid() != 0) return program;
    const std::string copy = folder.file("waveguide-sweep");
    std::filesystem::copy_file(program, copy);
    std::filesystem::permissions(folder.path(), std::filesystem::perms::owner_all | std::filesystem::perms::group_exec
                                                    | std::filesystem::perms::others_exec);
    return copy;
}

} // namespace

RunningProgram::RunningProgram(const std::vector<std::string>& arguments, const RunSettings& settings)
    : keepsOutput_(!settings.outputPath), outPath_(settings.outputPath.value_or(streams_.file("out")))
{
    const std::string started = programFor(settings, streams_);
    const int out = openForChild(outPath_);
    const int err = openForChild(streams_.file("err"));
    child_ = fork();
    if (child_ < 0) throw std::runtime_error("fork failed");
    if (child_ == 0) startChild(started, arguments, settings, out, err);
    close(out);
    close(err);
}

ProgramRun RunningProgram::finished()
{
    rusage usage{};
    const int status = testsupport::waitForExit(child_, &usage);
    return {status, keepsOutput_ ? fileBytes(outPath_).value_or("") : "", fileBytes(streams_.file("err")).value_or(""),
            usage.ru_maxrss};
}

ProgramRun runProgram(const std::vector<std::string>& arguments, const RunSettings& settings)
{
    return RunningProgram(arguments, settings).finished();
}

} // namespace cli_tests
