#pragma once

#include <csignal>
#include <string>

namespace common {

// While it lives, an interrupt (SIGINT, SIGTERM, SIGHUP) that would end the
// program removes the file first: the handler unlinks the path prepared
// here, puts back what was there for the signal and raises it again, so the
// program still ends by that signal. A signal the program ignores (as under
// nohup) stays ignored. One file at a time: the programs write one at a
// time, and another made meanwhile is left unguarded.
class RemovedOnInterrupt {
public:
    explicit RemovedOnInterrupt(const std::string& path);
    ~RemovedOnInterrupt();
    RemovedOnInterrupt(const RemovedOnInterrupt&) = delete;
    RemovedOnInterrupt& operator=(const RemovedOnInterrupt&) = delete;

private:
    bool guarding_;
};

// Those interrupts held back in this thread while it lives, and met when
// it ends: a file made meanwhile is guarded before one can come.
class InterruptsHeld {
public:
    InterruptsHeld();
    ~InterruptsHeld();
    InterruptsHeld(const InterruptsHeld&) = delete;
    InterruptsHeld& operator=(const InterruptsHeld&) = delete;

private:
    sigset_t before_;
};

} // namespace common
