#include "common/removed_on_interrupt.hpp"

#include <atomic>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstring>
#include <iterator>
#include <pthread.h>
#include <unistd.h>

namespace common {

namespace {

constexpr int interrupts[] = {SIGINT, SIGTERM, SIGHUP};

// All the handler reads, in static storage that nothing frees: the handler
// may run on any thread, at any moment of the write.
struct Guarded {
    std::atomic<bool> taken{false};
    char path[PATH_MAX];
    struct sigaction before[std::size(interrupts)];
};
Guarded guarded;

int indexOf(int signal)
{
    for (std::size_t i = 0; i < std::size(interrupts); ++i)
        if (interrupts[i] == signal) return int(i);
    return 0;
}

// Only async-signal-safe calls. The signal stays blocked until the handler
// returns, and then it meets what was there before: the default ends the
// program with the signal's own status.
extern "C" void removeAndRaiseAgain(int signal)
{
    const int savedErrno = errno;
    ::unlink(guarded.path);
    ::sigaction(signal, &guarded.before[indexOf(signal)], nullptr);
    ::raise(signal);
    errno = savedErrno;
}

sigset_t interruptSet()
{
    sigset_t set;
    sigemptyset(&set);
    for (const int signal : interrupts) sigaddset(&set, signal);
    return set;
}

bool ignored(const struct sigaction& action) { return !(action.sa_flags & SA_SIGINFO) && action.sa_handler == SIG_IGN; }

} // namespace

RemovedOnInterrupt::RemovedOnInterrupt(const std::string& path)
{
    guarding_ = path.size() < sizeof guarded.path && !guarded.taken.exchange(true);
    if (!guarding_) return;
    std::memcpy(guarded.path, path.c_str(), path.size() + 1);
    struct sigaction removing {};
    removing.sa_handler = removeAndRaiseAgain;
    removing.sa_mask = interruptSet();
    removing.sa_flags = SA_RESTART;
    for (std::size_t i = 0; i < std::size(interrupts); ++i) {
        ::sigaction(interrupts[i], nullptr, &guarded.before[i]);
        if (!ignored(guarded.before[i])) ::sigaction(interrupts[i], &removing, nullptr);
    }
}

RemovedOnInterrupt::~RemovedOnInterrupt()
{
    if (!guarding_) return;
    for (std::size_t i = 0; i < std::size(interrupts); ++i) ::sigaction(interrupts[i], &guarded.before[i], nullptr);
    guarded.taken = false;
}

InterruptsHeld::InterruptsHeld()
{
    const sigset_t held = interruptSet();
    pthread_sigmask(SIG_BLOCK, &held, &before_);
}

InterruptsHeld::~InterruptsHeld() { pthread_sigmask(SIG_SETMASK, &before_, nullptr); }

} // namespace common
