#pragma once

#include "common/checked.hpp"
#include "common/checked_step.hpp"
#include "common/errors.hpp"

namespace common {

inline constexpr int maxSweepPoints = 100000;

// Refuses, before its first point, a sweep that would not end (a step too small
// to change the stored frequency, or one running the wrong way) or would take
// more than maxSweepPoints points. The frequency recurrence runs alone, as the
// sweep runs it: a sum stored as a double, then the sweep's own end test. A sum
// that overflows ends the band there: the sweep itself stops with that error.
//
// The recurrence is one step of plain arithmetic (common/checked_step.hpp):
// each run of it starts from the first frequency with the end test as given.
template <typename GoesOn>
void refuseOverlongSweep(Stored freq, Ext step, GoesOn goesOn)
{
    runStep(freq, [&freq, step, goesOn] {
        GoesOn goesOnFromTheStart = goesOn;
        for (int points = 0; goesOnFromTheStart(freq); ++points) {
            if (points == maxSweepPoints)
                throw CommandError("Слишком много точек расчета (больше 100000): проверьте рабочий диапазон");
            try {
                freq = freq + step;
            } catch (const FloatError&) {
                return;
            }
        }
    });
}

} // namespace common
