#pragma once

// coaxrect's seven windows as the program wires them; the chart windows hidden
// as at start, or brought up by their buttons.

#include "coaxrect/window/program_windows.hpp"

#include <QApplication>
#include <QPushButton>

#include <array>

struct CoaxrectProgram {
    coaxrect::CalcState state;
    coaxrect::ProgramWindows windows{state};
    coaxrect::TForm1& form1 = windows.form1;

    explicit CoaxrectProgram(bool chartsShown)
    {
        form1.show();
        if (chartsShown)
            for (const char* name : {"Button2", "Button5", "Button4", "Button7"}) button(name).click();
        settle();
    }

    QPushButton& button(const char* name) { return *form1.findChild<QPushButton*>(name); }

    std::array<coaxrect::ChartWindow*, 4> chartWindows()
    {
        return {&windows.form2, &windows.form3, &windows.form4, &windows.form5};
    }

    // Queued flushes and replots, then the paint events they post.
    static void settle()
    {
        QApplication::processEvents();
        QApplication::processEvents();
    }
};
