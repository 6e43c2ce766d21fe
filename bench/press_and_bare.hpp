#pragma once

#include <chrono>

// A press in the real windows, then the bare sweep of the same entries with
// its number display, each timed and added to its total.
struct PressAndBare {
    double pressSeconds = 0;
    double bareSeconds = 0;

    // Gives the seconds of this press.
    template <class Press, class Bare>
    double time(Press&& press, Bare&& bare)
    {
        using Clock = std::chrono::steady_clock;
        const auto start = Clock::now();
        press();
        const auto middle = Clock::now();
        bare();
        const auto end = Clock::now();
        const double pressed = std::chrono::duration<double>(middle - start).count();
        pressSeconds += pressed;
        bareSeconds += std::chrono::duration<double>(end - middle).count();
        return pressed;
    }

    double ratio() const { return pressSeconds / bareSeconds; }
};
