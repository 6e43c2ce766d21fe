// Starts a program and prints the milliseconds from its start to its first
// top-level window mapped on the X display of DISPLAY, then ends the program.
// Whole process: the clock starts before the fork, and stops at the X
// server's news of the map, without polling.
// Usage: time_to_map PROGRAM [ARGUMENTS...]

#include <xcb/xcb.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <sys/wait.h>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point start) { return std::chrono::duration<double, std::milli>(Clock::now() - start).count(); }

// Waits for a window mapped; false when the connection is lost first.
bool windowMapped(xcb_connection_t* x)
{
    while (xcb_generic_event_t* event = xcb_wait_for_event(x)) {
        const bool map = (event->response_type & 0x7f) == XCB_MAP_NOTIFY;
        std::free(event);
        if (map) return true;
    }
    return false;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: time_to_map PROGRAM [ARGUMENTS...]\n");
        return 2;
    }
    xcb_connection_t* x = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(x)) {
        std::fprintf(stderr, "time_to_map: no X display\n");
        return 2;
    }
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(x)).data->root;
    const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(x, root, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(x);

    const Clock::time_point start = Clock::now();
    const pid_t child = fork();
    if (child == 0) {
        execv(argv[1], argv + 1);
        _exit(127);
    }
    const bool mapped = windowMapped(x);
    if (mapped) std::printf("%.1f\n", msSince(start));
    kill(child, SIGTERM);
    waitpid(child, nullptr, 0);
    xcb_disconnect(x);
    return mapped ? 0 : 1;
}
